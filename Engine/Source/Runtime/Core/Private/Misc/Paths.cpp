/*
 * Works out the project directories and offers text helpers for paths. ProjectDir and
 * ProjectSavedDir try a test override first, then the command line, then their fallbacks, and do
 * so again on each call. Directories from these sources go through AsFullDirectory, which ends
 * them with a slash, so the other getters can append a name directly. The path helpers work on
 * text, while the existence checks and the working directory ask the file system.
 */
#include "Misc/Paths.h"

#include "Containers/Array.h"
#include "HAL/NativePath.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <cstdlib>
#include <system_error>

namespace
{
	// An empty string means no override. Getter and setter share this one string by reference, and
	// it is built on first use.
	FString& ProjectDirOverride()
	{
		static FString Dir;
		return Dir;
	}

	FString& SavedDirOverride()
	{
		static FString Dir;
		return Dir;
	}

	FString WorkingDir()
	{
		std::error_code Error;
		const std::filesystem::path Current = std::filesystem::current_path(Error);
		// The error_code overload reports failure without throwing; the root stands in when the
		// directory cannot be read.
		return Error ? FString(TEXT("/")) : UE::Core::Private::FromNativePath(Current);
	}

	FString AsFullDirectory(const FString& Dir)
	{
		FString Full = FPaths::ConvertRelativePathToFull(WorkingDir(), Dir);
		if (!Full.EndsWith(TEXT("/")))
		{
			Full.AppendChar(TEXT('/'));
		}
		return Full;
	}

	int32 FindLastSeparator(const FString& InPath)
	{
		for (int32 Index = InPath.Len() - 1; Index >= 0; --Index)
		{
			if (InPath[Index] == TEXT('/') || InPath[Index] == TEXT('\\'))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The dot that starts the extension of the file name, or INDEX_NONE.
	int32 FindExtensionDot(const FString& InPath)
	{
		// INDEX_NONE is -1, so a path without a separator starts its leaf at 0. Dots in
		// directories do not count: "/a.b/file" has no extension, while ".cfg" has its dot at 0.
		const int32 LeafStart = FindLastSeparator(InPath) + 1;
		for (int32 Index = InPath.Len() - 1; Index >= LeafStart; --Index)
		{
			if (InPath[Index] == TEXT('.'))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// Drops "." and empty components and resolves ".." (never above the root of an absolute path).
	FString CollapseRelativeDirectories(const FString& InPath)
	{
		const bool bAbsolute = InPath.StartsWith(TEXT("/"));
		const bool bTrailingSlash = InPath.EndsWith(TEXT("/"));
		TArray<FString> Parts;
		InPath.ParseIntoArray(Parts, TEXT("/"), true);
		TArray<FString> Kept;
		for (const FString& Part : Parts)
		{
			if (Part == TEXT("."))
			{
				continue;
			}
			if (Part == TEXT(".."))
			{
				// "a/../../b" drops a, keeps the second ".." and gives "../b". An absolute path
				// discards the extra one: "/../x" gives "/x".
				if (Kept.Num() > 0 && Kept.Last() != TEXT(".."))
				{
					Kept.Pop();
				}
				else if (!bAbsolute)
				{
					Kept.Add(Part);
				}
				continue;
			}
			Kept.Add(Part);
		}
		FString Result = bAbsolute ? FString(TEXT("/")) : FString();
		Result += FString::Join(Kept, TEXT("/"));
		// With no parts kept, a slash would turn the root into "//" or an empty relative path into
		// the root.
		if (bTrailingSlash && Kept.Num() > 0)
		{
			Result.AppendChar(TEXT('/'));
		}
		return Result;
	}
}

FString FPaths::ProjectDir()
{
	if (!ProjectDirOverride().IsEmpty())
	{
		return ProjectDirOverride();
	}
	FString FromCommandLine;
	if (FParse::Value(FCommandLine::Get(), TEXT("-Project="), FromCommandLine) && !FromCommandLine.IsEmpty())
	{
		NormalizeFilename(FromCommandLine);
		// The switch may name the .uproject file or its directory; for a file, the directory part
		// is used.
		return AsFullDirectory(GetExtension(FromCommandLine) == TEXT("uproject") ? GetPath(FromCommandLine) : FromCommandLine);
	}
	// A variable that is set but empty counts as unset.
	if (const char* FromEnvironment = std::getenv("UE_PROJECT_DIR"); FromEnvironment && *FromEnvironment)
	{
		FString Dir(FromEnvironment);
		NormalizeFilename(Dir);
		return AsFullDirectory(Dir);
	}
	return AsFullDirectory(WorkingDir());
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + TEXT("Config/");
}

FString FPaths::ProjectContentDir()
{
	return ProjectDir() + TEXT("Content/");
}

FString FPaths::ProjectSavedDir()
{
	if (!SavedDirOverride().IsEmpty())
	{
		return SavedDirOverride();
	}
	FString FromCommandLine;
	if (FParse::Value(FCommandLine::Get(), TEXT("-SavedDir="), FromCommandLine) && !FromCommandLine.IsEmpty())
	{
		NormalizeFilename(FromCommandLine);
		// A relative value is resolved against the working directory, not the project directory.
		return AsFullDirectory(FromCommandLine);
	}
	// With neither an override nor a switch of its own, the result follows ProjectDir, including
	// that function's override.
	return ProjectDir() + TEXT("Saved/");
}

FString FPaths::GeneratedConfigDir()
{
	return ProjectSavedDir() + TEXT("Config/");
}

void FPaths::SetProjectDirForTesting(const FString& InProjectDir)
{
	FString Dir = InProjectDir;
	NormalizeFilename(Dir);
	// An empty argument clears the override; AsFullDirectory would otherwise turn it into the
	// working directory.
	ProjectDirOverride() = Dir.IsEmpty() ? FString() : AsFullDirectory(Dir);
}

void FPaths::SetProjectSavedDirForTesting(const FString& InSavedDir)
{
	FString Dir = InSavedDir;
	NormalizeFilename(Dir);
	SavedDirOverride() = Dir.IsEmpty() ? FString() : AsFullDirectory(Dir);
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	// With no separator, -1 + 1 takes the whole string; a path ending in a slash gives an empty
	// name.
	return InPath.Mid(FindLastSeparator(InPath) + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	const int32 Dot = FindExtensionDot(InPath);
	// The extension is cut before the path: "/a.b/file.txt" gives "file", or "/a.b/file" when the
	// path is kept.
	const FString WithoutExtension = (Dot == INDEX_NONE) ? InPath : InPath.Left(Dot);
	return bRemovePath ? GetCleanFilename(WithoutExtension) : WithoutExtension;
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const int32 Dot = FindExtensionDot(InPath);
	return (Dot == INDEX_NONE) ? FString() : InPath.Mid(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 Separator = FindLastSeparator(InPath);
	// The separator itself is left out: "a/b.txt" gives "a".
	return (Separator == INDEX_NONE) ? FString() : InPath.Left(Separator);
}

bool FPaths::FileExists(const FString& InPath)
{
	std::error_code Error;
	// An error from the file system query comes back as false instead of an exception.
	return !InPath.IsEmpty() && std::filesystem::is_regular_file(UE::Core::Private::ToNativePath(*InPath), Error);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	std::error_code Error;
	return !InPath.IsEmpty() && std::filesystem::is_directory(UE::Core::Private::ToNativePath(*InPath), Error);
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceInline(TEXT("\\"), TEXT("/"), ESearchCase::CaseSensitive);
}

bool FPaths::IsRelative(const FString& InPath)
{
	const bool bRooted = InPath.StartsWith(TEXT("/")) || InPath.StartsWith(TEXT("\\"));
	// A colon in second place marks a drive, so "C:/x" is not relative.
	const bool bDrive = InPath.Len() >= 2 && InPath[1] == TEXT(':');
	return !bRooted && !bDrive;
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	return ConvertRelativePathToFull(WorkingDir(), InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString Path = InPath;
	NormalizeFilename(Path);
	if (IsRelative(Path))
	{
		FString Base = BasePath;
		NormalizeFilename(Base);
		Path = Combine(Base, Path);
	}
	// Slashes were unified above because the collapse splits on '/' only. A relative BasePath
	// leaves the result relative.
	return CollapseRelativeDirectories(Path);
}
