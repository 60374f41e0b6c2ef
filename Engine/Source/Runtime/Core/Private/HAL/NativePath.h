#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <filesystem>

namespace UE::Core::Private
{
	// The OS sees paths as UTF-8 bytes; building the path from bytes never throws on odd characters.
	std::filesystem::path ToNativePath(const TCHAR* Path);
	FString FromNativePath(const std::filesystem::path& Path);
}
