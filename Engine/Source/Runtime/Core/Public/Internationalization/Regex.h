#pragma once

#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"

class FRegexPatternImplementation;
class FRegexMatcherImplementation;

/** A compiled regular expression. A pattern that does not compile matches nothing. */
class CORE_API FRegexPattern
{
public:
	explicit FRegexPattern(const FString& SourceString);

private:
	friend class FRegexMatcher;

	TSharedRef<FRegexPatternImplementation> Implementation;
};

/**
 * Finds a pattern's matches in a string, one at a time. Matching is bounded in time and in backtracking memory: a pattern
 * that backtracks without end, or a text too long to search in time, ends as no match.
 */
class CORE_API FRegexMatcher
{
public:
	FRegexMatcher(const FRegexPattern& Pattern, const FString& Input);

	/** Advances to the next match; false when there is none (or the search ran out of its limits). */
	bool FindNext();

private:
	TSharedRef<FRegexMatcherImplementation> Implementation;
};
