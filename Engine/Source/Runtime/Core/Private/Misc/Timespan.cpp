/*
 * Does time-span arithmetic and formatting on one signed 64-bit tick count. Results too large for
 * that count are clamped to its ends instead of wrapping: constructors and scaling go through
 * SaturateTicks, sums and differences through the two compiler-checked helpers. ToString splits
 * the magnitude into day, hour, minute, second and millisecond fields and expands a small
 * percent-code pattern.
 */
#include "Misc/Timespan.h"

#include "Math/UnrealMathUtility.h"

#include <limits>

namespace
{
	constexpr int64 MaxTicks = std::numeric_limits<int64>::max();
	constexpr int64 MinTicks = std::numeric_limits<int64>::min();

	int64 SaturateTicks(double Value)
	{
		// NaN fails both range comparisons below, and converting it to an integer is undefined, so
		// it becomes zero first.
		if (FMath::IsNaN(Value))
		{
			return 0;
		}
		// 2^63 as a double; anything at or beyond it saturates.
		constexpr double Limit = 9223372036854775808.0;
		if (Value >= Limit)
		{
			return MaxTicks;
		}
		if (Value <= -Limit)
		{
			return MinTicks;
		}
		// In range by now, so the cast is defined; it drops the fraction toward zero.
		return int64(Value);
	}

	int64 SaturateTicks(__int128 Value)
	{
		return (Value > MaxTicks) ? MaxTicks : ((Value < MinTicks) ? MinTicks : int64(Value));
	}

	int64 SaturatingAdd(int64 A, int64 B)
	{
		int64 Sum;
		if (__builtin_add_overflow(A, B, &Sum))
		{
			// Addition overflows only when both operands share a sign, so the sign of B alone
			// tells which end was passed.
			return (B > 0) ? MaxTicks : MinTicks;
		}
		return Sum;
	}

	int64 SaturatingSub(int64 A, int64 B)
	{
		int64 Difference;
		if (__builtin_sub_overflow(A, B, &Difference))
		{
			// Subtraction overflows only with operands on opposite sides; a negative B means the
			// result was too large.
			return (B < 0) ? MaxTicks : MinTicks;
		}
		return Difference;
	}
}

FTimespan::FTimespan(int32 Hours, int32 Minutes, int32 Seconds)
	: FTimespan(0, Hours, Minutes, Seconds)
{
}

// The sum is taken in 128 bits, so large parts of opposite sign can cancel, and only the final
// total is clamped.
FTimespan::FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds)
	: Ticks(SaturateTicks(__int128(ETimespan::TicksPerDay) * Days + __int128(ETimespan::TicksPerHour) * Hours
		+ __int128(ETimespan::TicksPerMinute) * Minutes + __int128(ETimespan::TicksPerSecond) * Seconds))
{
}

FTimespan FTimespan::MaxValue()
{
	return FTimespan(MaxTicks);
}

FTimespan FTimespan::MinValue()
{
	return FTimespan(MinTicks);
}

FTimespan FTimespan::FromUnits(double Value, int64 TicksPerUnit)
{
	return FTimespan(SaturateTicks(FMath::FloorToFloat(Value * double(TicksPerUnit) + 0.5)));
}

FTimespan FTimespan::operator+(const FTimespan& Other) const
{
	return FTimespan(SaturatingAdd(Ticks, Other.Ticks));
}

FTimespan FTimespan::operator-(const FTimespan& Other) const
{
	return FTimespan(SaturatingSub(Ticks, Other.Ticks));
}

FTimespan FTimespan::operator-() const
{
	// Negating MinTicks overflows the subtraction and gives MaxTicks.
	return FTimespan(SaturatingSub(0, Ticks));
}

FTimespan FTimespan::operator*(double Scalar) const
{
	return FTimespan(SaturateTicks(double(Ticks) * Scalar));
}

FString FTimespan::ToString() const
{
	// Division truncates toward zero, so spans shorter than a day in either direction omit the day
	// field.
	return ToString((Ticks / ETimespan::TicksPerDay != 0) ? TEXT("%n%d.%h:%m:%s.%f") : TEXT("%n%h:%m:%s.%f"));
}

FString FTimespan::ToString(const TCHAR* Format) const
{
	FString Result;
	if (!Format)
	{
		return Result;
	}
	const bool bNegative = Ticks < 0;
	// MinValue has no positive counterpart, so the magnitude is unsigned.
	const uint64 Magnitude = bNegative ? uint64(0) - uint64(Ticks) : uint64(Ticks);
	const uint64 Days = Magnitude / ETimespan::TicksPerDay;
	// Each field is the total in its unit, less whole larger units: 26 hours gives 1 day and 26 %
	// 24 = 2 hours.
	const uint64 Hours = (Magnitude / ETimespan::TicksPerHour) % 24;
	const uint64 Minutes = (Magnitude / ETimespan::TicksPerMinute) % 60;
	const uint64 Seconds = (Magnitude / ETimespan::TicksPerSecond) % 60;
	const uint64 Milliseconds = (Magnitude % ETimespan::TicksPerSecond) / ETimespan::TicksPerMillisecond;
	for (const TCHAR* At = Format; *At; ++At)
	{
		// A percent sign at the very end has no code after it and is printed as it stands.
		if (*At != TEXT('%') || At[1] == 0)
		{
			Result.AppendChar(*At);
			continue;
		}
		switch (*++At)
		{
		// Lower-case n writes a sign even for zero, which gets a plus; upper-case N writes only a
		// minus.
		case TEXT('n'): Result.AppendChar(bNegative ? TEXT('-') : TEXT('+')); break;
		case TEXT('N'): if (bNegative) { Result.AppendChar(TEXT('-')); } break;
		case TEXT('d'): Result += FString::Printf(TEXT("%llu"), (unsigned long long)Days); break;
		case TEXT('h'): Result += FString::Printf(TEXT("%02llu"), (unsigned long long)Hours); break;
		case TEXT('m'): Result += FString::Printf(TEXT("%02llu"), (unsigned long long)Minutes); break;
		case TEXT('s'): Result += FString::Printf(TEXT("%02llu"), (unsigned long long)Seconds); break;
		case TEXT('f'): Result += FString::Printf(TEXT("%03llu"), (unsigned long long)Milliseconds); break;
		case TEXT('%'): Result.AppendChar(TEXT('%')); break;
		// Unknown codes are kept with their percent sign.
		default: Result.AppendChar(TEXT('%')); Result.AppendChar(*At); break;
		}
	}
	return Result;
}
