/*
 * Turns day.month.year text into a date, and accepts the text exactly when that works.
 */
#include "DateTextValidator.h"

bool UDateTextValidator::ValidateText(const FText& InText, FText& OutErrorMessage)
{
	FDateTime Date;
	if (ParseDottedDate(InText, Date))
	{
		return true;
	}

	OutErrorMessage = ErrorMessage;
	return false;
}

bool UDateTextValidator::ParseDottedDate(const FText& InText, FDateTime& OutDate)
{
	TArray<FString> Parts;
	if (InText.ToString().ParseIntoArray(Parts, TEXT("."), true) != 3)
	{
		return false;
	}

	// The parts are reversed to put the year first: 24.12.2020 becomes 2020.12.24.0.0.0.
	return FDateTime::Parse(FString::Format(TEXT("{0}.{1}.{2}.0.0.0"), {Parts[2], Parts[1], Parts[0]}), OutDate);
}
