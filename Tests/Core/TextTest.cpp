/*
 * Pins down what an FText remembers about its origin, and how texts compare, trim, format and
 * print numbers. Origin shows up as flags and, for localizable literals, as a namespace and key
 * that FTextInspector reads back. LOCTEXT literals take their namespace from the define below, so
 * the export test depends on its exact value. Formatting and number output are checked through
 * tables of input and expected text, compared as plain strings.
 */
#include "CoreTestPrinters.h"
#include "Internationalization/Text.h"
#include "Internationalization/TextInspector.h"

#include <gtest/gtest.h>

#include <cmath>

// LOCTEXT picks this name up where it is used, so it must stay defined until the last literal and
// is undefined at the end of the file.
#define LOCTEXT_NAMESPACE "CombatHud"

TEST(TextTest, OriginDecidesTheFlags)
{
	const FText FromString = FText::FromString(TEXT("Player"));
	EXPECT_TRUE(FromString.IsCultureInvariant());
	EXPECT_TRUE(FromString.IsInitializedFromString());
	EXPECT_FALSE(FromString.ShouldGatherForLocalization());

	const FText Literal = LOCTEXT("AttackLabel", "Attack");
	EXPECT_FALSE(Literal.IsInitializedFromString());
	EXPECT_FALSE(Literal.IsCultureInvariant());
	EXPECT_TRUE(Literal.ShouldGatherForLocalization());
	EXPECT_EQ(Literal.ToString(), FString(TEXT("Attack")));

	const FText Invariant = INVTEXT("42");
	EXPECT_TRUE(Invariant.IsCultureInvariant());
	// Being culture invariant and being made from a string are separate flags: INVTEXT sets the
	// first without the second, while FromString sets both.
	EXPECT_FALSE(Invariant.IsInitializedFromString());
	EXPECT_TRUE(FText::AsCultureInvariant(Literal).IsCultureInvariant());

	EXPECT_TRUE(FText::FromName(FName(TEXT("Boss_2"))).ToString().Equals(TEXT("Boss_2")));
}

TEST(TextTest, LiteralsKeepNamespaceAndKeyForExport)
{
	const FText Literal = LOCTEXT("AttackLabel", "Attack");
	// A fatal check, because the next line calls GetValue, which needs the optional to be set.
	ASSERT_TRUE(FTextInspector::GetNamespace(Literal).IsSet());
	EXPECT_TRUE(FTextInspector::GetNamespace(Literal).GetValue().Equals(TEXT("CombatHud")));
	EXPECT_TRUE(FTextInspector::GetKey(Literal).GetValue().Equals(TEXT("AttackLabel")));

	const FText Quit = NSLOCTEXT("Menu", "Quit", "Quit Game");
	EXPECT_TRUE(FTextInspector::GetNamespace(Quit).GetValue().Equals(TEXT("Menu")));
	EXPECT_TRUE(FTextInspector::GetDisplayString(Quit).Equals(TEXT("Quit Game")));
	EXPECT_TRUE(Quit.ShouldGatherForLocalization());

	const FText FromString = FText::FromString(TEXT("x"));
	EXPECT_FALSE(FTextInspector::GetNamespace(FromString).IsSet());
	EXPECT_FALSE(FTextInspector::GetKey(FromString).IsSet());
	// Comparing the whole flag word also proves that no further flag is set.
	EXPECT_EQ(FTextInspector::GetFlags(FromString), uint32(ETextFlag::CultureInvariant | ETextFlag::InitializedFromString));
	// Formatting makes a new text that is not itself a gatherable literal.
	EXPECT_FALSE(FTextInspector::GetKey(FText::Format(Literal, FText::GetEmpty())).IsSet());
}

TEST(TextTest, EmptinessAndComparison)
{
	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	// Default construction and GetEmpty must give the same identity, not just equally empty
	// strings.
	EXPECT_TRUE(FText().IdenticalTo(FText::GetEmpty()));
	EXPECT_TRUE(FText::FromString(TEXT(" \t\n")).IsEmptyOrWhitespace());
	EXPECT_FALSE(FText::FromString(TEXT(" x ")).IsEmptyOrWhitespace());

	const FText A = FText::FromString(TEXT("Hello"));
	const FText Copy = A;
	const FText Same = FText::FromString(TEXT("Hello"));
	const FText Shouted = FText::FromString(TEXT("HELLO"));
	EXPECT_TRUE(A.IdenticalTo(Copy));
	// IdenticalTo is about identity: a copy passes, but a second text built from the same letters
	// does not. EqualTo compares the contents and so accepts it.
	EXPECT_FALSE(A.IdenticalTo(Same));
	EXPECT_TRUE(A.EqualTo(Same));
	EXPECT_FALSE(A.EqualTo(Shouted));
	EXPECT_TRUE(A.EqualToCaseIgnored(Shouted));
}

TEST(TextTest, TrimPrecedingAndTrailingKeepTheInside)
{
	// The no-break space after the 2 counts as whitespace, so trimming the end removes it together
	// with the space and newline. The plain space between 4 and 2 has text on both sides and must
	// survive.
	const FText Padded = FText::FromString(TEXT(" \t 4 2\u00A0 \n"));
	EXPECT_EQ(FText::TrimPreceding(Padded).ToString(), FString(TEXT("4 2\u00A0 \n")));
	EXPECT_EQ(FText::TrimTrailing(Padded).ToString(), FString(TEXT(" \t 4 2")));
	EXPECT_EQ(FText::TrimTrailing(FText::TrimPreceding(Padded)).ToString(), FString(TEXT("4 2")));
	EXPECT_TRUE(FText::TrimPreceding(FText::FromString(TEXT("   "))).IsEmpty());
	EXPECT_TRUE(FText::TrimTrailing(FText::GetEmpty()).IsEmpty());
	// Trimming builds a new text, yet the invariance of the source carries over.
	EXPECT_TRUE(FText::TrimPreceding(Padded).IsCultureInvariant());
}

TEST(TextTest, FormatOrderedAndNamedArguments)
{
	// The integer argument is formatted as a number, so 1250 gains its group separator, while the
	// string arguments go in unchanged.
	EXPECT_EQ(FText::Format(LOCTEXT("Damage", "{0} hits {1} for {2}"), FText::FromString(TEXT("Knight")), FText::FromString(TEXT("Orc")), 1250).ToString(),
		FString(TEXT("Knight hits Orc for 1,250")));

	FFormatNamedArguments Args;
	Args.Add(TEXT("Name"), FText::FromString(TEXT("Mira")));
	Args.Add(TEXT("Level"), 7);
	EXPECT_EQ(FText::Format(LOCTEXT("Greeting", "{Name} reached level {Level}!"), Args).ToString(), FString(TEXT("Mira reached level 7!")));
	EXPECT_EQ(FText::FormatNamed(LOCTEXT("Score", "{Score} pts"), TEXT("Score"), 3.5f).ToString(), FString(TEXT("3.5 pts")));

	struct FCase
	{
		const TCHAR* Pattern;
		const TCHAR* Expected;
	};
	// Two arguments, A and B, go into each pattern. A placeholder that names no argument, such as
	// {5} or {Missing}, stays in the output as written, and so does a malformed one such as {-1},
	// { 0} or an unclosed brace. A backtick escapes a following brace or backtick, so "`{0`}"
	// prints {0} and "``{0}" prints one backtick and then A.
	const FCase Cases[] = {
		{TEXT("{0}{0}"), TEXT("AA")},
		{TEXT("{1} and {5}"), TEXT("B and {5}")},
		{TEXT("{Missing}"), TEXT("{Missing}")},
		{TEXT("`{0`} = {0}"), TEXT("{0} = A")},
		{TEXT("``{0}"), TEXT("`A")},
		{TEXT("open {0"), TEXT("open {0")},
		{TEXT("{-1}{ 0}"), TEXT("{-1}{ 0}")},
		{TEXT(""), TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		const FText Result = FText::Format(FTextFormat::FromString(Case.Pattern), FText::FromString(TEXT("A")), FText::FromString(TEXT("B")));
		EXPECT_TRUE(Result.ToString().Equals(Case.Expected)) << TCHAR_TO_UTF8(Case.Pattern) << " -> " << TCHAR_TO_UTF8(*Result.ToString());
	}
}

TEST(TextTest, NumbersUseInvariantGroupingAndRounding)
{
	struct FCase
	{
		FText Actual;
		const TCHAR* Expected;
	};
	FNumberFormattingOptions TwoDecimals;
	// With minimum and maximum both 2, the digit count is fixed, so 0.1 prints as 0.10.
	TwoDecimals.SetMinimumFractionalDigits(2).SetMaximumFractionalDigits(2);
	FNumberFormattingOptions Padded;
	Padded.SetMinimumIntegralDigits(3).SetUseGrouping(false);
	// The defaults group by threes and keep at most three fractional digits, so 1234.5678 rounds
	// to 1,234.568. A value that rounds to zero loses its sign, as -0.0001 shows. MIN_int64 has no
	// positive counterpart in int64 and MAX_uint64 does not fit in a signed type, so these two
	// rows guard the ends of the integer ranges.
	const FCase Cases[] = {
		{FText::AsNumber(0), TEXT("0")},
		{FText::AsNumber(999), TEXT("999")},
		{FText::AsNumber(1000), TEXT("1,000")},
		{FText::AsNumber(-1234567), TEXT("-1,234,567")},
		{FText::AsNumber(MIN_int64), TEXT("-9,223,372,036,854,775,808")},
		{FText::AsNumber(MAX_uint64), TEXT("18,446,744,073,709,551,615")},
		{FText::AsNumber(12345, &FNumberFormattingOptions::DefaultNoGrouping()), TEXT("12345")},
		{FText::AsNumber(1.5f), TEXT("1.5")},
		{FText::AsNumber(1234.5678), TEXT("1,234.568")},
		{FText::AsNumber(2.0), TEXT("2")},
		{FText::AsNumber(-0.0001), TEXT("0")},
		{FText::AsNumber(0.1, &TwoDecimals), TEXT("0.10")},
		{FText::AsNumber(7, &Padded), TEXT("007")},
		{FText::AsNumber(NAN), TEXT("NaN")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Actual.ToString().Equals(Case.Expected)) << TCHAR_TO_UTF8(*Case.Actual.ToString());
	}
}

#undef LOCTEXT_NAMESPACE
