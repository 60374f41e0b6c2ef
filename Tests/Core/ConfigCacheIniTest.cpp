/*
 * Drives a layered ini configuration through real files in a temporary project directory. Most
 * tests write a default file, a saved file or both, boot the global config over them, then read or
 * edit values and compare the results with the bytes on disk or with a second boot. Ordinary edits
 * stay in memory until a flush writes their difference from the defaults to the saved layer, while
 * UpdateDefaultConfigSection rewrites the default file itself. The project directory and GConfig
 * are shared by the whole process, so the fixture redirects the directory before each test and
 * restores it afterwards.
 */
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;

namespace
{
	// FString compares ignoring case; config values must match exactly.
	std::string Utf8(const FString& Text)
	{
		// The returned std::string owns a copy, so it does not depend on the conversion's
		// temporary buffer.
		return TCHAR_TO_UTF8(*Text);
	}

	std::vector<std::string> Utf8(const TArray<FString>& Texts)
	{
		std::vector<std::string> Out;
		for (const FString& Text : Texts)
		{
			Out.push_back(Utf8(Text));
		}
		return Out;
	}

	// A throwaway project dir with Config/ and Saved/Config/ that GConfig is pointed at.
	class ConfigCacheIniTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			static int32 Counter = 0;
			// The process id keeps simultaneous runs apart, and the counter separates the tests
			// within one process.
			Root = std::filesystem::temp_directory_path() / ("ConfigCacheIniTest-" + std::to_string(getpid()) + "-" + std::to_string(Counter++));
			// Process ids get reused, so a directory left by an interrupted run could otherwise
			// supply stale files.
			std::filesystem::remove_all(Root);
			std::filesystem::create_directories(Root / "Config");
			// Must be read before the override below, or TearDown would restore the temporary
			// path.
			PreviousProjectDir = FPaths::ProjectDir();
			FPaths::SetProjectDirForTesting(FString((Root.string() + "/").c_str()));
		}

		void TearDown() override
		{
			FPaths::SetProjectDirForTesting(PreviousProjectDir);
			std::filesystem::remove_all(Root);
		}

		void WriteFile(const std::string& RelativePath, const std::string& Bytes) const
		{
			// SetUp creates just Config, so Saved/Config comes into being with the first file
			// written there.
			std::filesystem::create_directories((Root / RelativePath).parent_path());
			// Binary mode keeps CR and LF bytes as given. The temporary stream closes at the end
			// of the statement, so the file is complete before it is read.
			std::ofstream(Root / RelativePath, std::ios::binary) << Bytes;
		}

		// A missing file gives an empty string, so FileExists is needed to tell it from an empty
		// file.
		std::string ReadFile(const std::string& RelativePath) const
		{
			std::ifstream Stream(Root / RelativePath, std::ios::binary);
			std::stringstream Bytes;
			Bytes << Stream.rdbuf();
			return Bytes.str();
		}

		bool FileExists(const std::string& RelativePath) const { return std::filesystem::exists(Root / RelativePath); }

		// Boots GConfig over the current files, as the launcher does.
		static void Boot() { FConfigCacheIni::InitializeConfigSystem(); }

		// A key with a single value comes back as one element, and a missing key as an empty
		// array.
		static TArray<FString> GameArray(const TCHAR* Section, const TCHAR* Key)
		{
			TArray<FString> Values;
			GConfig->GetArray(Section, Key, Values, GGameIni);
			return Values;
		}

		// Compares the whole section, so an extra key or value fails as well. The game branch must
		// be loaded, since its lookup result is used without a null check.
		static bool HasGameSection(const TCHAR* Section, const FConfigSection& Expected)
		{
			const FConfigSection* Found = GConfig->Find(GGameIni)->FindSection(Section);
			return Found && *Found == Expected;
		}

		std::filesystem::path Root;
		FString PreviousProjectDir;
	};

	// An ini text and the values one key should hold after reading it. An array with one empty
	// string is not the same as an empty array: it stands for a key that is present with nothing
	// after its '='.
	struct FIniFormCase
	{
		const char* Name;
		std::string Ini;
		const TCHAR* Section;
		const TCHAR* Key;
		TArray<FString> Expected; // empty: the key must be absent
	};

	TEST_F(ConfigCacheIniTest, ReadsEveryIniFormAndSkipsMalformedLines)
	{
		// Longer than the reader accepts for one line. Its row expects this line to vanish while
		// the lines before and after it still count.
		const std::string LongLine = "+Key=" + std::string(70000, 'x') + "\n";
		// In the minus row the values A, B, A2, A lose both A entries, but A2 stays because whole
		// values are matched, and -Key=b leaves B because case matters. Rows with an embedded zero
		// byte need the s suffix, as a plain literal would end at that byte when turned into a
		// std::string.
		const FIniFormCase Cases[] = {
			{"plain", "[S]\nKey=Value\n", TEXT("S"), TEXT("Key"), {TEXT("Value")}},
			{"a later plain line replaces all values", "[S]\nKey=A\n+Key=B\nKey=C\n", TEXT("S"), TEXT("Key"), {TEXT("C")}},
			{"plus skips an exact duplicate only", "[S]\n+Key=A\n+Key=A\n+Key=a\n", TEXT("S"), TEXT("Key"), {TEXT("A"), TEXT("a")}},
			{"dot adds a duplicate", "[S]\n+Key=A\n.Key=A\n", TEXT("S"), TEXT("Key"), {TEXT("A"), TEXT("A")}},
			{"minus removes that exact value", "[S]\n+Key=A\n+Key=B\n+Key=A2\n.Key=A\n-Key=A\n-Key=b\n", TEXT("S"), TEXT("Key"), {TEXT("B"), TEXT("A2")}},
			{"bang without value clears", "[S]\n+Key=A\n+Key=B\n!Key\n+Key=C\n", TEXT("S"), TEXT("Key"), {TEXT("C")}},
			{"bang with value clears", "[S]\n+Key=A\n!Key=ClearArray\n", TEXT("S"), TEXT("Key"), {}},
			{"keys ignore case", "[S]\nkey=A\n+KEY=B\n", TEXT("S"), TEXT("Key"), {TEXT("A"), TEXT("B")}},
			{"a repeated section merges", "[S]\n+Key=A\n[s]\n+Key=B\n", TEXT("S"), TEXT("Key"), {TEXT("A"), TEXT("B")}},
			{"section names with slashes, dots and spaces", "[/Script/Game Module.My Settings]\nKey=1\n", TEXT("/Script/Game Module.My Settings"), TEXT("Key"), {TEXT("1")}},
			{"whitespace around lines, keys and values", "  [S]  \n\t Key \t=  spaced value \t\n", TEXT("S"), TEXT("Key"), {TEXT("spaced value")}},
			{"struct text kept verbatim", "[S]\n+Key=(Tag=\"A.B\",DevComment=\"\")\n", TEXT("S"), TEXT("Key"), {TEXT("(Tag=\"A.B\",DevComment=\"\")")}},
			{"value holding '='", "[S]\nKey=a=b\n", TEXT("S"), TEXT("Key"), {TEXT("a=b")}},
			{"empty value", "[S]\nKey=\n", TEXT("S"), TEXT("Key"), {TEXT("")}},
			{"quoted value unescaped", "[S]\nKey=\"  say \\\"hi\\\" C:\\\\dir; \\n\"\n", TEXT("S"), TEXT("Key"), {TEXT("  say \"hi\" C:\\dir; \n")}},
			{"unknown escape kept", "[S]\nKey=\"a\\tb\"\n", TEXT("S"), TEXT("Key"), {TEXT("a\\tb")}},
			{"two quoted strings kept verbatim", "[S]\nKey=\"a\" \"b\"\n", TEXT("S"), TEXT("Key"), {TEXT("\"a\" \"b\"")}},
			{"unclosed quote kept verbatim", "[S]\nKey=\"abc\\\"\n", TEXT("S"), TEXT("Key"), {TEXT("\"abc\\\"")}},
			{"semicolon lines are comments", "[S]\n;Key=A\n  ; Key=B\nKey=C ; not a comment\n", TEXT("S"), TEXT("Key"), {TEXT("C ; not a comment")}},
			{"hash is part of the key", "[S]\n#Key=A\n", TEXT("S"), TEXT("#Key"), {TEXT("A")}},
			{"CRLF and a byte order mark", "\xEF\xBB\xBF[S]\r\nKey=A\r\n+Key=B\r\n", TEXT("S"), TEXT("Key"), {TEXT("A"), TEXT("B")}},
			{"bare CR line breaks", "[S]\rKey=A\r+Key=B", TEXT("S"), TEXT("Key"), {TEXT("A"), TEXT("B")}},
			{"lines without '=' or key are skipped", "[S]\nKey\n=NoKey\n+=X\n+ =Y\nKey=Good\n", TEXT("S"), TEXT("Key"), {TEXT("Good")}},
			{"a key starting with an operator is skipped", "[S]\n++Key=A\n-+Key=A\nKey=B\n", TEXT("S"), TEXT("Key"), {TEXT("B")}},
			{"lines under a broken header are skipped", "[S]\nKey=A\n[Broken\n+Key=B\n[]\n+Key=C\n", TEXT("S"), TEXT("Key"), {TEXT("A")}},
			{"a line outside any section is skipped", "Key=A\n[S]\n", TEXT("S"), TEXT("Key"), {}},
			{"garbage bytes are skipped", "[S]\nKey=A\n\x01\xFF\xFE=junk\0\nKey2=\x7F\n\xFF\xFE\xFD\n+Key=B\n"s, TEXT("S"), TEXT("Key"), {TEXT("A"), TEXT("B")}},
			{"garbage never becomes a key", "[S]\nKey2=ok\x01\n"s, TEXT("S"), TEXT("Key2"), {}},
			{"an over-long line is skipped", "[S]\nKey=A\n" + LongLine + "+Key=B\n", TEXT("S"), TEXT("Key"), {TEXT("A"), TEXT("B")}},
		};
		for (const FIniFormCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			WriteFile("Config/DefaultGame.ini", Case.Ini);
			FConfigFile File;
			// Reads through a lone FConfigFile rather than GConfig, so no other layer can affect
			// the result.
			File.Read(FPaths::Combine(FPaths::ProjectConfigDir(), TEXT("DefaultGame.ini")));
			TArray<FString> Values;
			File.GetArray(Case.Section, Case.Key, Values);
			EXPECT_EQ(Utf8(Values), Utf8(Case.Expected));
			// Holds for the rows without values too: the key is missing there, not its section.
			EXPECT_NE(File.FindSection(Case.Section), nullptr);
		}
	}

	// Keeps one default file and varies the saved file on top of it, to show that the saved
	// operators act on the values inherited from the defaults.
	TEST_F(ConfigCacheIniTest, SavedLayerAppliesEachOperatorToTheDefaultLayer)
	{
		struct FLayerCase
		{
			const char* SavedLines;
			TArray<FString> Single;
			TArray<FString> List;
		};
		// The inherited list is A, B, C. A plain List=Z replaces it, +List=B changes nothing
		// because B is present, .List=B appends a second B, and -List=B leaves A, C. Single and
		// List are checked in each row, so a change to one must not disturb the other.
		const FLayerCase Cases[] = {
			{"", {TEXT("X")}, {TEXT("A"), TEXT("B"), TEXT("C")}},
			{"Single=Y\n", {TEXT("Y")}, {TEXT("A"), TEXT("B"), TEXT("C")}},
			{"List=Z\n", {TEXT("X")}, {TEXT("Z")}},
			{"+List=D\n", {TEXT("X")}, {TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D")}},
			{"+List=B\n", {TEXT("X")}, {TEXT("A"), TEXT("B"), TEXT("C")}},
			{".List=B\n", {TEXT("X")}, {TEXT("A"), TEXT("B"), TEXT("C"), TEXT("B")}},
			{"-List=B\n", {TEXT("X")}, {TEXT("A"), TEXT("C")}},
			{"!List\n", {TEXT("X")}, {}},
			{"!List=ClearArray\n+List=Q\n", {TEXT("X")}, {TEXT("Q")}},
		};
		WriteFile("Config/DefaultGame.ini", "[S]\nSingle=X\nList=A\n+List=B\n+List=C\n");
		for (const FLayerCase& Case : Cases)
		{
			SCOPED_TRACE(Case.SavedLines);
			WriteFile("Saved/Config/Game.ini", "[S]\n"s + Case.SavedLines);
			// Rebuilds the config from disk, so the previous row's saved values must not linger.
			Boot();
			EXPECT_EQ(Utf8(GameArray(TEXT("S"), TEXT("Single"))), Utf8(Case.Single));
			EXPECT_EQ(Utf8(GameArray(TEXT("S"), TEXT("List"))), Utf8(Case.List));
		}
	}

	TEST_F(ConfigCacheIniTest, MissingFilesAndKeysReadAsAbsent)
	{
		WriteFile("Saved/Config/Game.ini", "[OnlySaved]\nKey=V\n");
		Boot();
		FString Value = TEXT("untouched");
		EXPECT_TRUE(GConfig->GetString(TEXT("OnlySaved"), TEXT("Key"), Value, GGameIni));
		EXPECT_EQ(Utf8(Value), "V");

		// Reset to a marker, so the four failing lookups below can be shown to leave the output
		// alone. They cover a missing key, section and branch, and null names.
		Value = TEXT("untouched");
		EXPECT_FALSE(GConfig->GetString(TEXT("OnlySaved"), TEXT("Missing"), Value, GGameIni));
		EXPECT_FALSE(GConfig->GetString(TEXT("NoSection"), TEXT("Key"), Value, GGameIni));
		EXPECT_FALSE(GConfig->GetString(TEXT("OnlySaved"), TEXT("Key"), Value, TEXT("NoSuchBranch")));
		EXPECT_FALSE(GConfig->GetString(nullptr, nullptr, Value, GGameIni));
		EXPECT_EQ(Utf8(Value), "untouched");
		// These branches have no files here, yet they must exist as empty ones instead of being
		// null.
		for (const FString& Branch : {GEngineIni, GInputIni, GGameUserSettingsIni, FString(TEXT("GameplayTags"))})
		{
			ASSERT_NE(GConfig->Find(Branch), nullptr) << TCHAR_TO_UTF8(*Branch);
			EXPECT_EQ(GConfig->Find(Branch)->Num(), 0);
		}
	}

	TEST_F(ConfigCacheIniTest, TypedGettersParseStrictlyAndLeaveOutputOnFailure)
	{
		WriteFile("Config/DefaultGame.ini",
			"[N]\nInt=42\nNeg=-7\nBig=99999999999\nFloat=1.5\nExp=2.5e3\nWord=abc\nSpaced=\" 1\"\nHalf=1.5x\nNan=nan\n"
			"Yes=yes\nOn=ON\nOne=1\nTrue=True\nNo=no\nOff=off\nZero=0\nFalse=FALSE\n");
		Boot();

		struct FIntCase { const TCHAR* Key; bool bFound; int32 Value; };
		// Big exceeds the int32 maximum of 2147483647, Float has a fraction, and the quotes around
		// Spaced preserve a leading blank. All three must be refused rather than clamped, cut or
		// trimmed.
		for (const FIntCase& Case : {FIntCase{TEXT("Int"), true, 42}, {TEXT("Neg"), true, -7}, {TEXT("Big"), false, 0},
				 {TEXT("Float"), false, 0}, {TEXT("Word"), false, 0}, {TEXT("Spaced"), false, 0}, {TEXT("Missing"), false, 0}})
		{
			// A value none of the cases expects, so an output written on failure is noticed.
			int32 Value = 12345;
			EXPECT_EQ(GConfig->GetInt(TEXT("N"), Case.Key, Value, GGameIni), Case.bFound) << TCHAR_TO_UTF8(Case.Key);
			EXPECT_EQ(Value, Case.bFound ? Case.Value : 12345) << TCHAR_TO_UTF8(Case.Key);
		}

		struct FDoubleCase { const TCHAR* Key; bool bFound; double Value; };
		// Half has a trailing x and Nan is not a finite number, so both are refused, while the
		// integer text 42 is accepted.
		for (const FDoubleCase& Case : {FDoubleCase{TEXT("Float"), true, 1.5}, {TEXT("Exp"), true, 2500.0}, {TEXT("Int"), true, 42.0},
				 {TEXT("Half"), false, 0}, {TEXT("Nan"), false, 0}, {TEXT("Word"), false, 0}})
		{
			double Double = -1.0;
			float Float = -1.0f;
			EXPECT_EQ(GConfig->GetDouble(TEXT("N"), Case.Key, Double, GGameIni), Case.bFound) << TCHAR_TO_UTF8(Case.Key);
			EXPECT_EQ(GConfig->GetFloat(TEXT("N"), Case.Key, Float, GGameIni), Case.bFound) << TCHAR_TO_UTF8(Case.Key);
			EXPECT_EQ(Double, Case.bFound ? Case.Value : -1.0) << TCHAR_TO_UTF8(Case.Key);
			// The accepted values 1.5, 2500 and 42 are exact in a float, so narrowing the expected
			// double loses nothing.
			EXPECT_EQ(Float, Case.bFound ? float(Case.Value) : -1.0f) << TCHAR_TO_UTF8(Case.Key);
		}

		struct FBoolCase { const TCHAR* Key; bool bFound; bool bValue; };
		// Words match in any case. The numbers 1 and 0 are accepted, but 42 is refused rather than
		// read as true.
		for (const FBoolCase& Case : {FBoolCase{TEXT("Yes"), true, true}, {TEXT("On"), true, true}, {TEXT("One"), true, true},
				 {TEXT("True"), true, true}, {TEXT("No"), true, false}, {TEXT("Off"), true, false}, {TEXT("Zero"), true, false},
				 {TEXT("False"), true, false}, {TEXT("Int"), false, false}, {TEXT("Word"), false, false}})
		{
			// Tries both starting values, since with just one an untouched output could look like
			// a correct result.
			for (const bool bInitial : {false, true})
			{
				bool bValue = bInitial;
				EXPECT_EQ(GConfig->GetBool(TEXT("N"), Case.Key, bValue, GGameIni), Case.bFound) << TCHAR_TO_UTF8(Case.Key);
				EXPECT_EQ(bValue, Case.bFound ? Case.bValue : bInitial) << TCHAR_TO_UTF8(Case.Key);
			}
		}
	}

	TEST_F(ConfigCacheIniTest, FlushWritesOnlyDifferencesAndReadsBackTheSame)
	{
		// Each key in S meets a different fate below: set to the same value, changed, removed, or
		// replaced as a list. The Untouched section must not appear in the saved file.
		WriteFile("Config/DefaultGame.ini", "[S]\nKeep=Same\nChange=Old\nGone=Bye\n+List=A\n+List=B\n\n[Untouched]\nK=V\n");
		Boot();
		// The repeated B needs a different operator when saved, because a second + with the same
		// value would be skipped on reading.
		const TArray<FString> List = {TEXT("B"), TEXT("A"), TEXT("B")};
		// Covers the texts that a bare line could alter: outer whitespace, semicolons, quotes,
		// backslashes, line breaks and an empty value.
		const TArray<FString> Quoted = {TEXT("  lead"), TEXT("trail\t"), TEXT("a;b"), TEXT("\"quoted\""), TEXT("say \"hi\""),
			TEXT("C:\\dir\\"), TEXT("one\ntwo\r\n"), TEXT(""), TEXT("(Tag=\"A.B\")")};
		GConfig->SetString(TEXT("S"), TEXT("Keep"), TEXT("Same"), GGameIni);
		GConfig->SetString(TEXT("S"), TEXT("Change"), TEXT("New"), GGameIni);
		GConfig->RemoveKey(TEXT("S"), TEXT("Gone"), GGameIni);
		GConfig->SetArray(TEXT("S"), TEXT("List"), List, GGameIni);
		GConfig->SetArray(TEXT("Q"), TEXT("Values"), Quoted, GGameIni);
		// Written as a subtraction because 2147483648 does not fit in an int, so negating it would
		// not yield an int constant.
		GConfig->SetInt(TEXT("N"), TEXT("Int"), -2147483647 - 1, GGameIni);
		GConfig->SetFloat(TEXT("N"), TEXT("Float"), 0.1f, GGameIni);
		GConfig->SetDouble(TEXT("N"), TEXT("Double"), 1.0 / 3.0, GGameIni);
		GConfig->SetBool(TEXT("N"), TEXT("Bool"), true, GGameIni);
		// With false the branch stays cached after writing; the next test passes true and expects
		// it to be gone.
		GConfig->Flush(false);

		// Keep is absent because it equals the default. The list is cleared first so inherited
		// values cannot mix in, then B, A, B is written as +, +, and . for the duplicate. Gone has
		// a default that would return at the next boot, so its removal is stored as a clear.
		// Quotes appear where the table needs them, while inner quotes and a trailing backslash
		// stay bare.
		EXPECT_EQ(ReadFile("Saved/Config/Game.ini"),
			"[S]\nChange=New\n!List=ClearArray\n+List=B\n+List=A\n.List=B\n!Gone=ClearArray\n\n"
			"[Q]\n!Values=ClearArray\n+Values=\"  lead\"\n+Values=\"trail\t\"\n+Values=\"a;b\"\n+Values=\"\\\"quoted\\\"\"\n"
			"+Values=say \"hi\"\n+Values=C:\\dir\\\n+Values=\"one\\ntwo\\r\\n\"\n+Values=\n+Values=(Tag=\"A.B\")\n\n"
			"[N]\nInt=-2147483648\nFloat=0.1\nDouble=0.3333333333333333\nBool=True\n\n");
		EXPECT_FALSE(FileExists("Saved/Config/Engine.ini")) << "a branch without edits is not written";

		// Starts over from the files alone, so the checks below depend on what was written and not
		// on values still in memory.
		Boot();
		FString Value;
		EXPECT_TRUE(GConfig->GetString(TEXT("S"), TEXT("Keep"), Value, GGameIni));
		EXPECT_EQ(Utf8(Value), "Same");
		EXPECT_TRUE(GConfig->GetString(TEXT("S"), TEXT("Change"), Value, GGameIni));
		EXPECT_EQ(Utf8(Value), "New");
		EXPECT_FALSE(GConfig->GetString(TEXT("S"), TEXT("Gone"), Value, GGameIni));
		EXPECT_EQ(Utf8(GameArray(TEXT("S"), TEXT("List"))), Utf8(List));
		EXPECT_EQ(Utf8(GameArray(TEXT("Q"), TEXT("Values"))), Utf8(Quoted));
		int32 Int = 0;
		float Float = 0.0f;
		double Double = 0.0;
		bool bBool = false;
		EXPECT_TRUE(GConfig->GetInt(TEXT("N"), TEXT("Int"), Int, GGameIni));
		EXPECT_TRUE(GConfig->GetFloat(TEXT("N"), TEXT("Float"), Float, GGameIni));
		EXPECT_TRUE(GConfig->GetDouble(TEXT("N"), TEXT("Double"), Double, GGameIni));
		EXPECT_TRUE(GConfig->GetBool(TEXT("N"), TEXT("Bool"), bBool, GGameIni));
		EXPECT_EQ(Int, -2147483647 - 1);
		// Exact comparison is intended: the text 0.1 must give back the same float, and the 16
		// digits of Double the same double.
		EXPECT_EQ(Float, 0.1f);
		EXPECT_EQ(Double, 1.0 / 3.0);
		EXPECT_TRUE(bBool);
	}

	TEST_F(ConfigCacheIniTest, FlushDropsOverridesThatMatchTheDefaultAgain)
	{
		WriteFile("Config/DefaultGame.ini", "[S]\nKey=Default\n");
		WriteFile("Saved/Config/Game.ini", "[S]\nKey=User\n\n[Mine]\n");
		Boot();
		// The default and the current value now agree, so the saved Key=User has nothing left to
		// override and its whole section disappears from the file.
		GConfig->SetString(TEXT("S"), TEXT("Key"), TEXT("Default"), GGameIni);
		GConfig->Flush(true, GGameIni);

		EXPECT_EQ(ReadFile("Saved/Config/Game.ini"), "[Mine]\n\n") << "a section of the user's own survives, even empty";
		EXPECT_EQ(GConfig->Find(GGameIni), nullptr) << "removed from the cache once written";
		// Naming a branch limits the flush, and the removal from the cache, to that branch.
		EXPECT_NE(GConfig->Find(GEngineIni), nullptr);
	}

	TEST_F(ConfigCacheIniTest, EditsThatCouldNotBeReadBackAreIgnored)
	{
		WriteFile("Config/DefaultGame.ini", "[S]\nKey=Default\n");
		Boot();
		// Written to a file, these would be read as something else: +Key as an operator, ;Key as a
		// comment, [Key as a header, and A=B as key A with value B. The leading blank would be
		// trimmed and the line break would split the entry.
		const TCHAR* BadKeys[] = {TEXT(""), TEXT(" Key"), TEXT("+Key"), TEXT(";Key"), TEXT("[Key"), TEXT("A=B"), TEXT("Line\nBreak")};
		for (const TCHAR* Key : BadKeys)
		{
			GConfig->SetString(TEXT("S"), Key, TEXT("V"), GGameIni);
		}
		GConfig->SetString(TEXT(""), TEXT("Key"), TEXT("V"), GGameIni);
		GConfig->SetString(TEXT("Bad\nSection"), TEXT("Key"), TEXT("V"), GGameIni);
		// A control character and an over-long value are refused as well, since the reader skips
		// lines that contain them.
		GConfig->SetString(TEXT("S"), TEXT("Key"), TEXT("bell\a"), GGameIni);
		GConfig->SetString(TEXT("S"), TEXT("Key"), *FString::ChrN(70000, TEXT('x')), GGameIni);
		GConfig->SetString(TEXT("S"), TEXT("Key"), TEXT("V"), TEXT("NoSuchBranch"));
		GConfig->SetString(TEXT("S"), TEXT("Key"), TEXT("Default"), GGameIni); // the value it has: no edit

		// Reads the section back in full, so neither a stray key nor a changed value can hide.
		TArray<FString> Lines;
		EXPECT_TRUE(GConfig->GetSection(TEXT("S"), Lines, GGameIni));
		EXPECT_EQ(Utf8(Lines), std::vector<std::string>{"Key=Default"});
		TArray<FString> Sections;
		EXPECT_TRUE(GConfig->GetSectionNames(GGameIni, Sections));
		EXPECT_EQ(Utf8(Sections), std::vector<std::string>{"S"});
		// Neither the rejected edits nor the one that repeats the current value may mark the
		// branch as changed.
		EXPECT_FALSE(GConfig->Find(GGameIni)->Dirty);
	}

	TEST_F(ConfigCacheIniTest, EmptySectionIsClearedInTheSavedLayer)
	{
		WriteFile("Config/DefaultGame.ini", "[S]\nA=1\n+B=2\n+B=3\n");
		Boot();
		EXPECT_TRUE(GConfig->EmptySection(TEXT("S"), GGameIni));
		EXPECT_FALSE(GConfig->EmptySection(TEXT("Missing"), GGameIni));
		GConfig->Flush(false, GGameIni);
		// Both default keys are cleared by name. Leaving them out of the saved file would let
		// their defaults come back at the next boot.
		EXPECT_EQ(ReadFile("Saved/Config/Game.ini"), "[S]\n!A=ClearArray\n!B=ClearArray\n\n");

		Boot();
		TArray<FString> Lines;
		// The section is still there after the reboot, but without any lines.
		EXPECT_TRUE(GConfig->DoesSectionExist(TEXT("S"), GGameIni));
		EXPECT_TRUE(GConfig->GetSection(TEXT("S"), Lines, GGameIni));
		EXPECT_TRUE(Lines.IsEmpty());
	}

	struct FDefaultFileCase
	{
		const char* Name;
		std::string Before; // empty: no file yet
		std::string After;
	};

	TEST_F(ConfigCacheIniTest, UpdateDefaultConfigSectionRewritesOnlyThatSection)
	{
		// Puts a CR before each LF, so the input must not contain CRLF already.
		auto ToCrLf = [](const std::string& Text)
		{
			std::string Out;
			for (const char Char : Text)
			{
				Out += Char == '\n' ? "\r\n" : std::string(1, Char);
			}
			return Out;
		};
		// The text expected for Contents below. The second p gets the . operator, because + would
		// drop it as a duplicate on the next read.
		const std::string Body = "New=(X=1, Y=\"a\")\n+List=p\n+List=q\n.List=p\n";
		// Target holds an old comment and old entries, all of which must go. The comment after its
		// last entry belongs to the next section and must stay. The final [target] differs just in
		// case, so it counts as the same section and is removed entirely.
		const std::string Lf =
			"; Project settings\n[First]\nA=1\n\n[Target]\n; stale comment\nOld=1\n+List=x\n; introduces Last\n\n"
			"[Last]\nB=\"2\"\n[target]\nStale=1\n";
		const std::string LfAfter = "; Project settings\n[First]\nA=1\n\n[Target]\n" + Body + "; introduces Last\n\n[Last]\nB=\"2\"\n";
		// Besides the new entries, the rows fix the surroundings: line endings are kept, repeated
		// byte order marks shrink to one, a missing final line break is added, and an appended
		// section is set off by a blank line.
		const FDefaultFileCase Cases[] = {
			{"LF", Lf, LfAfter},
			{"CRLF with a byte order mark", "\xEF\xBB\xBF" + ToCrLf(Lf), "\xEF\xBB\xBF" + ToCrLf(LfAfter)},
			{"two byte order marks become one", "\xEF\xBB\xBF\xEF\xBB\xBF" + Lf, "\xEF\xBB\xBF" + LfAfter},
			{"three byte order marks before the header", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[Target]\nOld=1\n", "\xEF\xBB\xBF[Target]\n" + Body},
			{"CRLF file of one header", "[Target]\r\n", "[Target]\r\n" + ToCrLf(Body)},
			{"header as the last line", "[First]\nA=1\n[Target]", "[First]\nA=1\n[Target]\n" + Body},
			{"section appended", "[First]\nA=1", "[First]\nA=1\n\n[Target]\n" + Body},
			{"file created", "", "[Target]\n" + Body},
		};
		FConfigSection Contents;
		Contents.Add(TEXT("New"), TEXT("(X=1, Y=\"a\")"));
		// Adds three entries under one key, so both their order and the repeated p have to reach
		// the file.
		for (const TCHAR* Value : {TEXT("p"), TEXT("q"), TEXT("p")})
		{
			Contents.Add(TEXT("List"), Value);
		}

		for (const FDefaultFileCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// Drops the previous row's file, so the row with an empty Before really starts without
			// one.
			std::filesystem::remove(Root / "Config/DefaultGame.ini");
			if (!Case.Before.empty())
			{
				WriteFile("Config/DefaultGame.ini", Case.Before);
			}
			// Gives the saved layer a competing value for New, which would win over the default
			// file if the update left it in place.
			WriteFile("Saved/Config/Game.ini", "[Target]\nNew=UserOverride\n");
			Boot();
			ASSERT_TRUE(GConfig->UpdateDefaultConfigSection(TEXT("Target"), Contents, GGameIni));
			EXPECT_EQ(ReadFile("Config/DefaultGame.ini"), Case.After);
			// The section in memory must match at once, before any flush or reboot.
			EXPECT_TRUE(HasGameSection(TEXT("Target"), Contents));

			// Flush stores the loss of the override and Boot rereads both layers, so a leftover
			// UserOverride would show up here.
			GConfig->Flush(false, GGameIni);
			Boot();
			EXPECT_TRUE(HasGameSection(TEXT("Target"), Contents)) << "the saved override was dropped";
		}
	}

	TEST_F(ConfigCacheIniTest, UpdateDefaultConfigSectionRefusesUnwritableContents)
	{
		const std::string Before = "[Target]\nKey=1\n";
		WriteFile("Config/DefaultGame.ini", Before);
		Boot();
		FConfigSection BadKey;
		BadKey.Add(TEXT("Bad=Key"), TEXT("V"));
		FConfigSection BadValue;
		BadValue.Add(TEXT("Key"), TEXT("a\x01"));

		// Unwritable keys or values, an empty section name and an unknown branch must each give
		// false, and the comparison afterwards shows that the file was not touched.
		EXPECT_FALSE(GConfig->UpdateDefaultConfigSection(TEXT("Target"), BadKey, GGameIni));
		EXPECT_FALSE(GConfig->UpdateDefaultConfigSection(TEXT("Target"), BadValue, GGameIni));
		EXPECT_FALSE(GConfig->UpdateDefaultConfigSection(TEXT(""), FConfigSection(), GGameIni));
		EXPECT_FALSE(GConfig->UpdateDefaultConfigSection(TEXT("Target"), FConfigSection(), TEXT("NoSuchBranch")));
		EXPECT_EQ(ReadFile("Config/DefaultGame.ini"), Before);

		// A little-endian byte order mark followed by two-byte characters. The s suffix is needed
		// because every second byte of that text is zero.
		const std::string Utf16 = "\xFF\xFE[\0T\0]\0\n\0"s;
		WriteFile("Config/DefaultGame.ini", Utf16);
		// Loads the replaced file first, so the refusal is tested against the UTF-16 content.
		Boot();
		EXPECT_FALSE(GConfig->UpdateDefaultConfigSection(TEXT("Target"), FConfigSection(), GGameIni)) << "a byte-level edit would corrupt UTF-16";
		EXPECT_EQ(ReadFile("Config/DefaultGame.ini"), Utf16);
	}
}
