/*
 * Checks a number against two inclusive limits and picks the message of the one it breaks.
 */
#include "InRangeTextValidator.h"

bool UInRangeTextValidator::CheckValueRange(int32 Value, FText& OutErrorMessage) const
{
	if (Value < MinValue)
	{
		OutErrorMessage = MinValueErrorMessage;
		return false;
	}
	if (Value > MaxValue)
	{
		OutErrorMessage = MaxValueErrorMessage;
		return false;
	}
	return true;
}
