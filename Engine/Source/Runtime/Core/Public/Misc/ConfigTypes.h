#pragma once

#include "CoreMinimal.h"

// One value of a config key, exactly as read after unquoting.
struct FConfigValue
{
	FConfigValue() = default;
	FConfigValue(const TCHAR* InValue) : SavedValue(InValue) {}
	FConfigValue(const FString& InValue) : SavedValue(InValue) {}

	const FString& GetValue() const { return SavedValue; }

	// Values compare exactly: "+Key=" and "-Key=" are case-sensitive about the value.
	bool operator==(const FConfigValue& Other) const { return SavedValue.Equals(Other.SavedValue, ESearchCase::CaseSensitive); }
	bool operator!=(const FConfigValue& Other) const { return !(*this == Other); }

private:
	FString SavedValue;
};

// An ordered multimap of key -> values. Keys compare case-insensitively (FName); pairs keep
// the order they were added in, so multi-valued keys read back in file order.
class CORE_API FConfigSection
{
public:
	using FPair = TPair<FName, FConfigValue>;

	const FConfigValue* Find(FName Key) const;
	void MultiFind(FName Key, TArray<FConfigValue>& OutValues) const;
	// Distinct keys in the order they first appear.
	void GetKeys(TArray<FName>& OutKeys) const;

	void Add(FName Key, const FConfigValue& Value);
	// Adds the pair unless this exact value is already stored for the key.
	void AddUnique(FName Key, const FConfigValue& Value);
	// Leaves the key with this one value, kept at the position of its first pair.
	void Replace(FName Key, const FConfigValue& Value);
	// Every pair of the key; returns how many went.
	int32 Remove(FName Key);
	// Every pair of the key holding this exact value; returns how many went.
	int32 Remove(FName Key, const FConfigValue& Value);
	void Empty() { Pairs.Empty(); }

	int32 Num() const { return Pairs.Num(); }
	bool operator==(const FConfigSection& Other) const;
	bool operator!=(const FConfigSection& Other) const { return !(*this == Other); }

	auto begin() const { return Pairs.begin(); }
	auto end() const { return Pairs.end(); }

private:
	TArray<FPair> Pairs;
};

// One config file or one merged layer stack: section name -> section, in file order.
// Section names compare case-insensitively.
class CORE_API FConfigFile : public TMap<FString, FConfigSection>
{
public:
	// Set when an edit changed a value; Flush writes only dirty branches.
	bool Dirty = false;

	// Applies ini text on top of what this file already holds, so reading a second layer
	// into the same file merges it (plain "Key=" replaces, "+", ".", "-", "!" edit the values).
	// Malformed lines are skipped.
	void ProcessInputFileContents(const FString& Contents);
	// A missing or unreadable file adds nothing.
	void Read(const FString& Filename);

	const FConfigSection* FindSection(const FString& SectionName) const { return Find(SectionName); }

	// A missing section or key returns false and leaves Value untouched.
	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const;
	// Replaces OutValues with every value of the key; returns how many there are.
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues) const;

	// Edits that could not be written back to a file and read again the same (an empty or
	// control-character key or section name, a key starting with an ini operator, a value with
	// control characters other than tab and line breaks, an over-long line) are ignored.
	void SetString(const TCHAR* Section, const TCHAR* Key, const FString& Value);
	// An empty array removes the key.
	void SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values);
	bool RemoveKey(const TCHAR* Section, const TCHAR* Key);
	// Keeps the section, without keys; false when there is no such section.
	bool EmptySection(const TCHAR* Section);
};
