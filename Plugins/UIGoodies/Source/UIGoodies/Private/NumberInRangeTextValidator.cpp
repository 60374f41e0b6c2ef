/*
 * Range-checks numeric text as an integer, and lets non-numeric text pass unchecked.
 */
#include "NumberInRangeTextValidator.h"

bool UNumberInRangeTextValidator::ValidateText(const FText& InText, FText& OutErrorMessage)
{
	if (!InText.IsNumeric())
	{
		return true;
	}

	return CheckValueRange(_wtoi(*InText.ToString()), OutErrorMessage);
}
