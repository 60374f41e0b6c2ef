#pragma once

#include "CoreMinimal.h"

/**
 * The platform's save-game storage: one file per slot, Saved/SaveGames/<Name>.sav. A name that is empty, holds a
 * path separator, "..", a drive or a character file systems refuse is no slot: every call on it fails.
 */
class ENGINE_API FGenericSaveGameSystem
{
public:
	static FGenericSaveGameSystem& Get();

	bool DoesSaveGameExist(const TCHAR* Name, const int32 UserIndex);
	/** Written beside the slot and renamed over it, so a failed write leaves the previous save as it was. */
	bool SaveGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, const TArray<uint8>& Data);
	bool LoadGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, TArray<uint8>& Data);
	/** False when there was no such slot. */
	bool DeleteGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex);

	/** The slot's file; false for a name that is no slot. */
	static bool GetSaveGamePath(const TCHAR* Name, FString& OutPath);
};
