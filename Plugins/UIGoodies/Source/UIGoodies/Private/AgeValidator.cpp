/*
 * Checks a birth date in two steps: the inherited parser turns the text into a date, then the age
 * in whole calendar years is held against both limits.
 */
#include "AgeValidator.h"

bool UAgeValidator::ValidateText(const FText& InText, FText& OutErrorMessage)
{
	FDateTime BirthDate;
	if (!ParseDottedDate(InText, BirthDate))
	{
		OutErrorMessage = ErrorMessage;
		return false;
	}

	const FDateTime Today = FDateTime::Now().GetDate();
	const int32 Age = CalendarAge(BirthDate, Today);
	// A birth date after today gives an age of -1 or less and is refused here even if MinAge is
	// negative.
	if (BirthDate > Today || Age < MinAge)
	{
		OutErrorMessage = MinAgeErrorMessage;
		return false;
	}
	if (Age > MaxAge)
	{
		OutErrorMessage = MaxAgeErrorMessage;
		return false;
	}
	return true;
}

int32 UAgeValidator::CalendarAge(const FDateTime& BirthDate, const FDateTime& Today)
{
	// Comparing month and day as numbers puts 29 February after 28 February and before 1 March of any year.
	const bool bBirthdayToCome = Today.GetMonth() < BirthDate.GetMonth()
		|| (Today.GetMonth() == BirthDate.GetMonth() && Today.GetDay() < BirthDate.GetDay());
	// Born on 15 June 2000, on 14 June 2018: 2018 - 2000 - 1 = 17; a day later it is 18.
	return Today.GetYear() - BirthDate.GetYear() - (bBirthdayToCome ? 1 : 0);
}
