#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

// The local file system. Failures come back as false or INDEX_NONE, never as errors raised.
class CORE_API IFileManager
{
public:
	static IFileManager& Get();

	// True when the directory exists afterwards. Without Tree the parent must already exist.
	bool MakeDirectory(const TCHAR* Path, bool Tree = false);
	// Deletes a file (never a directory). A missing file counts as deleted unless RequireExists.
	bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false);
	// INDEX_NONE when there is no such file.
	int64 FileSize(const TCHAR* Filename);
	// Names (not paths) of the files directly in Directory whose extension matches ("sav" or ".sav";
	// null or empty for all), sorted so that every run lists them in the same order.
	void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension);
};
