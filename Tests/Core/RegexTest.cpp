/*
 * Checks regex matching through FRegexMatcher: where a match may start, how repeated FindNext
 * calls advance, and that costly patterns give up in time. Finds builds a new matcher for each
 * query, so no position carries over between cases; only the walking test keeps one matcher alive.
 */
#include "CoreTestPrinters.h"
#include "Internationalization/Regex.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
	bool Finds(const TCHAR* Pattern, const FString& Input)
	{
		FRegexMatcher Matcher(FRegexPattern(FString(Pattern)), Input);
		return Matcher.FindNext();
	}

	// Measures pattern construction as well as the search, on a clock that system time changes do
	// not move.
	double SecondsToFind(const TCHAR* Pattern, const FString& Input, bool& bOutFound)
	{
		const auto Start = std::chrono::steady_clock::now();
		bOutFound = Finds(Pattern, Input);
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}
}

TEST(RegexTest, FindsAMatchAnywhereUnlessAnchored)
{
	struct FCase
	{
		const TCHAR* Pattern;
		const TCHAR* Input;
		bool bFound;
	};
	const FCase Cases[] = {
		{TEXT("[0-9]"), TEXT("a1b"), true},
		{TEXT("^[0-9]+$"), TEXT("a1b"), false},
		{TEXT("^[0-9]+$"), TEXT("123"), true},
		{TEXT("^\\p{L}+$"), TEXT("J\u00F6rmungandr"), true},
		{TEXT("x"), TEXT(""), false},
		{TEXT(""), TEXT("anything"), true},
		// Patterns that do not compile match nothing.
		{TEXT("("), TEXT("("), false},
		{TEXT("[a-"), TEXT("a"), false},
		{TEXT("a{2,1}"), TEXT("aa"), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Pattern));
		EXPECT_EQ(Finds(Case.Pattern, Case.Input), Case.bFound);
	}
}

TEST(RegexTest, FindNextWalksThroughTheMatches)
{
	// The matches are "1" and "2"; once exhausted, the matcher keeps returning false instead of
	// starting over.
	FRegexMatcher Matcher(FRegexPattern(TEXT("[0-9]")), TEXT("1a2"));
	EXPECT_TRUE(Matcher.FindNext());
	EXPECT_TRUE(Matcher.FindNext());
	EXPECT_FALSE(Matcher.FindNext());
	EXPECT_FALSE(Matcher.FindNext());
}

TEST(RegexTest, CatastrophicBacktrackingAndHugeTextsEndAsNoMatchInBoundedTime)
{
	// Unbounded, each of these would run for far longer than any test timeout.
	bool bFound = true;
	// Nested repetition can split 40 letters in 2^39 ways, and the "!" makes each attempt fail.
	const FString Ambiguous = FString::ChrN(40, TEXT('a')) + TEXT("!");
	EXPECT_LT(SecondsToFind(TEXT("^(a+)+$"), Ambiguous, bFound), 10.0);
	EXPECT_FALSE(bFound);

	const FString Huge = FString::ChrN(200000, TEXT('a'));
	EXPECT_LT(SecondsToFind(TEXT("(a|aa)*(a|aa)*b"), Huge, bFound), 10.0);
	EXPECT_FALSE(bFound);

	// Deep backtracking state is capped too, instead of growing without end.
	EXPECT_LT(SecondsToFind(TEXT("^(a|b)*c$"), FString::ChrN(5000000, TEXT('a')), bFound), 10.0);
	// The text holds no "c", so no match is also the correct answer.
	EXPECT_FALSE(bFound);
}
