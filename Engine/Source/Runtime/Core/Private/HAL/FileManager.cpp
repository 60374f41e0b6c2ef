/*
 * Wraps std::filesystem for creating, deleting, measuring and listing files, reached through one
 * shared instance. Engine strings are turned into native paths on the way in, and found names are
 * turned back on the way out. Failures are reported through return values, using the error_code
 * overloads rather than exceptions.
 */
#include "HAL/FileManager.h"

#include "HAL/NativePath.h"
#include "Misc/Paths.h"

#include <system_error>

using UE::Core::Private::FromNativePath;
using UE::Core::Private::ToNativePath;

IFileManager& IFileManager::Get()
{
	static IFileManager FileManager;
	return FileManager;
}

bool IFileManager::MakeDirectory(const TCHAR* Path, bool Tree)
{
	if (!Path || !*Path)
	{
		return false;
	}
	const std::filesystem::path NativePath = ToNativePath(Path);
	std::error_code Error;
	if (Tree)
	{
		std::filesystem::create_directories(NativePath, Error);
	}
	else
	{
		std::filesystem::create_directory(NativePath, Error);
	}
	// Success means that the directory exists afterwards, so one that was already there counts.
	return std::filesystem::is_directory(NativePath, Error);
}

bool IFileManager::Delete(const TCHAR* Filename, bool RequireExists, bool /*EvenReadOnly*/, bool /*Quiet*/)
{
	if (!Filename || !*Filename)
	{
		return false;
	}
	const std::filesystem::path NativePath = ToNativePath(Filename);
	std::error_code Error;
	// Looks at a symbolic link itself, not its target, so a link to a directory can be deleted as
	// a link.
	const std::filesystem::file_status Status = std::filesystem::symlink_status(NativePath, Error);
	if (!std::filesystem::exists(Status))
	{
		// A missing file is a failure only if the caller required it.
		return !RequireExists;
	}
	if (std::filesystem::is_directory(Status))
	{
		return false;
	}
	return std::filesystem::remove(NativePath, Error) && !Error;
}

int64 IFileManager::FileSize(const TCHAR* Filename)
{
	if (!Filename || !FPaths::FileExists(Filename))
	{
		return INDEX_NONE;
	}
	std::error_code Error;
	const std::uintmax_t Size = std::filesystem::file_size(ToNativePath(Filename), Error);
	return Error ? INDEX_NONE : int64(Size);
}

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension)
{
	FoundFiles.Reset();
	if (!Directory || !*Directory)
	{
		return;
	}
	FString WantedExtension = FileExtension ? FString(FileExtension) : FString();
	// Lets ".txt" and "txt" select the same files.
	if (WantedExtension.StartsWith(TEXT(".")))
	{
		WantedExtension.RightChopInline(1);
	}

	std::error_code Error;
	std::filesystem::directory_iterator It(ToNativePath(Directory), Error);
	for (; !Error && It != std::filesystem::directory_iterator(); It.increment(Error))
	{
		std::error_code StatusError;
		if (!It->is_regular_file(StatusError))
		{
			continue;
		}
		const FString Name = FromNativePath(It->path().filename());
		if (WantedExtension.IsEmpty() || FPaths::GetExtension(Name) == WantedExtension)
		{
			FoundFiles.Add(Name);
		}
	}
	// Directory iteration has no defined order; sorting makes the result repeatable.
	FoundFiles.Sort([](const FString& A, const FString& B) { return A.Compare(B, ESearchCase::CaseSensitive) < 0; });
}
