/*
 * Turns date text into FDateTime along two routes: a loose one that splits on separators, and a
 * strict one that walks an ISO 8601 string with a cursor. The small readers take that cursor by
 * reference and move it past what they accept, so calls must follow the order of the text. Both
 * routes pass their fields through MakeDateTime for the range check, and the caller's output is
 * written only on success.
 */
#include "Misc/DateTime.h"

namespace
{
	// Reads MinDigits..MaxDigits decimal digits.
	bool ReadNumber(const TCHAR*& At, int32 MinDigits, int32 MaxDigits, int32& OutValue)
	{
		int32 Value = 0;
		int32 Digits = 0;
		while (Digits < MaxDigits && *At >= TEXT('0') && *At <= TEXT('9'))
		{
			Value = Value * 10 + (*At++ - TEXT('0'));
			++Digits;
		}
		OutValue = Value;
		// With too few digits this fails, yet the cursor has already moved and OutValue is set, so
		// callers give up instead of retrying from here.
		return Digits >= MinDigits;
	}

	bool ReadChar(const TCHAR*& At, TCHAR Expected)
	{
		if (*At != Expected)
		{
			return false;
		}
		++At;
		return true;
	}

	// A fraction of a second written with any number of digits, to milliseconds (extra digits truncate).
	int32 ReadMilliseconds(const TCHAR*& At)
	{
		int32 Milliseconds = 0;
		int32 Digits = 0;
		for (; *At >= TEXT('0') && *At <= TEXT('9'); ++At, ++Digits)
		{
			// Later digits are still stepped over so the cursor ends after the fraction: "1239"
			// gives 123, while "5" gives 5 and is scaled to 500 below.
			if (Digits < 3)
			{
				Milliseconds = Milliseconds * 10 + (*At - TEXT('0'));
			}
		}
		for (; Digits < 3; ++Digits)
		{
			Milliseconds *= 10;
		}
		return Milliseconds;
	}

	bool MakeDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond, FDateTime& Out)
	{
		if (!FDateTime::Validate(Year, Month, Day, Hour, Minute, Second, Millisecond))
		{
			return false;
		}
		Out = FDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond);
		return true;
	}
}

bool FDateTime::Parse(const FString& DateTimeString, FDateTime& OutDateTime)
{
	// The engine's rule: '-', '.', ':' and ' ' all separate fields, empty fields are dropped, and the fields are year,
	// month, day, hour, minute, second and an optional millisecond.
	TArray<FString> Fields;
	const TCHAR* const Separators[] = {TEXT("-"), TEXT("."), TEXT(":"), TEXT(" ")};
	DateTimeString.ParseIntoArray(Fields, Separators, UE_ARRAY_COUNT(Separators), true);
	if (Fields.Num() < 6 || Fields.Num() > 7)
	{
		return false;
	}

	int32 Values[7] = {0, 0, 0, 0, 0, 0, 0};
	for (int32 Index = 0; Index < Fields.Num(); ++Index)
	{
		const TCHAR* At = *Fields[Index];
		// Nine digits at most keep the value inside int32, and the end check rejects fields such
		// as "12a". A millisecond field is a plain count here, so "5" means 5 ms.
		if (!ReadNumber(At, 1, 9, Values[Index]) || *At != 0)
		{
			return false;
		}
	}
	return MakeDateTime(Values[0], Values[1], Values[2], Values[3], Values[4], Values[5], Values[6], OutDateTime);
}

bool FDateTime::ParseIso8601(const TCHAR* DateTimeString, FDateTime& OutDateTime)
{
	if (!DateTimeString)
	{
		return false;
	}
	const TCHAR* At = DateTimeString;
	int32 Year, Month, Day;
	int32 Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
	if (!ReadNumber(At, 4, 4, Year) || !ReadChar(At, TEXT('-')) || !ReadNumber(At, 2, 2, Month) || !ReadChar(At, TEXT('-'))
		|| !ReadNumber(At, 2, 2, Day))
	{
		return false;
	}
	int64 OffsetTicks = 0;
	if (ReadChar(At, TEXT('T')))
	{
		if (!ReadNumber(At, 2, 2, Hour) || !ReadChar(At, TEXT(':')) || !ReadNumber(At, 2, 2, Minute))
		{
			return false;
		}
		if (ReadChar(At, TEXT(':')))
		{
			if (!ReadNumber(At, 2, 2, Second))
			{
				return false;
			}
			if (ReadChar(At, TEXT('.')))
			{
				if (*At < TEXT('0') || *At > TEXT('9'))
				{
					return false;
				}
				Millisecond = ReadMilliseconds(At);
			}
		}
		// Without Z or an offset the time is taken as UTC, because OffsetTicks stays 0.
		if (!ReadChar(At, TEXT('Z')) && (*At == TEXT('+') || *At == TEXT('-')))
		{
			const int64 Sign = (*At++ == TEXT('-')) ? -1 : 1;
			int32 OffsetHours, OffsetMinutes = 0;
			if (!ReadNumber(At, 2, 2, OffsetHours) || OffsetHours > 23)
			{
				return false;
			}
			const bool bColon = ReadChar(At, TEXT(':'));
			// Minutes may be left out only when the text ends after the hours: "+05", "+0530" and
			// "+05:30" pass, "+05:" does not.
			if ((bColon || *At != 0) && (!ReadNumber(At, 2, 2, OffsetMinutes) || OffsetMinutes > 59))
			{
				return false;
			}
			OffsetTicks = Sign * (OffsetHours * ETimespan::TicksPerHour + OffsetMinutes * ETimespan::TicksPerMinute);
		}
	}
	FDateTime Local;
	if (*At != 0 || !MakeDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond, Local))
	{
		return false;
	}
	// The offset is local time ahead of UTC; outside the calendar's range the string is rejected.
	const int64 UtcTicks = Local.GetTicks() - OffsetTicks;
	// 10:30 with +02:00 becomes 08:30, so a time close to either end of the calendar can leave the
	// range even though its fields were valid.
	if (UtcTicks < 0 || UtcTicks > FDateTime::MaxValue().GetTicks())
	{
		return false;
	}
	OutDateTime = FDateTime(UtcTicks);
	return true;
}
