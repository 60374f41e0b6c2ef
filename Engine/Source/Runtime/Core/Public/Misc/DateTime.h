#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/Timespan.h"

#include <compare>

enum class EDayOfWeek
{
	Monday = 0,
	Tuesday,
	Wednesday,
	Thursday,
	Friday,
	Saturday,
	Sunday
};

// A moment between 0001-01-01 00:00:00 and 9999-12-31 23:59:59.9999999, in ticks of 100 ns.
// Arithmetic saturates at those ends.
struct CORE_API FDateTime
{
	constexpr FDateTime() = default;
	// Ticks outside the range clamp to it.
	explicit FDateTime(int64 InTicks);
	// Components that fail Validate give MinValue().
	FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0, int32 Millisecond = 0);

	// The wall clock (local time zone, then UTC) and today's local midnight, as UE::Core::SetSystemClock has it.
	static FDateTime Now();
	static FDateTime UtcNow();
	static FDateTime Today();
	static FDateTime MinValue();
	static FDateTime MaxValue();

	static bool IsLeapYear(int32 Year);
	// 0 for a month outside 1..12.
	static int32 DaysInMonth(int32 Year, int32 Month);
	static int32 DaysInYear(int32 Year);
	static bool Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond);

	// Year, month, day, hour, minute, second and an optional millisecond, separated by any of '-', '.', ':' and ' '
	// ("yyyy.mm.dd-hh.mm.ss:ms"); a real date and time only. OutDateTime is untouched on failure.
	static bool Parse(const FString& DateTimeString, FDateTime& OutDateTime);
	// "yyyy-mm-dd", optionally followed by "Thh:mm", ":ss", ".fraction" and "Z" or "+hh:mm"/"-hh:mm";
	// the result is in UTC. OutDateTime is untouched on failure.
	static bool ParseIso8601(const TCHAR* DateTimeString, FDateTime& OutDateTime);

	int64 GetTicks() const { return Ticks; }
	FDateTime GetDate() const;
	FTimespan GetTimeOfDay() const;
	int32 GetYear() const;
	int32 GetMonth() const;
	int32 GetDay() const;
	int32 GetDayOfYear() const;
	EDayOfWeek GetDayOfWeek() const;
	int32 GetHour() const;
	// 1..12.
	int32 GetHour12() const;
	int32 GetMinute() const;
	int32 GetSecond() const;
	int32 GetMillisecond() const;

	FDateTime operator+(const FTimespan& Span) const;
	FDateTime operator-(const FTimespan& Span) const;
	FTimespan operator-(const FDateTime& Other) const { return FTimespan(Ticks - Other.Ticks); }
	FDateTime& operator+=(const FTimespan& Span) { return *this = *this + Span; }
	FDateTime& operator-=(const FTimespan& Span) { return *this = *this - Span; }
	auto operator<=>(const FDateTime& Other) const = default;

	// "yyyy.mm.dd-hh.mm.ss"
	FString ToString() const;
	// %Y year, %y two-digit year, %m month 01-12, %d day 01-31, %e day 1-31, %H hour 00-23,
	// %I hour 01-12, %l hour 1-12, %M minute, %S second, %s millisecond 000-999, %p AM/PM,
	// %a/%A day name short/long, %b/%B month name short/long, %j day of year 001-366, %% percent.
	FString ToString(const TCHAR* Format) const;
	// "yyyy-mm-ddThh:mm:ss.fffZ"
	FString ToIso8601() const;

private:
	void GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const;

	int64 Ticks = 0;
};

namespace UE::Core
{
	/** Where FDateTime reads the wall clock. */
	class ISystemClock
	{
	public:
		virtual ~ISystemClock() = default;
		virtual FDateTime LocalNow() const = 0;
		virtual FDateTime UtcNow() const = 0;
	};

	/** Puts Clock in place of the system's (null: the system's again); the stand-in's test machinery sets it. */
	CORE_API void SetSystemClock(const ISystemClock* Clock);
}
