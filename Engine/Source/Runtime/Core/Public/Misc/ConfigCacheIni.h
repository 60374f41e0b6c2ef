#pragma once

#include "CoreMinimal.h"
#include "Misc/ConfigTypes.h"

// Every loaded config branch by name ("Engine", "Game", ...). A branch is the project's
// Config/Default<Name>.ini with the user's Saved/Config/<Name>.ini applied on top; edits go to
// the merged result and Flush writes what differs from the Default layer back to Saved/Config.
class CORE_API FConfigCacheIni
{
public:
	// (Re)creates GConfig from the files under FPaths' current project dir, so a test can point
	// FPaths elsewhere and call this again. Sets GEngineIni, GGameIni, GInputIni and
	// GGameUserSettingsIni; the GameplayTags branch is loaded too.
	static void InitializeConfigSystem();

	// The merged branch, or null when no branch of that name is loaded.
	FConfigFile* Find(const FString& Filename);
	const FConfigFile* Find(const FString& Filename) const;

	// Getters return false and leave Value untouched when the section or key is missing or the
	// value does not parse as the asked type.
	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename) const;
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename) const;
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename) const;
	bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename) const;
	// True, Yes, On, 1 and False, No, Off, 0, in any case.
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename) const;
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues, const FString& Filename) const;
	// One "Key=Value" line per value, in order.
	bool GetSection(const TCHAR* Section, TArray<FString>& OutLines, const FString& Filename) const;
	bool DoesSectionExist(const TCHAR* Section, const FString& Filename) const;
	bool GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames) const;

	// Setters on a branch that is not loaded do nothing; see FConfigFile for ignored edits.
	void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename);
	void SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename);
	// Written in the shortest form that reads back to the same bits.
	void SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename);
	void SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename);
	void SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename);
	void SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, const FString& Filename);
	bool RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename);
	bool EmptySection(const TCHAR* Section, const FString& Filename);

	// Writes each dirty branch (or only the named one) to Saved/Config/<Name>.ini, holding only
	// the keys whose values differ from the Default layer.
	void Flush(bool bRemoveFromCache, const FString& Filename = FString());

	// For defaultconfig classes: replaces the section's lines in Config/Default<Name>.ini with
	// Contents, keeping every other byte of the file, and makes Contents the branch's value of
	// that section. False when the branch is not loaded, the section name or a line is not
	// writable, or the file cannot be written.
	bool UpdateDefaultConfigSection(const TCHAR* Section, const FConfigSection& Contents, const FString& Filename);

private:
	struct FConfigBranch
	{
		FString DefaultFilePath;
		FString SavedFilePath;
		FConfigFile DefaultLayer;
		FConfigFile Merged;
	};

	void LoadBranch(const FString& Name);
	FConfigBranch* FindBranch(const FString& Filename);
	const FConfigBranch* FindBranch(const FString& Filename) const;

	TMap<FString, FConfigBranch> Branches;
};

extern CORE_API FConfigCacheIni* GConfig;
// Branch names to pass as Filename; set by FConfigCacheIni::InitializeConfigSystem.
extern CORE_API FString GEngineIni;
extern CORE_API FString GGameIni;
extern CORE_API FString GInputIni;
extern CORE_API FString GGameUserSettingsIni;
