/*
 * Stores a moment as ticks since 0001-01-01 and converts between ticks, calendar fields and text.
 * The tick constructor clamps to the years 1 to 9999, which lets the getters use plain division
 * and remainder without caring about negative values. GetDate does the calendar work that the
 * other date getters and ToString rely on. The current time comes through one shared clock
 * pointer, which SetSystemClock can redirect.
 */
#include "Misc/DateTime.h"

#include <chrono>
#include <ctime>

namespace
{
	// The years 1 to 9999 have 9999 * 365 + 2499 - 99 + 24 = 3652059 days; one tick less is the
	// last moment of 9999-12-31.
	constexpr int64 MaxDateTicks = 3652059 * ETimespan::TicksPerDay - 1;
	// 0001-01-01 to 1970-01-01.
	constexpr int64 UnixEpochTicks = 719162 * ETimespan::TicksPerDay;

	// Indexed by the result of GetDayOfWeek, where 0 is Monday, so the order must not change.
	const TCHAR* const DayNames[] = {TEXT("Monday"), TEXT("Tuesday"), TEXT("Wednesday"), TEXT("Thursday"), TEXT("Friday"), TEXT("Saturday"), TEXT("Sunday")};
	const TCHAR* const MonthNames[] = {TEXT("January"), TEXT("February"), TEXT("March"), TEXT("April"), TEXT("May"), TEXT("June"), TEXT("July"),
		TEXT("August"), TEXT("September"), TEXT("October"), TEXT("November"), TEXT("December")};

	int64 ClampTicks(int64 Ticks)
	{
		return (Ticks < 0) ? 0 : ((Ticks > MaxDateTicks) ? MaxDateTicks : Ticks);
	}

	// Counts only finished years, so year 1 gives 0. Each fourth year adds a leap day, centuries
	// take it back and every 400th year restores it: 2001 gives 730000 + 500 - 20 + 5 = 730485.
	int64 DaysBeforeYear(int64 Year)
	{
		const int64 Previous = Year - 1;
		return Previous * 365 + Previous / 4 - Previous / 100 + Previous / 400;
	}

	// Sums the finished months: March 2024 gives 31 + 29 = 60, January gives 0.
	int64 DaysBeforeMonth(int32 Year, int32 Month)
	{
		int64 Days = 0;
		for (int32 Earlier = 1; Earlier < Month; ++Earlier)
		{
			Days += FDateTime::DaysInMonth(Year, Earlier);
		}
		return Days;
	}
}

FDateTime::FDateTime(int64 InTicks)
	: Ticks(ClampTicks(InTicks))
{
}

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// Invalid fields are not carried over, so 30 February does not become a day in March; Ticks is
	// simply not assigned.
	if (!Validate(Year, Month, Day, Hour, Minute, Second, Millisecond))
	{
		return;
	}
	const int64 Days = DaysBeforeYear(Year) + DaysBeforeMonth(Year, Month) + (Day - 1);
	Ticks = Days * ETimespan::TicksPerDay + Hour * ETimespan::TicksPerHour + Minute * ETimespan::TicksPerMinute
		+ Second * ETimespan::TicksPerSecond + Millisecond * ETimespan::TicksPerMillisecond;
}

namespace
{
	class FPlatformSystemClock final : public UE::Core::ISystemClock
	{
	public:
		FDateTime UtcNow() const override
		{
			using FTicks = std::chrono::duration<int64, std::ratio<1, ETimespan::TicksPerSecond>>;
			const auto SinceEpoch = std::chrono::duration_cast<FTicks>(std::chrono::system_clock::now().time_since_epoch());
			// The system clock counts from 1970, so the days since year 1 are added.
			return FDateTime(UnixEpochTicks + SinceEpoch.count());
		}

		FDateTime LocalNow() const override
		{
			const FDateTime Utc = UtcNow();
			// This second reading of the time serves only to find the offset that applies now,
			// daylight saving included; the result itself is built on Utc.
			const std::time_t Seconds = std::time(nullptr);
			std::tm Local{};
			if (!localtime_r(&Seconds, &Local))
			{
				// Without a local time the UTC time is returned unshifted.
				return Utc;
			}
			// tm_gmtoff is in seconds, positive east of UTC.
			return Utc + FTimespan::FromSeconds(double(Local.tm_gmtoff));
		}
	};

	const FPlatformSystemClock PlatformSystemClock;
	const UE::Core::ISystemClock* SystemClock = &PlatformSystemClock;
}

// Only the pointer is kept, so the clock must live until another one is set. Null brings back the
// platform clock.
void UE::Core::SetSystemClock(const ISystemClock* Clock)
{
	SystemClock = Clock ? Clock : &PlatformSystemClock;
}

FDateTime FDateTime::UtcNow()
{
	return SystemClock->UtcNow();
}

FDateTime FDateTime::Now()
{
	return SystemClock->LocalNow();
}

// Midnight of the local day, which can differ from the UTC date.
FDateTime FDateTime::Today()
{
	return Now().GetDate();
}

FDateTime FDateTime::MinValue()
{
	return FDateTime(int64(0));
}

FDateTime FDateTime::MaxValue()
{
	return FDateTime(MaxDateTicks);
}

// 2000 is a leap year, 1900 is not.
bool FDateTime::IsLeapYear(int32 Year)
{
	return (Year % 4 == 0) && ((Year % 100 != 0) || (Year % 400 == 0));
}

int32 FDateTime::DaysInMonth(int32 Year, int32 Month)
{
	static const int32 Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	// Guards the table index; callers get 0 days for a month that does not exist.
	if (Month < 1 || Month > 12)
	{
		return 0;
	}
	return (Month == 2 && IsLeapYear(Year)) ? 29 : Days[Month - 1];
}

int32 FDateTime::DaysInYear(int32 Year)
{
	return IsLeapYear(Year) ? 366 : 365;
}

// Month is checked before Day because the day limit depends on it. A leap second, 60, is refused.
bool FDateTime::Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month) && Hour >= 0 && Hour <= 23
		&& Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59 && Millisecond >= 0 && Millisecond <= 999;
}

void FDateTime::GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const
{
	// Whole 400-, 100-, 4- and 1-year cycles; the last day of a 4-century or 4-year leap cycle
	// would count as a fifth cycle, hence the caps at 3.
	int64 Days = Ticks / ETimespan::TicksPerDay;
	// 400 years have 400 * 365 + 97 = 146097 days.
	const int64 Cycles400 = Days / 146097;
	Days %= 146097;
	int64 Cycles100 = Days / 36524;
	// Day 146096, the last of year 400, shows both caps: 4 centuries become 3 and leave 36524
	// days, 24 four-year cycles leave 1460, and 4 years become 3 and leave 365. The year is 300 +
	// 96 + 3 + 1 = 400 and the day is 31 December.
	Cycles100 = (Cycles100 == 4) ? 3 : Cycles100;
	Days -= Cycles100 * 36524;
	const int64 Cycles4 = Days / 1461;
	Days %= 1461;
	int64 Years = Days / 365;
	Years = (Years == 4) ? 3 : Years;
	Days -= Years * 365;

	OutYear = int32(Cycles400 * 400 + Cycles100 * 100 + Cycles4 * 4 + Years + 1);
	OutMonth = 1;
	// Days is smaller than the length of the year, so the loop ends by December.
	while (Days >= DaysInMonth(OutYear, OutMonth))
	{
		Days -= DaysInMonth(OutYear, OutMonth);
		++OutMonth;
	}
	OutDay = int32(Days) + 1;
}

FDateTime FDateTime::GetDate() const
{
	return FDateTime(Ticks - Ticks % ETimespan::TicksPerDay);
}

FTimespan FDateTime::GetTimeOfDay() const
{
	return FTimespan(Ticks % ETimespan::TicksPerDay);
}

int32 FDateTime::GetYear() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Year;
}

int32 FDateTime::GetMonth() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Month;
}

int32 FDateTime::GetDay() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Day;
}

// Counts from 1, so 31 December is 365 or 366.
int32 FDateTime::GetDayOfYear() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return int32(DaysBeforeMonth(Year, Month)) + Day;
}

// Day 719162, 1970-01-01, leaves 3 after division by 7, a Thursday.
EDayOfWeek FDateTime::GetDayOfWeek() const
{
	// 0001-01-01 was a Monday.
	return EDayOfWeek((Ticks / ETimespan::TicksPerDay) % 7);
}

int32 FDateTime::GetHour() const
{
	return int32((Ticks / ETimespan::TicksPerHour) % 24);
}

int32 FDateTime::GetHour12() const
{
	// Midnight and noon both give 12, and 13 gives 1.
	const int32 Hour = GetHour() % 12;
	return (Hour == 0) ? 12 : Hour;
}

int32 FDateTime::GetMinute() const
{
	return int32((Ticks / ETimespan::TicksPerMinute) % 60);
}

int32 FDateTime::GetSecond() const
{
	return int32((Ticks / ETimespan::TicksPerSecond) % 60);
}

int32 FDateTime::GetMillisecond() const
{
	return int32((Ticks / ETimespan::TicksPerMillisecond) % 1000);
}

// The result passes through the tick constructor, so a sum outside the supported years stops at
// the first or last moment.
FDateTime FDateTime::operator+(const FTimespan& Span) const
{
	return FDateTime((FTimespan(Ticks) + Span).GetTicks());
}

FDateTime FDateTime::operator-(const FTimespan& Span) const
{
	return FDateTime((FTimespan(Ticks) - Span).GetTicks());
}

FString FDateTime::ToString() const
{
	return ToString(TEXT("%Y.%m.%d-%H.%M.%S"));
}

FString FDateTime::ToString(const TCHAR* Format) const
{
	FString Result;
	if (!Format)
	{
		return Result;
	}
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	const FString DayName = DayNames[int32(GetDayOfWeek())];
	const FString MonthName = MonthNames[Month - 1];
	for (const TCHAR* At = Format; *At; ++At)
	{
		// A '%' at the very end has no specifier and is printed as it is.
		if (*At != TEXT('%') || At[1] == 0)
		{
			Result.AppendChar(*At);
			continue;
		}
		// Moves on to the specifier, so the loop's own step then passes it.
		switch (*++At)
		{
		case TEXT('Y'): Result += FString::Printf(TEXT("%04d"), Year); break;
		case TEXT('y'): Result += FString::Printf(TEXT("%02d"), Year % 100); break;
		case TEXT('m'): Result += FString::Printf(TEXT("%02d"), Month); break;
		case TEXT('d'): Result += FString::Printf(TEXT("%02d"), Day); break;
		case TEXT('e'): Result += FString::Printf(TEXT("%d"), Day); break;
		case TEXT('H'): Result += FString::Printf(TEXT("%02d"), GetHour()); break;
		case TEXT('I'): Result += FString::Printf(TEXT("%02d"), GetHour12()); break;
		case TEXT('l'): Result += FString::Printf(TEXT("%d"), GetHour12()); break;
		case TEXT('M'): Result += FString::Printf(TEXT("%02d"), GetMinute()); break;
		case TEXT('S'): Result += FString::Printf(TEXT("%02d"), GetSecond()); break;
		// Here %s is the milliseconds in three digits, unlike strftime, where it is commonly the
		// seconds since 1970.
		case TEXT('s'): Result += FString::Printf(TEXT("%03d"), GetMillisecond()); break;
		case TEXT('p'): Result += (GetHour() < 12) ? TEXT("AM") : TEXT("PM"); break;
		case TEXT('a'): Result += DayName.Left(3); break;
		case TEXT('A'): Result += DayName; break;
		case TEXT('b'): Result += MonthName.Left(3); break;
		case TEXT('B'): Result += MonthName; break;
		case TEXT('j'): Result += FString::Printf(TEXT("%03d"), GetDayOfYear()); break;
		case TEXT('%'): Result.AppendChar(TEXT('%')); break;
		// An unknown specifier is printed unchanged with its '%'.
		default: Result.AppendChar(TEXT('%')); Result.AppendChar(*At); break;
		}
	}
	return Result;
}

// The 'Z' is plain text and nothing is converted, so the value must already be in UTC for the
// suffix to hold. A result looks like 2024-03-05T07:08:09.045Z.
FString FDateTime::ToIso8601() const
{
	return ToString(TEXT("%Y-%m-%dT%H:%M:%S.%sZ"));
}
