/*
 * Accepts text that FText counts as numeric, and otherwise returns ErrorMessage.
 */
#include "IsNumberValidator.h"

bool UIsNumberValidator::ValidateText(const FText& InText, FText& OutErrorMessage)
{
	if (InText.IsNumeric())
	{
		return true;
	}

	OutErrorMessage = ErrorMessage;
	return false;
}
