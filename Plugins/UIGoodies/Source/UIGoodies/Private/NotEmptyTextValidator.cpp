/*
 * Refuses only text of length zero; a single space passes.
 */
#include "NotEmptyTextValidator.h"

bool UNotEmptyTextValidator::ValidateText(const FText& InText, FText& OutErrorMessage)
{
	if (!InText.IsEmpty())
	{
		return true;
	}

	OutErrorMessage = ErrorMessage;
	return false;
}
