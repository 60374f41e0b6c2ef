/*
 * Accepts text in which the pattern matches anywhere; to cover the whole text, the pattern needs
 * its own anchors.
 */
#include "RegexTextValidator.h"

#include "Internationalization/Regex.h"

bool URegexTextValidator::ValidateText(const FText& InText, FText& OutErrorMessage)
{
	const FRegexPattern Pattern(RegexPattern);
	FRegexMatcher Matcher(Pattern, InText.ToString());
	if (Matcher.FindNext())
	{
		return true;
	}

	OutErrorMessage = ErrorMessage;
	return false;
}
