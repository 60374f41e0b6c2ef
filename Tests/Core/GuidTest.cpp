/*
 * Pins down how FGuid turns into text and back, how it rejects malformed text, how new values are
 * generated, and how it compares, indexes and hashes. The string tests send one fixed value
 * through each format and back. The generator test reseeds the static generator before each run,
 * since a repeatable sequence depends on that call coming first.
 */
#include "CoreMinimal.h"
#include "Containers/Set.h"

#include <gtest/gtest.h>

namespace
{
	// Within each half no hex digit repeats, and the halves run in opposite directions, so a
	// swapped word or digit shows up in the text.
	const FGuid Sample(0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210);
}

TEST(Guid, StringFormsRoundTrip)
{
	struct FCase
	{
		EGuidFormats Format;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{EGuidFormats::Digits, TEXT("0123456789ABCDEFFEDCBA9876543210")},
		{EGuidFormats::DigitsWithHyphens, TEXT("01234567-89AB-CDEF-FEDC-BA9876543210")},
		{EGuidFormats::DigitsWithHyphensInBraces, TEXT("{01234567-89AB-CDEF-FEDC-BA9876543210}")},
	};
	for (const FCase& Case : Cases)
	{
		const FString Text = Sample.ToString(Case.Format);
		EXPECT_TRUE(Text.Equals(Case.Expected, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Text);
		FGuid Parsed;
		EXPECT_TRUE(FGuid::Parse(Text, Parsed));
		EXPECT_EQ(Parsed, Sample);
		EXPECT_TRUE(FGuid::ParseExact(Text.ToLower(), Case.Format, Parsed)) << "hex digits parse in either case";
		EXPECT_EQ(Parsed, Sample);
	}
	EXPECT_TRUE(Sample.ToString().Equals(Sample.ToString(EGuidFormats::Digits), ESearchCase::CaseSensitive));
	EXPECT_TRUE(FGuid().ToString().Equals(TEXT("00000000000000000000000000000000"), ESearchCase::CaseSensitive));
}

TEST(Guid, MalformedStringsAreRejectedAndLeaveTheOutputAlone)
{
	// The cases with a leading space and with 0x are 32 characters long, the same as the Digits
	// form, so a length check alone would let them through.
	const TCHAR* const Bad[] = {
		TEXT(""),
		TEXT("0123456789ABCDEFFEDCBA987654321"),
		TEXT("0123456789ABCDEFFEDCBA98765432100"),
		TEXT("0123456789ABCDEFFEDCBA987654321G"),
		TEXT("01234567-89AB-CDEF-FEDC-BA987654321X"),
		TEXT("0123456-789AB-CDEF-FEDC-BA9876543210"),
		TEXT("01234567+89AB+CDEF+FEDC+BA9876543210"),
		TEXT("(01234567-89AB-CDEF-FEDC-BA9876543210)"),
		TEXT("{01234567-89AB-CDEF-FEDC-BA9876543210"),
		TEXT("{0123456789ABCDEFFEDCBA9876543210}"),
		TEXT(" 0123456789ABCDEFFEDCBA987654321"),
		TEXT("0x23456789ABCDEFFEDCBA9876543210"),
	};
	for (const TCHAR* Text : Bad)
	{
		// Non-zero start values reveal a parser that clears or partly fills the output before it
		// fails.
		FGuid Out(1, 2, 3, 4);
		EXPECT_FALSE(FGuid::Parse(Text, Out)) << TCHAR_TO_UTF8(Text);
		EXPECT_EQ(Out, FGuid(1, 2, 3, 4));
	}
	FGuid Out;
	EXPECT_FALSE(FGuid::ParseExact(Sample.ToString(EGuidFormats::DigitsWithHyphens), EGuidFormats::Digits, Out));
	EXPECT_FALSE(FGuid::ParseExact(Sample.ToString(EGuidFormats::Digits), EGuidFormats::DigitsWithHyphensInBraces, Out));
}

TEST(Guid, NewGuidsAreValidDistinctAndRepeatable)
{
	FGuid::SetNewGuidSeedForTesting(7);
	TArray<FGuid> First;
	TSet<FGuid> Seen;
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		const FGuid Guid = FGuid::NewGuid();
		ASSERT_TRUE(Guid.IsValid());
		Seen.Add(Guid);
		First.Add(Guid);
	}
	// A set drops duplicates, so 1000 entries mean that no value came up twice.
	EXPECT_EQ(Seen.Num(), 1000);

	FGuid::SetNewGuidSeedForTesting(7);
	for (const FGuid& Expected : First)
	{
		ASSERT_EQ(FGuid::NewGuid(), Expected) << "the same seed gives the same sequence";
	}
	FGuid::SetNewGuidSeedForTesting(8);
	EXPECT_NE(FGuid::NewGuid(), First[0]);
}

TEST(Guid, ComparisonIndexingAndHash)
{
	EXPECT_TRUE(FGuid(1, 0, 0, 0) < FGuid(1, 0, 0, 1));
	// A decides before the later words: 0 sorts ahead of 1 even though B, C and D are larger on
	// the left.
	EXPECT_TRUE(FGuid(0, 9, 9, 9) < FGuid(1, 0, 0, 0));
	EXPECT_FALSE(Sample < Sample);
	EXPECT_NE(Sample, FGuid());
	EXPECT_EQ(GetTypeHash(Sample), GetTypeHash(FGuid(Sample.A, Sample.B, Sample.C, Sample.D)));
	EXPECT_NE(GetTypeHash(FGuid(1, 2, 3, 4)), GetTypeHash(FGuid(4, 3, 2, 1)));

	FGuid Guid = Sample;
	EXPECT_EQ(Guid[2], 0xFEDCBA98u);
	Guid[3] = 5;
	EXPECT_EQ(Guid.D, 5u);
	Guid.Invalidate();
	EXPECT_FALSE(Guid.IsValid());
}
