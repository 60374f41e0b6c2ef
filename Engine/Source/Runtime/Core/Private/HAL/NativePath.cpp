/*
 * Converts between engine strings and native paths by way of UTF-8 bytes, treating a null path as
 * empty.
 */
#include "HAL/NativePath.h"

#include "Containers/StringConv.h"

namespace UE::Core::Private
{
	std::filesystem::path ToNativePath(const TCHAR* Path)
	{
		const FTCHARToUTF8 Converted(Path ? Path : TEXT(""));
		return std::filesystem::path(std::string(Converted.Get(), size_t(Converted.Length())));
	}

	FString FromNativePath(const std::filesystem::path& Path)
	{
		const std::string& Bytes = Path.native();
		const FUTF8ToTCHAR Converted(Bytes.data(), int32(Bytes.size()));
		// Passing the length avoids a scan for the terminator.
		return FString(Converted.Length(), Converted.Get());
	}
}
