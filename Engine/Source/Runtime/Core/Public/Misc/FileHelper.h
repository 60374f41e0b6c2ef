#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

struct CORE_API FFileHelper
{
	enum class EEncodingOptions
	{
		// UTF-8 without a byte order mark.
		AutoDetect,
		// One byte per character; characters above 0x7F are written as '?'.
		ForceAnsi,
		// UTF-16 little-endian with a byte order mark.
		ForceUnicode,
		// UTF-8 with a byte order mark.
		ForceUTF8,
		ForceUTF8WithoutBOM,
	};

	// False (and Result emptied) when the file is missing, unreadable or 2 GB or larger.
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
	// Reads UTF-8 (with or without a byte order mark) and UTF-16 with a byte order mark;
	// malformed UTF-8 becomes U+FFFD.
	static bool LoadFileToString(FString& Result, const TCHAR* Filename);
	// The file's non-empty lines, split at "\n" or "\r\n".
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);

	// Both create missing parent directories and replace the file in one step: a failed save
	// leaves any earlier file as it was.
	static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename);
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect);
};
