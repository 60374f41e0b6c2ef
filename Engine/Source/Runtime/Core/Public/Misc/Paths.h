#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

// Path strings use '/' and directories end with '/'.
class CORE_API FPaths
{
public:
	// Where the .uproject lives, absolute: the -Project= value of the command line (the .uproject
	// file or its directory), else the UE_PROJECT_DIR environment variable, else the working directory.
	static FString ProjectDir();
	static FString ProjectConfigDir();
	static FString ProjectContentDir();
	// <ProjectDir>Saved/, or the -SavedDir= value of the command line, absolute.
	static FString ProjectSavedDir();
	// Where the config system writes its saved layers: <ProjectSavedDir>Config/.
	static FString GeneratedConfigDir();

	// Stand-in only: tests point the project (or just its Saved/ directory) elsewhere; an empty
	// string goes back to the normal lookup.
	static void SetProjectDirForTesting(const FString& InProjectDir);
	static void SetProjectSavedDirForTesting(const FString& InSavedDir);

	// Joins with a '/' where neither side has one; an empty last part leaves a trailing '/'.
	template<typename... PathTypes>
	static FString Combine(const PathTypes&... InPaths)
	{
		FString Result;
		((Result /= ToTCharPtr(InPaths)), ...);
		return Result;
	}

	// "Dir/Name.ext" -> "Name.ext"
	static FString GetCleanFilename(const FString& InPath);
	// "Dir/Name.ext" -> "Name" (or "Dir/Name" when !bRemovePath)
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	// "Dir/Name.ext" -> "ext" (or ".ext"); only a dot in the file name counts.
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	// "Dir/Name.ext" -> "Dir"
	static FString GetPath(const FString& InPath);

	// A regular file (not a directory).
	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);

	// Backslashes become '/'.
	static void NormalizeFilename(FString& InPath);
	static bool IsRelative(const FString& InPath);
	// Relative paths are taken from the working directory; "." and ".." are collapsed.
	static FString ConvertRelativePathToFull(const FString& InPath);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);

private:
	static const TCHAR* ToTCharPtr(const TCHAR* Path) { return Path ? Path : TEXT(""); }
	static const TCHAR* ToTCharPtr(const FString& Path) { return *Path; }
};
