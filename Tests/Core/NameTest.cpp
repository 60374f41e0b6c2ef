/*
 * Covers how FName splits text into a plain part and a number, and what that means for comparison,
 * None, ordering and printing. Names compare without regard to case yet print in the case they
 * were given. The one-argument form splits off a trailing number, provided that the text can be
 * rebuilt from the parts, while the two-argument form takes both parts as given.
 */
#include "CoreTestPrinters.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

TEST(NameTest, ComparisonIgnoresCaseButDisplayKeepsIt)
{
	const FName Upper(TEXT("FOO"));
	const FName Lower(TEXT("foo"));
	EXPECT_EQ(Upper, Lower);
	EXPECT_EQ(GetTypeHash(Upper), GetTypeHash(Lower));
	EXPECT_TRUE(Upper.ToString().Equals(TEXT("FOO"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Lower.ToString().Equals(TEXT("foo"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Upper == TEXT("Foo"));
	EXPECT_TRUE(Upper != TEXT("Food"));
	EXPECT_NE(FName(TEXT("Foo")), FName(TEXT("Bar")));
	EXPECT_EQ(FName("Foo"), FName(FString(TEXT("fOO"))));
}

TEST(NameTest, NumberSuffixes)
{
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Plain;
		int32 Number;
	};
	// Number holds the suffix plus 1, leaving 0 for no suffix. A leading zero as in 03 is not
	// split off, because the number alone could not print it back. 2147483646 is the largest
	// suffix, since one more would overflow int32 after adding 1.
	const FCase Cases[] = {
		{TEXT("Attack_3"), TEXT("Attack"), 4},
		{TEXT("Attack_0"), TEXT("Attack"), 1},
		{TEXT("Attack_03"), TEXT("Attack_03"), 0},
		{TEXT("Attack_10"), TEXT("Attack"), 11},
		{TEXT("Attack3"), TEXT("Attack3"), 0},
		{TEXT("Attack_"), TEXT("Attack_"), 0},
		{TEXT("_3"), TEXT("_3"), 0},
		{TEXT("A__7"), TEXT("A_"), 8},
		{TEXT("Big_2147483646"), TEXT("Big"), 2147483647},
		{TEXT("Big_2147483647"), TEXT("Big_2147483647"), 0},
		{TEXT("Big_99999999999"), TEXT("Big_99999999999"), 0},
	};
	for (const FCase& Case : Cases)
	{
		const FName Name(Case.Text);
		EXPECT_TRUE(Name.GetPlainNameString().Equals(Case.Plain, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(Case.Text);
		EXPECT_EQ(Name.GetNumber(), Case.Number) << TCHAR_TO_UTF8(Case.Text);
		EXPECT_TRUE(Name.ToString().Equals(Case.Text, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(Case.Text);
		EXPECT_TRUE(Name == Case.Text) << TCHAR_TO_UTF8(Case.Text);
	}

	EXPECT_EQ(FName(TEXT("Attack_3")), FName(TEXT("Attack"), 4));
	EXPECT_NE(FName(TEXT("Attack_3")), FName(TEXT("Attack_03")));
	EXPECT_NE(FName(TEXT("Attack_3")), FName(TEXT("Attack")));
	// The two-argument form never parses: the text is the plain name as given.
	const FName Explicit(TEXT("Hit_2"), 0);
	EXPECT_EQ(Explicit.GetNumber(), 0);
	// Both print as Hit_2, but one is a plain name with number 0 and the other is Hit with number
	// 3.
	EXPECT_NE(Explicit, FName(TEXT("Hit_2")));
	EXPECT_EQ(FName(FName(TEXT("Hit")), 3), FName(TEXT("Hit_2")));
}

TEST(NameTest, NoneRules)
{
	EXPECT_TRUE(NAME_None.IsNone());
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_TRUE(FName(static_cast<const TCHAR*>(nullptr)).IsNone());
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	EXPECT_EQ(FName(TEXT("None")), NAME_None);
	EXPECT_TRUE(NAME_None.ToString().Equals(TEXT("None"), ESearchCase::CaseSensitive));
	// The suffix 0 is stored as number 1, so this is a numbered name and not None.
	EXPECT_FALSE(FName(TEXT("None_0")).IsNone());
	EXPECT_TRUE(NAME_None == TEXT(""));
	EXPECT_FALSE(FName(TEXT("Foo")).IsNone());
}

TEST(NameTest, OrderingPredicates)
{
	const FName Beta(TEXT("beta"));
	const FName Alpha(TEXT("ALPHA"));
	EXPECT_TRUE(Alpha.LexicalLess(Beta));
	EXPECT_FALSE(Beta.LexicalLess(Alpha));
	// Numbers compare as numbers; as text, Item_10 would come before Item_2.
	EXPECT_TRUE(FName(TEXT("Item_2")).LexicalLess(FName(TEXT("Item_10"))));
	EXPECT_EQ(FName(TEXT("X")).Compare(FName(TEXT("x"))), 0);
	// No particular direction is expected of FastLess, so the check asks just that the two
	// directions disagree.
	EXPECT_NE(Alpha.FastLess(Beta), Beta.FastLess(Alpha));

	TArray<FName> Names{TEXT("c"), TEXT("A"), TEXT("b")};
	Names.Sort(FNameLexicalLess());
	EXPECT_EQ(Names, (TArray<FName>{TEXT("a"), TEXT("b"), TEXT("c")}));
}

TEST(NameTest, ToStringVariants)
{
	const FName Name(TEXT("Combo_12"));
	// The old text shows that ToString replaces the content of its argument, whereas AppendString
	// adds to it.
	FString Out(TEXT("stale"));
	Name.ToString(Out);
	EXPECT_EQ(Out, FString(TEXT("Combo_12")));
	Name.AppendString(Out);
	EXPECT_EQ(Out, FString(TEXT("Combo_12Combo_12")));
	EXPECT_EQ(LexToString(Name), FString(TEXT("Combo_12")));
}
