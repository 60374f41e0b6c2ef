/*
 * Passes the check to ReceiveValidateText, for validators that do not override ValidateText.
 */
#include "TextValidatorBase.h"

bool UTextValidatorBase::ValidateText(const FText& InText, FText& OutErrorMessage)
{
	return ReceiveValidateText(InText, OutErrorMessage);
}
