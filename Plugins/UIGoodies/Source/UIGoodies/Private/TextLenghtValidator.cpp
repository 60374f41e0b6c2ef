/*
 * Checks the length of the text, blanks included, against the inherited limits.
 */
#include "TextLenghtValidator.h"

bool UTextLenghtValidator::ValidateText(const FText& InText, FText& OutErrorMessage)
{
	return CheckValueRange(InText.ToString().Len(), OutErrorMessage);
}
