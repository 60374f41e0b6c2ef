/*
 * Pins down the behaviour of FString and the helpers around it: comparison, building, formatting,
 * searching, splitting, number parsing and UTF-8 conversion. Most tests walk a table of inputs and
 * expected results and print the input when a case fails. FString's == ignores case, so checks
 * where letter case matters use Equals, which is case-sensitive by default. Several tests fill the
 * output variables with a marker first, which shows whether a call wrote to them or left them
 * alone.
 */
#include "Containers/StringConv.h"
#include "Containers/StringFormatArg.h"
#include "Containers/UnrealString.h"
#include "CoreTestPrinters.h"
#include "HAL/PlatformCrt.h"
#include "Misc/CString.h"
#include "Misc/Char.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

TEST(StringTest, EqualityIgnoresCaseUnlessAsked)
{
	const FString Sword(TEXT("Sword"));
	EXPECT_TRUE(Sword == TEXT("SWORD"));
	EXPECT_TRUE(TEXT("sword") == Sword);
	EXPECT_TRUE(Sword == FString("sWoRd"));
	EXPECT_FALSE(Sword != FString(TEXT("sword")));
	EXPECT_FALSE(Sword.Equals(TEXT("sword")));
	EXPECT_TRUE(Sword.Equals(TEXT("sword"), ESearchCase::IgnoreCase));
	EXPECT_FALSE(Sword == TEXT("Swords"));
	// Null equals only an empty string, and the comparison must not dereference it.
	EXPECT_FALSE(Sword == nullptr);
	EXPECT_TRUE(FString() == nullptr);

	// By character code "B" (66) sorts before "a" (97), so this holds only because < ignores case.
	// Compare is case-sensitive unless told otherwise, hence the opposite signs below.
	EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("Banana")));
	EXPECT_FALSE(FString(TEXT("APPLE")) < FString(TEXT("apple")));
	EXPECT_LT(FString(TEXT("B")).Compare(TEXT("a")), 0);
	EXPECT_GT(FString(TEXT("B")).Compare(TEXT("a"), ESearchCase::IgnoreCase), 0);

	// Strings that compare equal must hash equally, or a hashed lookup with different casing would
	// miss its key.
	EXPECT_EQ(GetTypeHash(FString(TEXT("Sword"))), GetTypeHash(FString(TEXT("sWORD"))));
	EXPECT_NE(GetTypeHash(FString(TEXT("Sword"))), GetTypeHash(FString(TEXT("Shield"))));
}

TEST(StringTest, EmptyStringsNeverHandOutNull)
{
	// An empty string stores no characters, not even a terminator, yet dereferencing it still
	// gives a readable pointer to a zero.
	FString Empty;
	ASSERT_NE(*Empty, nullptr);
	EXPECT_EQ((*Empty)[0], 0);
	EXPECT_EQ(Empty.Len(), 0);
	EXPECT_TRUE(Empty.GetCharArray().IsEmpty());

	FString Text(TEXT("ab"));
	// Two letters plus the terminator; Len leaves the terminator out.
	EXPECT_EQ(Text.GetCharArray().Num(), 3);
	EXPECT_EQ(Text.GetCharArray().Last(), 0);
	Text.Empty();
	EXPECT_NE(*Text, nullptr);
	EXPECT_TRUE(FString(static_cast<const TCHAR*>(nullptr)).IsEmpty());
}

TEST(StringTest, AppendingAndConcatenation)
{
	FString Path(TEXT("Saved"));
	Path += TEXT("/Logs");
	Path += u'/';
	Path.Append(FString(TEXT("Game")));
	// Only the first 8 characters, "Game.log", are taken, so the count wins over the terminator.
	Path.AppendChars(TEXT("Game.logXYZ"), 8);
	EXPECT_EQ(Path, FString(TEXT("Saved/Logs/GameGame.log")));

	FString Self(TEXT("ab"));
	// The source is the string's own buffer, which may move when it grows. "ab" becomes "abab",
	// and appending its first two characters gives "ababab".
	Self += Self;
	Self.Append(*Self, 2);
	EXPECT_EQ(Self, FString(TEXT("ababab")));

	EXPECT_EQ(FString(TEXT("a")) + TEXT("b") + FString(TEXT("c")) + u'd', FString(TEXT("abcd")));
	EXPECT_EQ(TEXT("x") + FString(TEXT("y")), FString(TEXT("xy")));
	// The / operator adds one separator, none if the left side already ends in one, and none after
	// an empty left side.
	EXPECT_EQ(FString(TEXT("Saved")) / TEXT("Config"), FString(TEXT("Saved/Config")));
	EXPECT_EQ(FString(TEXT("Saved/")) / TEXT("Config"), FString(TEXT("Saved/Config")));
	EXPECT_EQ(FString() / TEXT("Config"), FString(TEXT("Config")));
}

TEST(StringTest, PrintfFormats)
{
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	// Rows worth tracing: %ld prints a full 64-bit value; "%.0f" of 2.5 gives 2 and "%.*f" of 0.25
	// at one digit gives 0.2, since exact ties round to even; 2.345f is stored slightly above
	// 2.345 and so gives 2.35. A star takes its width or precision from the arguments, ahead of
	// the value. Conversions follow the argument's real type, so 2.9 under %d becomes 2 and 3
	// under %f becomes 3.000000.
	const FCase Cases[] = {
		{FString::Printf(TEXT("%s=%d"), TEXT("Health"), 100), TEXT("Health=100")},
		{FString::Printf(TEXT("%i|%u|%ld|%lld|%llu"), -5, 7u, 123456789012LL, -9000000000LL, 18000000000000000000ULL),
			TEXT("-5|7|123456789012|-9000000000|18000000000000000000")},
		{FString::Printf(TEXT("%x %X %08x"), 255, 255, 0xBEEF), TEXT("ff FF 0000beef")},
		{FString::Printf(TEXT("%x"), -1), TEXT("ffffffff")},
		{FString::Printf(TEXT("%c%c"), u'O', TCHAR('K')), TEXT("OK")},
		{FString::Printf(TEXT("%f|%.2f|%.0f"), 1.5, 2.345f, 2.5), TEXT("1.500000|2.35|2")},
		{FString::Printf(TEXT("%e|%g|%g"), 12345.678, 0.0001, 1e20), TEXT("1.234568e+04|0.0001|1e+20")},
		{FString::Printf(TEXT("[%5d][%-5d][%05d][%+d]"), 42, 42, 42, 42), TEXT("[   42][42   ][00042][+42]")},
		{FString::Printf(TEXT("[%6s][%-6s][%.2s]"), TEXT("ab"), TEXT("ab"), TEXT("abcdef")), TEXT("[    ab][ab    ][ab]")},
		{FString::Printf(TEXT("[%*d][%.*f]"), 4, 7, 1, 0.25), TEXT("[   7][0.2]")},
		{FString::Printf(TEXT("100%%")), TEXT("100%")},
		{FString::Printf(TEXT("%s"), static_cast<const TCHAR*>(nullptr)), TEXT("(null)")},
		// Mismatches and missing arguments have defined results.
		{FString::Printf(TEXT("%d %s"), 2.9), TEXT("2 ")},
		{FString::Printf(TEXT("%f"), 3), TEXT("3.000000")},
		{FString::Printf(TEXT("%q %")), TEXT("%q %")},
		{FString::Printf(TEXT("%s"), "utf8"), TEXT("utf8")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual, FString(Case.Expected));
		// The check above ignores case and would accept "FF" for "ff"; this one does not.
		EXPECT_TRUE(Case.Actual.Equals(Case.Expected, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Case.Actual);
	}
	// An absurd width is bounded instead of allocating gigabytes.
	EXPECT_LE(FString::Printf(TEXT("%999999999d"), 1).Len(), 5000);
}

TEST(StringTest, FindHonoursCaseDirectionAndStart)
{
	// Ignoring case, "abc" occurs at 0, 3 and 6; with case, "ABC" occurs only at 3.
	const FString Text(TEXT("abcABCabc"));
	EXPECT_EQ(Text.Find(TEXT("ABC")), 0);
	EXPECT_EQ(Text.Find(TEXT("ABC"), ESearchCase::CaseSensitive), 3);
	EXPECT_EQ(Text.Find(TEXT("abc"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 6);
	EXPECT_EQ(Text.Find(TEXT("abc"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 1), 3);
	// From the end, the match must end at or before the start position.
	EXPECT_EQ(Text.Find(TEXT("abc"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 8), 3);
	// A start position beyond either end finds nothing instead of being clamped.
	EXPECT_EQ(Text.Find(TEXT("abc"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 100), INDEX_NONE);
	EXPECT_EQ(Text.Find(TEXT("abc"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, -4), INDEX_NONE);
	EXPECT_EQ(Text.Find(TEXT("x")), INDEX_NONE);
	EXPECT_EQ(Text.Find(static_cast<const TCHAR*>(nullptr)), INDEX_NONE);
	// The match straddles two groups: "cAB" at index 2.
	EXPECT_TRUE(Text.Contains(TEXT("CAB")));
	EXPECT_FALSE(Text.Contains(TEXT("CAB"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.StartsWith(TEXT("ABCa")));
	EXPECT_FALSE(Text.StartsWith(TEXT("ABC"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.EndsWith(TEXT("BC")));
	// The suffix is longer than the string, so a check that subtracts lengths must not step in
	// front of the text.
	EXPECT_FALSE(FString(TEXT("c")).EndsWith(TEXT("abc")));
	int32 Index = 0;
	// Matches by exact case: the last "a" of either case is at 6, the last capital at 3.
	EXPECT_TRUE(Text.FindLastChar(u'A', Index));
	EXPECT_EQ(Index, 3);
}

TEST(StringTest, SubstringsClampToTheString)
{
	const FString Text(TEXT("Hello"));
	EXPECT_EQ(Text.Left(2), FString(TEXT("He")));
	EXPECT_EQ(Text.Left(10), Text);
	// Negative counts give an empty string and oversized ones the whole string.
	EXPECT_EQ(Text.Left(-1), FString());
	EXPECT_EQ(Text.Right(3), FString(TEXT("llo")));
	EXPECT_EQ(Text.Right(-3), FString());
	EXPECT_EQ(Text.Mid(1, 3), FString(TEXT("ell")));
	// The requested range runs from -2 up to 2 and is cut to the string, which leaves 2
	// characters, not 4.
	EXPECT_EQ(Text.Mid(-2, 4), FString(TEXT("He")));
	// Adding the start to this count would overflow int32, so the count has to be limited first.
	EXPECT_EQ(Text.Mid(4, MAX_int32), FString(TEXT("o")));
	EXPECT_EQ(Text.Mid(9), FString());
	EXPECT_EQ(Text.LeftChop(2), FString(TEXT("Hel")));
	EXPECT_EQ(Text.LeftChop(9), FString());
	EXPECT_EQ(Text.RightChop(2), FString(TEXT("llo")));
	FString Inline(Text);
	Inline.MidInline(1, 2);
	EXPECT_EQ(Inline, FString(TEXT("el")));
}

TEST(StringTest, SplitEdgeCases)
{
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Separator;
		ESearchDir::Type Dir;
		bool bFound;
		const TCHAR* Left;
		const TCHAR* Right;
	};
	// Only the first separator in the search direction splits: "a=b=c" gives "a" and "b=c" from
	// the start, "a=b" and "c" from the end. Without a separator the outputs keep their old
	// contents.
	const FCase Cases[] = {
		{TEXT("Key=Value"), TEXT("="), ESearchDir::FromStart, true, TEXT("Key"), TEXT("Value")},
		{TEXT("a=b=c"), TEXT("="), ESearchDir::FromStart, true, TEXT("a"), TEXT("b=c")},
		{TEXT("a=b=c"), TEXT("="), ESearchDir::FromEnd, true, TEXT("a=b"), TEXT("c")},
		{TEXT("=x"), TEXT("="), ESearchDir::FromStart, true, TEXT(""), TEXT("x")},
		{TEXT("x="), TEXT("="), ESearchDir::FromStart, true, TEXT("x"), TEXT("")},
		{TEXT("a::b"), TEXT("::"), ESearchDir::FromStart, true, TEXT("a"), TEXT("b")},
		{TEXT("aXb"), TEXT("x"), ESearchDir::FromStart, true, TEXT("a"), TEXT("b")},
		{TEXT("none"), TEXT("="), ESearchDir::FromStart, false, TEXT("keep"), TEXT("keep")},
		{TEXT(""), TEXT("="), ESearchDir::FromStart, false, TEXT("keep"), TEXT("keep")},
	};
	for (const FCase& Case : Cases)
	{
		FString Left(TEXT("keep"));
		FString Right(TEXT("keep"));
		EXPECT_EQ(FString(Case.Text).Split(Case.Separator, &Left, &Right, ESearchCase::IgnoreCase, Case.Dir), Case.bFound) << TCHAR_TO_UTF8(Case.Text);
		EXPECT_EQ(Left, FString(Case.Left)) << TCHAR_TO_UTF8(Case.Text);
		EXPECT_EQ(Right, FString(Case.Right)) << TCHAR_TO_UTF8(Case.Text);
	}
	// The output is the string being split, so the result must be complete before the source is
	// overwritten. A null output skips that half.
	FString Self(TEXT("head,tail"));
	EXPECT_TRUE(Self.Split(TEXT(","), &Self, nullptr));
	EXPECT_EQ(Self, FString(TEXT("head")));
	EXPECT_FALSE(FString(TEXT("aXb")).Split(TEXT("x"), nullptr, nullptr, ESearchCase::CaseSensitive));
}

TEST(StringTest, ParseIntoArrayEdgeCases)
{
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Delim;
		bool bCullEmpty;
		TArray<FString> Expected;
	};
	// Delimiters match by exact case, so "aXbxc" splits only at the small x. Scanning runs left to
	// right: the three dashes in "a--b---c" use up two and leave "-c". An empty delimiter returns
	// the text whole, and empty text gives no entries even when empty parts are kept.
	const FCase Cases[] = {
		{TEXT("a,b,c"), TEXT(","), true, {TEXT("a"), TEXT("b"), TEXT("c")}},
		{TEXT(",a,,b,"), TEXT(","), true, {TEXT("a"), TEXT("b")}},
		{TEXT(",a,,b,"), TEXT(","), false, {TEXT(""), TEXT("a"), TEXT(""), TEXT("b"), TEXT("")}},
		{TEXT("a, b"), TEXT(","), true, {TEXT("a"), TEXT(" b")}},
		{TEXT("a--b---c"), TEXT("--"), true, {TEXT("a"), TEXT("b"), TEXT("-c")}},
		{TEXT("abc"), TEXT(""), true, {TEXT("abc")}},
		{TEXT(""), TEXT(","), false, {}},
		{TEXT(",,,"), TEXT(","), true, {}},
		{TEXT("aXbxc"), TEXT("x"), true, {TEXT("aXb"), TEXT("c")}},
	};
	for (const FCase& Case : Cases)
	{
		// The old entry must vanish, including in the cases that expect no parts.
		TArray<FString> Parts{TEXT("stale")};
		EXPECT_EQ(FString(Case.Text).ParseIntoArray(Parts, Case.Delim, Case.bCullEmpty), Case.Expected.Num()) << TCHAR_TO_UTF8(Case.Text);
		EXPECT_EQ(Parts, Case.Expected) << TCHAR_TO_UTF8(Case.Text);
	}

	TArray<FString> Lines;
	// A CR LF pair, a lone LF and a lone CR all end a line, and blank lines are dropped.
	FString(TEXT("one\r\ntwo\n\nthree\r")).ParseIntoArrayLines(Lines);
	EXPECT_EQ(Lines, (TArray<FString>{TEXT("one"), TEXT("two"), TEXT("three")}));
	TArray<FString> Words;
	// The extra delimiter is used alongside whitespace, and runs of either leave no empty words.
	FString(TEXT("  move \t jump;crouch ")).ParseIntoArrayWS(Words, TEXT(";"));
	EXPECT_EQ(Words, (TArray<FString>{TEXT("move"), TEXT("jump"), TEXT("crouch")}));
}

TEST(StringTest, TrimsAndCaseTransforms)
{
	// Only the ends are trimmed; the space between "a" and "b" stays.
	EXPECT_EQ(FString(TEXT(" \t a b \r\n")).TrimStartAndEnd(), FString(TEXT("a b")));
	EXPECT_EQ(FString(TEXT("  a ")).TrimStart(), FString(TEXT("a ")));
	EXPECT_EQ(FString(TEXT("  a ")).TrimEnd(), FString(TEXT("  a")));
	EXPECT_EQ(FString(TEXT("   ")).TrimStartAndEnd(), FString());

	struct FQuoteCase
	{
		const TCHAR* Text;
		const TCHAR* Expected;
		bool bRemoved;
	};
	// A quote is removed from either end on its own, without needing a partner. A single quote
	// character is both first and last, and must be taken off only once.
	const FQuoteCase QuoteCases[] = {
		{TEXT("\"quoted\""), TEXT("quoted"), true},
		{TEXT("\"open"), TEXT("open"), true},
		{TEXT("close\""), TEXT("close"), true},
		{TEXT("\""), TEXT(""), true},
		{TEXT("plain"), TEXT("plain"), false},
		{TEXT(""), TEXT(""), false},
	};
	for (const FQuoteCase& Case : QuoteCases)
	{
		// Starting from the opposite value makes the check fail if the flag is not written.
		bool bRemoved = !Case.bRemoved;
		EXPECT_TRUE(FString(Case.Text).TrimQuotes(&bRemoved).Equals(Case.Expected)) << TCHAR_TO_UTF8(Case.Text);
		EXPECT_EQ(bRemoved, Case.bRemoved) << TCHAR_TO_UTF8(Case.Text);
	}

	EXPECT_TRUE(FString(TEXT("MiXeD 1 \u00e9")).ToUpper().Equals(TEXT("MIXED 1 \u00c9")));
	EXPECT_TRUE(FString(TEXT("MiXeD 1 \u00c9")).ToLower().Equals(TEXT("mixed 1 \u00e9")));
	EXPECT_TRUE(FString(TEXT("abc")).Reverse().Equals(TEXT("cba")));
}

TEST(StringTest, ReplaceCountsAndHandlesOverlap)
{
	FString Text(TEXT("aaa-AAA"));
	// Matches do not overlap: in "aaa" the first two letters become "b" and the search resumes at
	// the third, giving "ba". The capital half gives "bA", so the count is 2.
	EXPECT_EQ(Text.ReplaceInline(TEXT("aa"), TEXT("b")), 2);
	EXPECT_TRUE(Text.Equals(TEXT("ba-bA")));
	EXPECT_TRUE(FString(TEXT("aXa")).Replace(TEXT("x"), TEXT("yy"), ESearchCase::CaseSensitive).Equals(TEXT("aXa")));
	EXPECT_TRUE(FString(TEXT("a.b.c")).Replace(TEXT("."), TEXT("")).Equals(TEXT("abc")));
	// An empty search text matches nothing, so the string comes back unchanged.
	EXPECT_TRUE(FString(TEXT("abc")).Replace(TEXT(""), TEXT("x")).Equals(TEXT("abc")));
	// The replacement contains the search text; scanning has to continue after the inserted part
	// or it would not end.
	EXPECT_TRUE(FString(TEXT("ab")).Replace(TEXT("ab"), TEXT("abab")).Equals(TEXT("abab")));
}

TEST(StringTest, NumbersToAndFromText)
{
	struct FNumericCase
	{
		const TCHAR* Text;
		bool bNumeric;
	};
	// The rule is an optional sign, then digits with at most one dot. A bare sign or dot passes
	// too, so true does not promise that there is a digit to read.
	const FNumericCase NumericCases[] = {
		{TEXT("42"), true}, {TEXT("-4.5"), true}, {TEXT("+.5"), true}, {TEXT("1."), true},
		{TEXT("-"), true}, {TEXT("."), true}, {TEXT("+"), true},
		{TEXT(""), false}, {TEXT("1.2.3"), false}, {TEXT("--1"), false},
		{TEXT("1e5"), false}, {TEXT(" 1"), false}, {TEXT("12a"), false},
	};
	for (const FNumericCase& Case : NumericCases)
	{
		EXPECT_EQ(FString(Case.Text).IsNumeric(), Case.bNumeric) << TCHAR_TO_UTF8(Case.Text);
	}

	// Leading blanks are skipped and reading stops at the first character that does not fit;
	// values out of range stick at the int32 limits.
	EXPECT_EQ(FCString::Atoi(TEXT("  -12abc")), -12);
	EXPECT_EQ(FCString::Atoi(TEXT("junk")), 0);
	EXPECT_EQ(FCString::Atoi(TEXT("99999999999")), MAX_int32);
	EXPECT_EQ(FCString::Atoi(TEXT("-99999999999")), MIN_int32);
	EXPECT_EQ(FCString::Atoi64(TEXT("9000000000")), 9000000000LL);
	EXPECT_FLOAT_EQ(FCString::Atof(TEXT("2.5x")), 2.5f);
	// 1e300 fits a double but not a float, so it becomes infinity.
	EXPECT_TRUE(std::isinf(FCString::Atof(TEXT("1e300"))));
	EXPECT_DOUBLE_EQ(FCString::Atod(TEXT("-0.125")), -0.125);
	TCHAR* End = nullptr;
	const TCHAR* Hex = TEXT("ff zz");
	EXPECT_EQ(FCString::Strtoi(Hex, &End, 16), 255);
	// The end pointer stops at the space, just behind the two hex digits.
	EXPECT_EQ(End, Hex + 2);
	// Bases above 36 have no digits to use, so 99 yields 0.
	EXPECT_EQ(FCString::Strtoi(Hex, &End, 99), 0);
	EXPECT_TRUE(FCString::ToBool(TEXT("Yes")));
	EXPECT_TRUE(FCString::ToBool(TEXT("2")));
	EXPECT_FALSE(FCString::ToBool(TEXT("off")));

	EXPECT_EQ(FString::FromInt(-7), FString(TEXT("-7")));
	struct FFloatCase
	{
		double Value;
		int32 MinDigits;
		const TCHAR* Expected;
	};
	// MinDigits is a lower bound on decimals, not a fixed count: 0.25 keeps both, 1.5 is padded to
	// "1.500", and 2.0 with 0 loses the point. The 0.1f row widens to a double slightly above 0.1
	// and must still print as "0.1".
	const FFloatCase FloatCases[] = {
		{1.0, 1, TEXT("1.0")}, {0.25, 1, TEXT("0.25")}, {-3.5, 1, TEXT("-3.5")}, {2.0, 0, TEXT("2")},
		{0.1f, 1, TEXT("0.1")}, {1.5, 3, TEXT("1.500")}, {NAN, 1, TEXT("NaN")}, {-INFINITY, 1, TEXT("-Inf")},
	};
	for (const FFloatCase& Case : FloatCases)
	{
		EXPECT_TRUE(FString::SanitizeFloat(Case.Value, Case.MinDigits).Equals(Case.Expected)) << Case.Value;
	}
}

TEST(StringTest, WideStringIntegerReadingStopsAtTheFirstNonDigitAndSaturates)
{
	struct FCase
	{
		const TCHAR* Text;
		int32 Expected;
	};
	// The rows around 2147483647 test the exact limits; the 23-digit ones would overflow even a
	// 64-bit total if it were not capped while reading.
	const FCase Cases[] = {
		{TEXT("42"), 42}, {TEXT(" \t-12abc"), -12}, {TEXT("+7"), 7}, {TEXT("12.7"), 12}, {TEXT("-"), 0}, {TEXT(""), 0},
		{TEXT("abc"), 0}, {TEXT("2147483647"), MAX_int32}, {TEXT("2147483648"), MAX_int32}, {TEXT("-2147483649"), MIN_int32},
		{TEXT("99999999999999999999999"), MAX_int32}, {TEXT("-99999999999999999999999"), MIN_int32},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Text));
		EXPECT_EQ(_wtoi(Case.Text), Case.Expected);
	}
	EXPECT_EQ(_wtoi(nullptr), 0);
}

TEST(StringTest, FormatPlacesOrderedArguments)
{
	const FString Parts[] = {TEXT("1"), TEXT("2"), TEXT("2000")};
	// Indices refer to the argument list, not to Parts: {0} is Parts[2], "2000".
	EXPECT_EQ(FString::Format(TEXT("{0}.{1}.{2}.0.0.0"), {Parts[2], Parts[1], Parts[0]}), FString(TEXT("2000.2.1.0.0.0")));
	// One argument may appear several times, and text and numbers can be mixed.
	EXPECT_EQ(FString::Format(TEXT("{1}{0}{1}"), {TEXT("a"), 7}), FString(TEXT("7a7")));
	// An index without an argument, or no index at all, is left as written; a backtick escapes a brace.
	EXPECT_EQ(FString::Format(TEXT("{0} {3} {x} {"), {TEXT("a")}), FString(TEXT("a {3} {x} {")));
	EXPECT_EQ(FString::Format(TEXT("`{0`}"), {TEXT("a")}), FString(TEXT("{0}")));
	EXPECT_EQ(FString::Format(TEXT("{0}"), {}), FString(TEXT("{0}")));
}

TEST(StringTest, LexConversions)
{
	EXPECT_EQ(LexToString(true), FString(TEXT("true")));
	EXPECT_EQ(LexToString(-12), FString(TEXT("-12")));
	EXPECT_EQ(LexToString(uint64(18000000000000000000ULL)), FString(TEXT("18000000000000000000")));
	EXPECT_EQ(LexToString(1.5f), FString(TEXT("1.500000")));

	// LexFromString takes the leading digits and ignores the rest; LexTryParseString below rejects
	// the same text.
	int32 Lenient = 0;
	LexFromString(Lenient, TEXT("12abc"));
	EXPECT_EQ(Lenient, 12);

	struct FIntCase
	{
		const TCHAR* Text;
		bool bParses;
		int32 Value;
	};
	// The whole text must be a number in range, so blanks on either side, a fraction or trailing
	// letters all fail. The lowest int32 has no positive counterpart, which catches code that
	// parses first and negates afterwards.
	const FIntCase IntCases[] = {
		{TEXT("12"), true, 12}, {TEXT("-2147483648"), true, MIN_int32}, {TEXT("+7"), true, 7},
		{TEXT("2147483648"), false, 0}, {TEXT("12abc"), false, 0}, {TEXT(" 12"), false, 0}, {TEXT("12 "), false, 0},
		{TEXT("1.5"), false, 0}, {TEXT(""), false, 0}, {TEXT("-"), false, 0}, {TEXT("99999999999999999999999"), false, 0},
	};
	for (const FIntCase& Case : IntCases)
	{
		int32 Value = 0;
		EXPECT_EQ(LexTryParseString(Value, Case.Text), Case.bParses) << TCHAR_TO_UTF8(Case.Text);
		EXPECT_EQ(Value, Case.Value) << TCHAR_TO_UTF8(Case.Text);
	}
	// The range check uses the target type: 256 and -1 are valid integers but do not fit 0 to 255.
	// The 1 surviving shows that failure leaves the output alone.
	uint8 Byte = 1;
	EXPECT_FALSE(LexTryParseString(Byte, TEXT("256")));
	EXPECT_FALSE(LexTryParseString(Byte, TEXT("-1")));
	EXPECT_EQ(Byte, 1);

	float Float = 0.f;
	EXPECT_TRUE(LexTryParseString(Float, TEXT("-2.5e1")));
	EXPECT_FLOAT_EQ(Float, -25.f);
	// The largest float is about 3.4e38, so this is rejected instead of turning into infinity as
	// with Atof. Words, hex and a type suffix are refused too.
	EXPECT_FALSE(LexTryParseString(Float, TEXT("1e39")));
	EXPECT_FALSE(LexTryParseString(Float, TEXT("inf")));
	EXPECT_FALSE(LexTryParseString(Float, TEXT("0x10")));
	EXPECT_FALSE(LexTryParseString(Float, TEXT("1.0f")));

	bool bValue = false;
	// Each success flips the value, so neither check can pass on what was there before.
	EXPECT_TRUE(LexTryParseString(bValue, TEXT("ON")));
	EXPECT_TRUE(bValue);
	EXPECT_TRUE(LexTryParseString(bValue, TEXT("0")));
	EXPECT_FALSE(bValue);
	EXPECT_FALSE(LexTryParseString(bValue, TEXT("maybe")));
}

TEST(StringTest, Utf8ConversionRoundTripsAndReplacesMalformedInput)
{
	// One character for each UTF-8 length, from one byte to four; the emoji takes two TCHARs.
	const FString Mixed(TEXT("a\u00e9\u20ac\U0001F600"));
	EXPECT_STREQ(TCHAR_TO_UTF8(*Mixed), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
	EXPECT_TRUE(FString(UTF8_TO_TCHAR("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")).Equals(Mixed));
	EXPECT_TRUE(FString("caf\xC3\xA9").Equals(TEXT("caf\u00e9")));

	struct FCase
	{
		const char* Utf8;
		const TCHAR* Expected;
	};
	// Each broken sequence yields one replacement character, not one per byte: the three surrogate
	// bytes give a single U+FFFD. A valid byte that cuts a sequence short is kept, as the "b"
	// shows.
	const FCase Cases[] = {
		{"\xFF" "a", TEXT("\uFFFDa")},          // invalid lead byte
		{"\xC3", TEXT("\uFFFD")},               // truncated sequence
		{"\xC0\xAF", TEXT("\uFFFD")},           // overlong
		{"\xED\xA0\x80", TEXT("\uFFFD")},       // encoded surrogate
		{"\xE2\x82" "b", TEXT("\uFFFDb")},      // cut short by a plain byte
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(FString(UTF8_TO_TCHAR(Case.Utf8)).Equals(Case.Expected)) << Case.Utf8;
	}
	// A high surrogate without its partner has no UTF-8 form, so it is written as U+FFFD, the
	// bytes EF BF BD.
	const TCHAR LoneSurrogate[] = {u'x', 0xD800, 0};
	EXPECT_STREQ(TCHAR_TO_UTF8(LoneSurrogate), "x\xEF\xBF\xBD");
}

TEST(StringTest, JoinChrAndCharClasses)
{
	EXPECT_EQ(FString::Join(TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c")}, TEXT(", ")), FString(TEXT("a, b, c")));
	EXPECT_EQ(FString::Join(TArray<FString>(), TEXT(",")), FString());
	EXPECT_EQ(FString::ChrN(3, u'-'), FString(TEXT("---")));
	// A negative count gives an empty string instead of being used as a length.
	EXPECT_EQ(FString::ChrN(-1, u'-'), FString());
	EXPECT_EQ(FString::Chr(u'Z'), FString(TEXT("Z")));

	EXPECT_TRUE(FChar::IsWhitespace(u'\t'));
	// The no-break space counts as whitespace, not just the ASCII blanks.
	EXPECT_TRUE(FChar::IsWhitespace(0x00A0));
	EXPECT_FALSE(FChar::IsWhitespace(u'_'));
	EXPECT_TRUE(FChar::IsHexDigit(u'F'));
	EXPECT_FALSE(FChar::IsHexDigit(u'g'));
	EXPECT_TRUE(FChar::IsAlnum(u'7'));
	// The capital of this letter lies outside Latin-1 (U+0178), and ToUpper leaves the letter as
	// it is.
	EXPECT_EQ(FChar::ToUpper(u'\u00ff'), u'\u00ff');
	// The result is the difference of the first unequal characters after lowering both, here -1.
	EXPECT_EQ(FCString::Stricmp(TEXT("ABC"), TEXT("abd")), u'c' - u'd');
	EXPECT_EQ(FCString::Strnicmp(TEXT("ABCx"), TEXT("abcy"), 3), 0);
	const TCHAR* Hello = TEXT("hello");
	EXPECT_EQ(FCString::Strstr(Hello, TEXT("ll")), Hello + 2);
	EXPECT_EQ(FCString::Stristr(Hello, TEXT("LO")), Hello + 3);
	// An empty search text is found at the very start; a missing one gives null.
	EXPECT_EQ(FCString::Strstr(Hello, TEXT("")), Hello);
	EXPECT_EQ(FCString::Strstr(Hello, TEXT("xyz")), nullptr);
}
