/*
 * Caches configuration files in memory and writes changes back. Each named branch keeps the
 * project's default file alone as one layer, and a merged copy with the saved file read on top.
 * Getters and setters work on the merged copy; Flush saves what sets it apart from the defaults,
 * while UpdateDefaultConfigSection rewrites the default file itself. InitializeConfigSystem must
 * run first, since it creates the global cache and loads the branches.
 */
#include "Misc/ConfigCacheIni.h"

#include "Misc/ConfigText.h"
#include "Misc/ConfigWriters.h"
#include "Misc/FileHelper.h"
#include "Misc/LexString.h"
#include "Misc/Paths.h"

#include <charconv>

// Null until InitializeConfigSystem runs; later runs reuse the same object, so the pointer itself
// stays valid.
FConfigCacheIni* GConfig = nullptr;
FString GEngineIni;
FString GGameIni;
FString GInputIni;
FString GGameUserSettingsIni;

namespace
{
	// The shortest text that parses back to the same value.
	template <typename T>
	FString FormatNumber(T Value)
	{
		char Buffer[64];
		// One byte is held back because to_chars writes no terminator. A float of 0.1 comes out as
		// 0.1, without the extra digits of its double value.
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer) - 1, Value);
		*Result.ptr = '\0';
		return FString(Buffer);
	}

	// Strict: the whole value must parse, so "1.5" is no int and "yes" no number.
	template <typename T>
	bool GetParsed(const FConfigCacheIni& Config, const TCHAR* Section, const TCHAR* Key, T& Value, const FString& Filename)
	{
		FString Text;
		return Config.GetString(Section, Key, Text, Filename) && LexTryParseString(Value, *Text);
	}
}

void FConfigCacheIni::InitializeConfigSystem()
{
	if (!GConfig)
	{
		GConfig = new FConfigCacheIni();
	}
	// A repeated call starts again from the files and drops changes that were not flushed.
	// Pointers obtained earlier from Find become invalid.
	GConfig->Branches.Empty();
	GEngineIni = TEXT("Engine");
	GGameIni = TEXT("Game");
	GInputIni = TEXT("Input");
	GGameUserSettingsIni = TEXT("GameUserSettings");
	for (const FString& Name : {GEngineIni, GGameIni, GInputIni, GGameUserSettingsIni, FString(TEXT("GameplayTags"))})
	{
		GConfig->LoadBranch(Name);
	}
}

void FConfigCacheIni::LoadBranch(const FString& Name)
{
	FConfigBranch Branch;
	// For the name Engine the pair is DefaultEngine.ini in the project folder and Engine.ini in
	// the generated one.
	Branch.DefaultFilePath = FPaths::Combine(FPaths::ProjectConfigDir(), FString(TEXT("Default")) + Name + TEXT(".ini"));
	Branch.SavedFilePath = FPaths::Combine(FPaths::GeneratedConfigDir(), Name + TEXT(".ini"));
	// Kept apart from the merged copy so that Flush can tell what differs from the defaults.
	Branch.DefaultLayer.Read(Branch.DefaultFilePath);
	Branch.Merged.Read(Branch.DefaultFilePath);
	// Read after the defaults so that saved values are laid over them.
	Branch.Merged.Read(Branch.SavedFilePath);
	Branches.Add(Name, MoveTemp(Branch));
}

// Filename is a branch name such as the one in GEngineIni, not a path. An unknown name gives null.
FConfigCacheIni::FConfigBranch* FConfigCacheIni::FindBranch(const FString& Filename)
{
	return Branches.Find(Filename);
}

const FConfigCacheIni::FConfigBranch* FConfigCacheIni::FindBranch(const FString& Filename) const
{
	return Branches.Find(Filename);
}

FConfigFile* FConfigCacheIni::Find(const FString& Filename)
{
	FConfigBranch* Branch = FindBranch(Filename);
	return Branch ? &Branch->Merged : nullptr;
}

const FConfigFile* FConfigCacheIni::Find(const FString& Filename) const
{
	const FConfigBranch* Branch = FindBranch(Filename);
	return Branch ? &Branch->Merged : nullptr;
}

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename) const
{
	const FConfigFile* File = Find(Filename);
	return File && File->GetString(Section, Key, Value);
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename) const
{
	return GetParsed(*this, Section, Key, Value, Filename);
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename) const
{
	return GetParsed(*this, Section, Key, Value, Filename);
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename) const
{
	return GetParsed(*this, Section, Key, Value, Filename);
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename) const
{
	return GetParsed(*this, Section, Key, Value, Filename);
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues, const FString& Filename) const
{
	const FConfigFile* File = Find(Filename);
	if (!File)
	{
		// Cleared here as well, so a caller never sees old entries when the branch is unknown.
		OutValues.Reset();
		return 0;
	}
	return File->GetArray(Section, Key, OutValues);
}

bool FConfigCacheIni::GetSection(const TCHAR* Section, TArray<FString>& OutLines, const FString& Filename) const
{
	// Cleared before the lookup, so a false result comes with an empty list. A section that exists
	// without entries returns true.
	OutLines.Reset();
	const FConfigFile* File = Find(Filename);
	const FConfigSection* Found = File && Section ? File->FindSection(Section) : nullptr;
	if (!Found)
	{
		return false;
	}
	for (const FConfigSection::FPair& Pair : *Found)
	{
		OutLines.Add(Pair.Key.ToString() + TEXT("=") + Pair.Value.GetValue());
	}
	return true;
}

bool FConfigCacheIni::DoesSectionExist(const TCHAR* Section, const FString& Filename) const
{
	const FConfigFile* File = Find(Filename);
	return File && Section && File->FindSection(Section);
}

bool FConfigCacheIni::GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames) const
{
	OutSectionNames.Reset();
	const FConfigFile* File = Find(Filename);
	if (!File)
	{
		return false;
	}
	for (const auto& Pair : *File)
	{
		OutSectionNames.Add(Pair.Key);
	}
	return true;
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename)
{
	// A null Value or an unknown branch makes this a silent no-op, which the typed setters share.
	if (FConfigFile* File = Find(Filename); File && Value)
	{
		File->SetString(Section, Key, Value);
	}
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename)
{
	// The temporary string lives until the end of the full statement, so the pointer holds for the
	// whole call.
	SetString(Section, Key, *FormatNumber(Value), Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename)
{
	SetString(Section, Key, *FormatNumber(Value), Filename);
}

void FConfigCacheIni::SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename)
{
	SetString(Section, Key, *FormatNumber(Value), Filename);
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename)
{
	SetString(Section, Key, Value ? TEXT("True") : TEXT("False"), Filename);
}

void FConfigCacheIni::SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, const FString& Filename)
{
	if (FConfigFile* File = Find(Filename))
	{
		File->SetArray(Section, Key, Values);
	}
}

bool FConfigCacheIni::RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	FConfigFile* File = Find(Filename);
	return File && File->RemoveKey(Section, Key);
}

bool FConfigCacheIni::EmptySection(const TCHAR* Section, const FString& Filename)
{
	FConfigFile* File = Find(Filename);
	return File && File->EmptySection(Section);
}

// An empty Filename means every branch. With bRemoveFromCache, the selected branches also leave
// the cache, and lookups by their names fail until they are loaded again.
void FConfigCacheIni::Flush(bool bRemoveFromCache, const FString& Filename)
{
	// Names are collected first because removing entries inside the loop would disturb the
	// iteration over Branches.
	TArray<FString> Written;
	for (auto& Pair : Branches)
	{
		FConfigBranch& Branch = Pair.Value;
		if (!Filename.IsEmpty() && !Pair.Key.Equals(Filename, ESearchCase::IgnoreCase))
		{
			continue;
		}
		if (Branch.Merged.Dirty)
		{
			// The default layer is passed in so that the text can be worked out against it; the
			// default file is not touched.
			const FString Text = UE::ConfigText::MakeSavedLayerText(Branch.Merged, Branch.DefaultLayer);
			// A branch that could not be written stays dirty and cached, so nothing is lost.
			Branch.Merged.Dirty = !FFileHelper::SaveStringToFile(Text, *Branch.SavedFilePath);
		}
		// Also true for a branch that had no changes, so it can be dropped from the cache without
		// a write.
		if (!Branch.Merged.Dirty)
		{
			Written.Add(Pair.Key);
		}
	}
	if (bRemoveFromCache)
	{
		for (const FString& Name : Written)
		{
			Branches.Remove(Name);
		}
	}
}

// Replaces one section of the default file and brings both cached layers into line. All checks and
// the file write come before the cache changes, so a false result leaves the cache as it was.
bool FConfigCacheIni::UpdateDefaultConfigSection(const TCHAR* Section, const FConfigSection& Contents, const FString& Filename)
{
	FConfigBranch* Branch = FindBranch(Filename);
	if (!Branch || !Section || !UE::ConfigText::IsValidSectionName(Section))
	{
		return false;
	}
	// Every entry is checked before the file is opened, so one bad key or value rejects the whole
	// section.
	for (const FConfigSection::FPair& Pair : Contents)
	{
		const FString Key = Pair.Key.ToString();
		if (!UE::ConfigText::IsValidKey(Key) || !UE::ConfigText::IsWritableValue(Key, Pair.Value.GetValue()))
		{
			return false;
		}
	}

	// Stays empty when there is no default file yet, in which case the section is written to a new
	// one.
	TArray<uint8> Bytes;
	const bool bExists = FPaths::FileExists(Branch->DefaultFilePath);
	// Rewriting a file that exists but cannot be read would drop all of it.
	if (bExists && !FFileHelper::LoadFileToArray(Bytes, *Branch->DefaultFilePath))
	{
		return false;
	}
	// Works on the raw bytes of the file rather than writing out the parsed layer.
	if (!UE::ConfigText::ReplaceSectionInIniBytes(Bytes, Section, Contents) || !FFileHelper::SaveArrayToFile(Bytes, *Branch->DefaultFilePath))
	{
		return false;
	}

	// Must follow the edit on disk, or the next Flush would compare against outdated defaults.
	Branch->DefaultLayer.FindOrAdd(Section) = Contents;
	// A section new to the merged copy starts empty, so any entries in Contents make it differ and
	// mark the branch dirty.
	FConfigSection& Merged = Branch->Merged.FindOrAdd(Section);
	// Saved overrides of this section no longer apply; the next Flush drops them from disk.
	if (Merged != Contents)
	{
		Merged = Contents;
		Branch->Merged.Dirty = true;
	}
	return true;
}
