#include "Internationalization/Regex.h"

#include <memory>
#include <unicode/regex.h>

namespace
{
	// In ICU's match steps, roughly milliseconds: a validator runs on the game thread on every keystroke.
	constexpr int32_t MatchTimeLimit = 50;
	// Bytes of ICU's backtracking stack (on the heap, not the thread's stack).
	constexpr int32_t MatchStackLimit = 1024 * 1024;

	icu::UnicodeString ToUnicodeString(const FString& String)
	{
		return icu::UnicodeString(*String, String.Len());
	}
}

class FRegexPatternImplementation
{
public:
	explicit FRegexPatternImplementation(const FString& SourceString)
	{
		UErrorCode Status = U_ZERO_ERROR;
		UParseError ParseError;
		Pattern.reset(icu::RegexPattern::compile(ToUnicodeString(SourceString), 0, ParseError, Status));
		if (U_FAILURE(Status))
		{
			Pattern.reset();
		}
	}

	std::unique_ptr<icu::RegexPattern> Pattern;
};

class FRegexMatcherImplementation
{
public:
	FRegexMatcherImplementation(const TSharedRef<FRegexPatternImplementation>& InPattern, const FString& InInput)
		: Pattern(InPattern)
		, Input(ToUnicodeString(InInput))
	{
		if (!Pattern->Pattern)
		{
			return;
		}
		UErrorCode Status = U_ZERO_ERROR;
		Matcher.reset(Pattern->Pattern->matcher(Input, Status));
		if (Matcher)
		{
			Matcher->setTimeLimit(MatchTimeLimit, Status);
			Matcher->setStackLimit(MatchStackLimit, Status);
		}
		if (U_FAILURE(Status))
		{
			Matcher.reset();
		}
	}

	bool FindNext()
	{
		if (!Matcher)
		{
			return false;
		}
		UErrorCode Status = U_ZERO_ERROR;
		const bool bFound = Matcher->find(Status);
		if (U_FAILURE(Status))
		{
			// A search that ran out of its limits stays failed.
			Matcher.reset();
			return false;
		}
		return bFound;
	}

private:
	// The matcher reads both for as long as it lives.
	TSharedRef<FRegexPatternImplementation> Pattern;
	icu::UnicodeString Input;
	std::unique_ptr<icu::RegexMatcher> Matcher;
};

FRegexPattern::FRegexPattern(const FString& SourceString)
	: Implementation(MakeShared<FRegexPatternImplementation>(SourceString))
{
}

FRegexMatcher::FRegexMatcher(const FRegexPattern& Pattern, const FString& Input)
	: Implementation(MakeShared<FRegexMatcherImplementation>(Pattern.Implementation, Input))
{
}

bool FRegexMatcher::FindNext()
{
	return Implementation->FindNext();
}
