/*
 * Reads and writes whole files as bytes or text. Loading works in layers: the string array loader
 * calls the string loader, which decodes what the byte loader returns and picks the encoding from
 * a byte order mark. Saving encodes first and then hands the bytes to SaveArrayToFile, which fills
 * a temporary file and renames it over the target. Failures are reported as false, and the loaders
 * then leave an empty result.
 */
#include "Misc/FileHelper.h"

#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "HAL/NativePath.h"
#include "Misc/Paths.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

using UE::Core::Private::ToNativePath;

namespace
{
	struct FFileCloser
	{
		void operator()(std::FILE* File) const { std::fclose(File); }
	};
	using FFilePtr = std::unique_ptr<std::FILE, FFileCloser>;

	FString DecodeUTF16(const uint8* Bytes, int64 Num, bool bBigEndian)
	{
		FString Result;
		Result.Reserve(int32(Num / 2));
		// Index + 1 < Num drops an odd last byte. Little-endian bytes 41 00 give High 0x00 and Low
		// 0x41, the letter A; surrogate pairs pass through as two units.
		for (int64 Index = 0; Index + 1 < Num; Index += 2)
		{
			const uint16 High = bBigEndian ? Bytes[Index] : Bytes[Index + 1];
			const uint16 Low = bBigEndian ? Bytes[Index + 1] : Bytes[Index];
			Result.AppendChar(TCHAR((High << 8) | Low));
		}
		return Result;
	}

	FString DecodeText(const TArray<uint8>& Bytes)
	{
		const uint8* Data = Bytes.GetData();
		const int32 Num = Bytes.Num();
		if (Num >= 2 && Data[0] == 0xFF && Data[1] == 0xFE)
		{
			return DecodeUTF16(Data + 2, Num - 2, false);
		}
		if (Num >= 2 && Data[0] == 0xFE && Data[1] == 0xFF)
		{
			return DecodeUTF16(Data + 2, Num - 2, true);
		}
		// Text without a mark is read as UTF-8, so plain ASCII files load unchanged.
		const int32 Skip = (Num >= 3 && Data[0] == 0xEF && Data[1] == 0xBB && Data[2] == 0xBF) ? 3 : 0;
		const FUTF8ToTCHAR Converted(reinterpret_cast<const ANSICHAR*>(Data) + Skip, Num - Skip);
		return FString(Converted.Length(), Converted.Get());
	}

	TArray<uint8> EncodeText(const FString& String, FFileHelper::EEncodingOptions EncodingOptions)
	{
		TArray<uint8> Bytes;
		switch (EncodingOptions)
		{
		case FFileHelper::EEncodingOptions::ForceAnsi:
			for (const TCHAR Char : String)
			{
				// This option is lossy: a code unit from 0x80 up becomes '?', so a surrogate pair
				// turns into two of them.
				Bytes.Add(Char < 0x80 ? uint8(Char) : uint8('?'));
			}
			return Bytes;
		case FFileHelper::EEncodingOptions::ForceUnicode:
			Bytes.Add(0xFF);
			Bytes.Add(0xFE);
			for (const TCHAR Char : String)
			{
				Bytes.Add(uint8(Char & 0xFF));
				Bytes.Add(uint8(Char >> 8));
			}
			return Bytes;
		case FFileHelper::EEncodingOptions::ForceUTF8:
			Bytes.Add(0xEF);
			Bytes.Add(0xBB);
			Bytes.Add(0xBF);
			break;
		// Other options write UTF-8 with no mark, which DecodeText takes as its default.
		default:
			break;
		}
		const FTCHARToUTF8 Converted(*String, String.Len());
		Bytes.Append(reinterpret_cast<const uint8*>(Converted.Get()), Converted.Length());
		return Bytes;
	}
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
	Result.Reset();
	if (!Filename || !FPaths::FileExists(Filename))
	{
		return false;
	}
	FFilePtr File(std::fopen(ToNativePath(Filename).c_str(), "rb"));
	if (!File)
	{
		return false;
	}
	// Read in chunks rather than trusting a size taken before the read.
	uint8 Chunk[64 * 1024];
	for (;;)
	{
		const size_t Read = std::fread(Chunk, 1, sizeof(Chunk), File.get());
		// TArray counts in int32, so a file that would push the total past 2147483647 bytes fails
		// before the append.
		if (Read > size_t(std::numeric_limits<int32>::max() - Result.Num()))
		{
			Result.Empty();
			return false;
		}
		Result.Append(Chunk, int32(Read));
		// A short read means end of file or an error; ferror after the loop tells them apart, and
		// an error discards the partial data.
		if (Read < sizeof(Chunk))
		{
			break;
		}
	}
	if (std::ferror(File.get()))
	{
		Result.Empty();
		return false;
	}
	return true;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Filename))
	{
		Result.Empty();
		return false;
	}
	Result = DecodeText(Bytes);
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	Result.Reset();
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	Text.ParseIntoArrayLines(Result, true);
	return true;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename)
{
	if (!Filename || !*Filename)
	{
		return false;
	}
	FString Path(Filename);
	FPaths::NormalizeFilename(Path);
	const FString Directory = FPaths::GetPath(Path);
	// A bare file name has no directory part, so there is nothing to create.
	if (!Directory.IsEmpty() && !IFileManager::Get().MakeDirectory(*Directory, true))
	{
		return false;
	}

	const std::filesystem::path Target = ToNativePath(*Path);
	std::filesystem::path Temporary = Target;
	// The temporary sits beside the target, so the rename stays within one directory and a failed
	// write leaves the old file as it was.
	Temporary += ".tmp";
	{
		FFilePtr File(std::fopen(Temporary.c_str(), "wb"));
		if (!File)
		{
			return false;
		}
		const size_t Written = Array.Num() ? std::fwrite(Array.GetData(), 1, size_t(Array.Num()), File.get()) : 0;
		// fwrite may only have filled the stdio buffer, so the flush brings out errors such as a
		// full disk before the rename.
		const bool bFlushed = std::fflush(File.get()) == 0;
		if (Written != size_t(Array.Num()) || !bFlushed)
		{
			// The handle is closed before the delete; on success the inner scope closes it before
			// the rename.
			File.reset();
			std::error_code Ignored;
			std::filesystem::remove(Temporary, Ignored);
			return false;
		}
	}
	std::error_code Error;
	std::filesystem::rename(Temporary, Target, Error);
	if (Error)
	{
		std::error_code Ignored;
		std::filesystem::remove(Temporary, Ignored);
		return false;
	}
	return true;
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions)
{
	return SaveArrayToFile(EncodeText(String, EncodingOptions), Filename);
}
