/*
 * Runs the path, file helper and file manager functions against expected strings and against real
 * files in a temporary directory. The plain Paths tests only work on text, while the
 * FPathsFileTest ones get a fresh directory and build absolute paths from it. Command line,
 * environment variable and path overrides are process-wide state, so the fixture clears the
 * overrides before each test and cleans up after it. Many checks write with one route, such as raw
 * streams, and read back with another, so a mistake shared by the save and load code still shows.
 */
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "Misc/CommandLine.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
	// FString's == ignores case, so paths are compared here case-sensitively; otherwise a result
	// like "game/" would pass for "Game/".
	bool SameText(const FString& A, const TCHAR* B)
	{
		return A.Equals(B, ESearchCase::CaseSensitive);
	}

	// A fresh directory per test, removed afterwards, with the command line and path overrides restored.
	class FPathsFileTest : public ::testing::Test
	{
	protected:
		// The process id and test name keep parallel runs and neighbouring tests in separate
		// directories. Clearing the directory first matters when an aborted run with the same id
		// left files behind.
		void SetUp() override
		{
			const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
			Root = std::filesystem::temp_directory_path() / ("CorePathsFileTest_" + std::to_string(getpid()) + "_" + Info->name());
			std::filesystem::remove_all(Root);
			std::filesystem::create_directories(Root);
			// PathOf only concatenates, so the slash has to be part of RootDir.
			RootDir = FString(Root.string().c_str()) + TEXT("/");
			// Held as an FString because the tests replace the command line while they run.
			SavedCommandLine = FCommandLine::Get();
			// Other suites may have left an override behind.
			FPaths::SetProjectDirForTesting(FString());
			FPaths::SetProjectSavedDirForTesting(FString());
		}

		// GoogleTest runs this even after a failed ASSERT, so the process-wide settings do not
		// leak into the next test.
		void TearDown() override
		{
			FCommandLine::Set(*SavedCommandLine);
			FPaths::SetProjectDirForTesting(FString());
			FPaths::SetProjectSavedDirForTesting(FString());
			unsetenv("UE_PROJECT_DIR");
			std::filesystem::remove_all(Root);
		}

		FString PathOf(const TCHAR* Relative) const { return RootDir + Relative; }

		void WriteBytes(const TCHAR* Relative, const std::string& Bytes) const
		{
			// The temporary stream closes at the end of this statement, so the bytes are on file
			// before the caller reads them. It does not create parent directories; they must exist
			// already.
			std::ofstream(Root / TCHAR_TO_UTF8(Relative), std::ios::binary) << Bytes;
		}

		std::string ReadBytes(const TCHAR* Relative) const
		{
			// Binary mode keeps line endings and byte order marks as stored. A file that cannot be
			// opened yields an empty string.
			std::ifstream File(Root / TCHAR_TO_UTF8(Relative), std::ios::binary);
			return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
		}

		std::filesystem::path Root;
		FString RootDir;
		FString SavedCommandLine;
	};
}

TEST(Paths, FilenameParts)
{
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Clean;
		const TCHAR* Base;
		const TCHAR* Extension;
		const TCHAR* Directory;
	};
	// The extension starts at the last dot after the last separator: "Archive.tar.gz" gives "gz"
	// and base "Archive.tar", while the dot in "Dir.d/Name" belongs to the directory and gives no
	// extension. A backslash separates like a slash, and "/Save.sav" has an empty directory part.
	const FCase Cases[] = {
		{TEXT("Dir/Sub/Name.ext"), TEXT("Name.ext"), TEXT("Name"), TEXT("ext"), TEXT("Dir/Sub")},
		{TEXT("Name"), TEXT("Name"), TEXT("Name"), TEXT(""), TEXT("")},
		{TEXT("Dir.d/Name"), TEXT("Name"), TEXT("Name"), TEXT(""), TEXT("Dir.d")},
		{TEXT("Dir\\Archive.tar.gz"), TEXT("Archive.tar.gz"), TEXT("Archive.tar"), TEXT("gz"), TEXT("Dir")},
		{TEXT("Dir/"), TEXT(""), TEXT(""), TEXT(""), TEXT("Dir")},
		{TEXT("/Save.sav"), TEXT("Save.sav"), TEXT("Save"), TEXT("sav"), TEXT("")},
		{TEXT(""), TEXT(""), TEXT(""), TEXT(""), TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(SameText(FPaths::GetCleanFilename(Case.Path), Case.Clean)) << TCHAR_TO_UTF8(Case.Path);
		EXPECT_TRUE(SameText(FPaths::GetBaseFilename(Case.Path), Case.Base)) << TCHAR_TO_UTF8(Case.Path);
		EXPECT_TRUE(SameText(FPaths::GetExtension(Case.Path), Case.Extension)) << TCHAR_TO_UTF8(Case.Path);
		EXPECT_TRUE(SameText(FPaths::GetPath(Case.Path), Case.Directory)) << TCHAR_TO_UTF8(Case.Path);
	}
	// The flag keeps the dot on the extension; for the base filename, false keeps the directory in
	// front.
	EXPECT_TRUE(SameText(FPaths::GetExtension(TEXT("a/b.ini"), true), TEXT(".ini")));
	EXPECT_TRUE(SameText(FPaths::GetBaseFilename(TEXT("a/b.ini"), false), TEXT("a/b")));
}

TEST(Paths, CombineNormalizeAndFullPaths)
{
	EXPECT_TRUE(SameText(FPaths::Combine(TEXT("a"), TEXT("b"), TEXT("c.txt")), TEXT("a/b/c.txt")));
	// A separator is added only where one is needed: "a/" gets no second slash, and an empty first
	// part does not turn "b" into "/b".
	EXPECT_TRUE(SameText(FPaths::Combine(FString(TEXT("a/")), TEXT("b")), TEXT("a/b")));
	EXPECT_TRUE(SameText(FPaths::Combine(TEXT(""), TEXT("b")), TEXT("b")));

	FString Windows(TEXT("C:\\Game\\Saved"));
	FPaths::NormalizeFilename(Windows);
	EXPECT_TRUE(SameText(Windows, TEXT("C:/Game/Saved")));

	struct FCase
	{
		const TCHAR* Path;
		bool bRelative;
		const TCHAR* Full;
	};
	// The base has two levels, so of the four ".." in "../../../../x" two use them up and the rest
	// stop at the root. A trailing slash survives, as in "./a/../b/", and doubled slashes
	// collapse.
	const FCase Cases[] = {
		{TEXT("Config/Default.ini"), true, TEXT("/base/dir/Config/Default.ini")},
		{TEXT("./a/../b/"), true, TEXT("/base/dir/b/")},
		{TEXT("../../../../x"), true, TEXT("/x")},
		{TEXT("/abs//path/./y"), false, TEXT("/abs/path/y")},
		{TEXT("sub\\file"), true, TEXT("/base/dir/sub/file")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FPaths::IsRelative(Case.Path), Case.bRelative) << TCHAR_TO_UTF8(Case.Path);
		const FString Full = FPaths::ConvertRelativePathToFull(TEXT("/base/dir"), Case.Path);
		EXPECT_TRUE(SameText(Full, Case.Full)) << TCHAR_TO_UTF8(Case.Path) << " -> " << TCHAR_TO_UTF8(*Full);
	}
	// A drive prefix counts as absolute even though these tests run on a POSIX system.
	EXPECT_FALSE(FPaths::IsRelative(TEXT("C:/Game")));
	EXPECT_FALSE(FPaths::IsRelative(FPaths::ConvertRelativePathToFull(TEXT("relative"))));
}

TEST_F(FPathsFileTest, ProjectDirComesFromTheCommandLineTheEnvironmentOrAnOverride)
{
	// The value names a project file, so its last part is dropped to get the directory. The quotes
	// delimit it, and -log must not end up in the path.
	FCommandLine::Set(*(TEXT("Talvenor -Project=\"") + RootDir + TEXT("Game/Talvenor.uproject\" -log")));
	EXPECT_TRUE(SameText(FPaths::ProjectDir(), *(RootDir + TEXT("Game/"))));
	EXPECT_TRUE(SameText(FPaths::ProjectConfigDir(), *(RootDir + TEXT("Game/Config/"))));
	EXPECT_TRUE(SameText(FPaths::ProjectContentDir(), *(RootDir + TEXT("Game/Content/"))));
	EXPECT_TRUE(SameText(FPaths::ProjectSavedDir(), *(RootDir + TEXT("Game/Saved/"))));
	EXPECT_TRUE(SameText(FPaths::GeneratedConfigDir(), *(RootDir + TEXT("Game/Saved/Config/"))));

	FCommandLine::Set(*(TEXT("-Project=") + RootDir + TEXT("Other")));
	EXPECT_TRUE(SameText(FPaths::ProjectDir(), *(RootDir + TEXT("Other/")))) << "a directory works too";

	// Saved and generated config follow -SavedDir, while the project config still hangs off
	// -Project.
	FCommandLine::Set(*(TEXT("-Project=") + RootDir + TEXT("Other -SavedDir=") + RootDir + TEXT("Run1")));
	EXPECT_TRUE(SameText(FPaths::ProjectSavedDir(), *(RootDir + TEXT("Run1/"))));
	EXPECT_TRUE(SameText(FPaths::GeneratedConfigDir(), *(RootDir + TEXT("Run1/Config/"))));
	EXPECT_TRUE(SameText(FPaths::ProjectConfigDir(), *(RootDir + TEXT("Other/Config/")))) << "only the saved directory moves";

	// With no -Project left, the environment variable decides.
	FCommandLine::Set(TEXT(""));
	setenv("UE_PROJECT_DIR", TCHAR_TO_UTF8(*(RootDir + TEXT("FromEnv"))), 1);
	EXPECT_TRUE(SameText(FPaths::ProjectDir(), *(RootDir + TEXT("FromEnv/"))));

	// UE_PROJECT_DIR is still set here, so this also shows that the override beats the
	// environment.
	FPaths::SetProjectDirForTesting(RootDir + TEXT("Override"));
	EXPECT_TRUE(SameText(FPaths::ProjectDir(), *(RootDir + TEXT("Override/"))));
	FPaths::SetProjectSavedDirForTesting(RootDir + TEXT("Elsewhere"));
	EXPECT_TRUE(SameText(FPaths::GeneratedConfigDir(), *(RootDir + TEXT("Elsewhere/Config/"))));

	// An empty string removes the override. The variable has to go as well, or it would hide the
	// fallback to the working directory.
	FPaths::SetProjectDirForTesting(FString());
	unsetenv("UE_PROJECT_DIR");
	const FString WorkingDir = FPaths::ConvertRelativePathToFull(TEXT(".")) + TEXT("/");
	EXPECT_TRUE(SameText(FPaths::ProjectDir(), *WorkingDir)) << "defaults to the working directory";
}

TEST_F(FPathsFileTest, StringsRoundTripThroughEveryEncoding)
{
	// Mixed line endings must come back unchanged, and the emoji lies outside the 16-bit range, so
	// it needs a surrogate pair in UTF-16 and four bytes in UTF-8.
	const FString Text(TEXT("line one\r\nl\u00ednea \U0001F600\n"));
	const FString Path = PathOf(TEXT("text.txt"));
	// Each pass overwrites the same file, and loading is given no encoding, so it has to work that
	// out from the contents.
	for (FFileHelper::EEncodingOptions Encoding : {FFileHelper::EEncodingOptions::AutoDetect, FFileHelper::EEncodingOptions::ForceUnicode,
			 FFileHelper::EEncodingOptions::ForceUTF8, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM})
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *Path, Encoding));
		FString Loaded;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Path));
		EXPECT_TRUE(Loaded.Equals(Text, ESearchCase::CaseSensitive)) << int(Encoding);
	}

	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("\u00e9"), *Path));
	EXPECT_EQ(ReadBytes(TEXT("text.txt")), std::string("\xC3\xA9")) << "UTF-8 without a byte order mark by default";
	// The accented letter has no place in this output and becomes a question mark, which makes
	// ForceAnsi lossy. That is why the loop above leaves it out.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("a\u00e9"), *Path, FFileHelper::EEncodingOptions::ForceAnsi));
	EXPECT_EQ(ReadBytes(TEXT("text.txt")), std::string("a?"));

	// The explicit length of 6 is needed because the data holds zero bytes; without it the string
	// would end after the big-endian mark FE FF.
	WriteBytes(TEXT("be.txt"), std::string("\xFE\xFF\x00h\x00i", 6));
	// The literal is split because "\xFFb" would be read as one longer hex escape.
	WriteBytes(TEXT("bad.txt"), std::string("a\xFF" "b"));
	FString Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *PathOf(TEXT("be.txt"))));
	EXPECT_TRUE(SameText(Loaded, TEXT("hi")));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *PathOf(TEXT("bad.txt"))));
	EXPECT_TRUE(SameText(Loaded, TEXT("a\uFFFDb"))) << "malformed UTF-8 is replaced, not dropped";
}

TEST_F(FPathsFileTest, LoadingMissingOrOddFilesFails)
{
	// Starting with content proves that a failed load empties the output instead of leaving old
	// text for the caller to mistake for the file. The array below does the same.
	FString Text(TEXT("stale"));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *PathOf(TEXT("missing.txt"))));
	EXPECT_TRUE(Text.IsEmpty());
	TArray<uint8> Bytes = {1};
	EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *RootDir)) << "a directory is not a file";
	EXPECT_EQ(Bytes.Num(), 0);
	EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, nullptr));

	// Both line ending styles split, the blank line is dropped, and the last line counts without a
	// final newline, so three entries remain.
	WriteBytes(TEXT("lines.txt"), "first\r\n\r\nsecond\nthird");
	TArray<FString> Lines;
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *PathOf(TEXT("lines.txt"))));
	ASSERT_EQ(Lines.Num(), 3);
	EXPECT_TRUE(SameText(Lines[0], TEXT("first")));
	EXPECT_TRUE(SameText(Lines[1], TEXT("second")));
	EXPECT_TRUE(SameText(Lines[2], TEXT("third")));
}

TEST_F(FPathsFileTest, SavingCreatesDirectoriesAndNeverLeavesAHalfWrittenFile)
{
	const FString Nested = PathOf(TEXT("a/b/c/save.bin"));
	// The values 0 and 255 would expose any code that treats the payload as text.
	const TArray<uint8> Payload = {0, 1, 2, 255};
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(Payload, *Nested));
	TArray<uint8> Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Loaded, *Nested));
	EXPECT_EQ(Loaded, Payload);

	// Going from four bytes to one would reveal a tail left over from the longer save.
	ASSERT_TRUE(FFileHelper::SaveArrayToFile({9}, *Nested));
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Loaded, *Nested));
	EXPECT_EQ(Loaded, TArray<uint8>({9})) << "a save replaces the whole file";

	// A target that cannot be replaced fails, keeps what was there and leaves no temporary behind.
	std::filesystem::create_directories(Root / "dir.sav");
	// A directory already sits at the target, so a file cannot take its place.
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), *PathOf(TEXT("dir.sav"))));
	EXPECT_TRUE(FPaths::DirectoryExists(PathOf(TEXT("dir.sav"))));
	EXPECT_FALSE(FPaths::FileExists(PathOf(TEXT("dir.sav.tmp"))));
	// A regular file cannot serve as a parent directory, so creating the missing folders has to
	// fail and the save with it.
	WriteBytes(TEXT("plainfile"), "x");
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), *PathOf(TEXT("plainfile/inside.txt"))));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), TEXT("")));
}

TEST_F(FPathsFileTest, FileManagerOperations)
{
	IFileManager& FileManager = IFileManager::Get();
	// The last argument asks for missing parents to be created too; without it, "x" would have to
	// exist first.
	EXPECT_FALSE(FileManager.MakeDirectory(*PathOf(TEXT("x/y")), false)) << "the parent is missing";
	EXPECT_TRUE(FileManager.MakeDirectory(*PathOf(TEXT("x/y")), true));
	EXPECT_TRUE(FileManager.MakeDirectory(*PathOf(TEXT("x/y")), false)) << "an existing directory is fine";
	EXPECT_TRUE(FPaths::DirectoryExists(PathOf(TEXT("x/y"))));
	EXPECT_FALSE(FPaths::FileExists(PathOf(TEXT("x/y"))));

	WriteBytes(TEXT("x/b.sav"), "12345");
	WriteBytes(TEXT("x/a.sav"), "");
	WriteBytes(TEXT("x/c.ini"), "");
	// A directory with a matching extension, there to show that the search below lists only files.
	std::filesystem::create_directories(Root / "x" / "d.sav");
	EXPECT_EQ(FileManager.FileSize(*PathOf(TEXT("x/b.sav"))), 5);
	// Missing files and directories both report INDEX_NONE, which keeps them apart from an empty
	// file of size 0.
	EXPECT_EQ(FileManager.FileSize(*PathOf(TEXT("x/none.sav"))), INDEX_NONE);
	EXPECT_EQ(FileManager.FileSize(*PathOf(TEXT("x/y"))), INDEX_NONE);

	TArray<FString> Found;
	// The extension works with or without its dot, and null matches every file. Each call replaces
	// the contents of Found, so the counts go 2, 1, 3 and 0 instead of adding up; the unknown
	// directory ends with an empty list.
	FileManager.FindFiles(Found, *PathOf(TEXT("x")), TEXT(".sav"));
	EXPECT_EQ(Found, TArray<FString>({FString(TEXT("a.sav")), FString(TEXT("b.sav"))})) << "files only, sorted";
	FileManager.FindFiles(Found, *PathOf(TEXT("x")), TEXT("ini"));
	EXPECT_EQ(Found, TArray<FString>({FString(TEXT("c.ini"))}));
	FileManager.FindFiles(Found, *PathOf(TEXT("x")), nullptr);
	EXPECT_EQ(Found.Num(), 3);
	FileManager.FindFiles(Found, *PathOf(TEXT("nowhere")), nullptr);
	EXPECT_EQ(Found.Num(), 0);

	// Deleting is about the end state, so a file that is already gone counts as success. Passing
	// true as the second argument turns that case into a failure.
	EXPECT_TRUE(FileManager.Delete(*PathOf(TEXT("x/b.sav"))));
	EXPECT_FALSE(FPaths::FileExists(PathOf(TEXT("x/b.sav"))));
	EXPECT_TRUE(FileManager.Delete(*PathOf(TEXT("x/b.sav")))) << "already gone";
	EXPECT_FALSE(FileManager.Delete(*PathOf(TEXT("x/b.sav")), true));
	EXPECT_FALSE(FileManager.Delete(*PathOf(TEXT("x/y")))) << "directories are not deleted";
	EXPECT_TRUE(FPaths::DirectoryExists(PathOf(TEXT("x/y"))));
}
