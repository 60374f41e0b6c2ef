#include "SaveGameSystem.h"

#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

namespace
{
	/** Separators, the drive mark and what Windows refuses in a file name. */
	const FString RefusedCharacters(TEXT("/\\:<>\"|?*"));

	/** What keeps a slot's file inside Saved/SaveGames and acceptable to every file system the game runs on. */
	bool IsValidSlotName(const FString& Name)
	{
		if (Name.IsEmpty() || Name.Contains(TEXT("..")))
		{
			return false;
		}
		for (const TCHAR Char : Name)
		{
			if (Char < 32 || Char == 127 || RefusedCharacters.Contains(FString::Chr(Char), ESearchCase::CaseSensitive))
			{
				return false;
			}
		}
		// Windows drops a trailing dot or space, which would make two names one file.
		const TCHAR Last = Name[Name.Len() - 1];
		return Last != TEXT('.') && Last != TEXT(' ');
	}
}

FGenericSaveGameSystem& FGenericSaveGameSystem::Get()
{
	static FGenericSaveGameSystem SaveGameSystem;
	return SaveGameSystem;
}

bool FGenericSaveGameSystem::GetSaveGamePath(const TCHAR* Name, FString& OutPath)
{
	const FString SlotName(Name ? Name : TEXT(""));
	if (!IsValidSlotName(SlotName))
	{
		return false;
	}
	OutPath = FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("SaveGames"), SlotName + TEXT(".sav"));
	return true;
}

bool FGenericSaveGameSystem::DoesSaveGameExist(const TCHAR* Name, const int32 /*UserIndex*/)
{
	FString Path;
	return GetSaveGamePath(Name, Path) && FPaths::FileExists(Path);
}

bool FGenericSaveGameSystem::SaveGame(bool /*bAttemptToUseUI*/, const TCHAR* Name, const int32 /*UserIndex*/, const TArray<uint8>& Data)
{
	FString Path;
	return GetSaveGamePath(Name, Path) && FFileHelper::SaveArrayToFile(Data, *Path);
}

bool FGenericSaveGameSystem::LoadGame(bool /*bAttemptToUseUI*/, const TCHAR* Name, const int32 /*UserIndex*/, TArray<uint8>& Data)
{
	Data.Reset();
	FString Path;
	return GetSaveGamePath(Name, Path) && FFileHelper::LoadFileToArray(Data, *Path);
}

bool FGenericSaveGameSystem::DeleteGame(bool /*bAttemptToUseUI*/, const TCHAR* Name, const int32 /*UserIndex*/)
{
	FString Path;
	return GetSaveGamePath(Name, Path) && FPaths::FileExists(Path) && IFileManager::Get().Delete(*Path, /*RequireExists*/ true);
}
