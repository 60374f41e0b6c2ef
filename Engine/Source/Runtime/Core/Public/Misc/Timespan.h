/*
 * Represents a duration as one signed 64-bit tick count, from which every other figure is derived
 * on request. Factories scale a number of units into ticks, the total getters divide back to a
 * fractional figure, and the part getters split the count into whole components. Compound
 * assignments go through the binary operators, so both forms share the same overflow behaviour.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <compare>

namespace ETimespan
{
	// Each constant is the one above times the next ratio, starting from 10,000 ticks of 100 ns in
	// a millisecond.
	inline constexpr int64 TicksPerMillisecond = 10000;
	inline constexpr int64 TicksPerSecond = 10000000;
	inline constexpr int64 TicksPerMinute = 600000000;
	inline constexpr int64 TicksPerHour = 36000000000;
	inline constexpr int64 TicksPerDay = 864000000000;
}

// A signed duration in ticks of 100 nanoseconds. Arithmetic saturates at MinValue/MaxValue
// instead of overflowing; conversions from NaN give zero.
struct CORE_API FTimespan
{
	constexpr FTimespan() = default;
	// Takes raw ticks, not seconds: FTimespan(1) lasts 100 ns. Being explicit, it keeps a plain
	// integer from turning into a span unnoticed.
	constexpr explicit FTimespan(int64 InTicks) : Ticks(InTicks) {}
	FTimespan(int32 Hours, int32 Minutes, int32 Seconds);
	FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds);

	static FTimespan FromDays(double Days) { return FromUnits(Days, ETimespan::TicksPerDay); }
	static FTimespan FromHours(double Hours) { return FromUnits(Hours, ETimespan::TicksPerHour); }
	static FTimespan FromMinutes(double Minutes) { return FromUnits(Minutes, ETimespan::TicksPerMinute); }
	static FTimespan FromSeconds(double Seconds) { return FromUnits(Seconds, ETimespan::TicksPerSecond); }
	static FTimespan FromMilliseconds(double Milliseconds) { return FromUnits(Milliseconds, ETimespan::TicksPerMillisecond); }
	static constexpr FTimespan Zero() { return FTimespan(0); }
	static FTimespan MaxValue();
	static FTimespan MinValue();

	int64 GetTicks() const { return Ticks; }
	bool IsZero() const { return Ticks == 0; }
	double GetTotalDays() const { return double(Ticks) / ETimespan::TicksPerDay; }
	double GetTotalHours() const { return double(Ticks) / ETimespan::TicksPerHour; }
	double GetTotalMinutes() const { return double(Ticks) / ETimespan::TicksPerMinute; }
	double GetTotalSeconds() const { return double(Ticks) / ETimespan::TicksPerSecond; }
	double GetTotalMilliseconds() const { return double(Ticks) / ETimespan::TicksPerMillisecond; }

	// Whole days, then the parts within the day; all carry the sign of the span.
	int32 GetDays() const { return int32(Ticks / ETimespan::TicksPerDay); }
	// Division truncates toward zero and the remainder keeps the sign, so a span of minus 90
	// minutes gives -1 here and -30 from GetMinutes.
	int32 GetHours() const { return int32((Ticks / ETimespan::TicksPerHour) % 24); }
	int32 GetMinutes() const { return int32((Ticks / ETimespan::TicksPerMinute) % 60); }
	int32 GetSeconds() const { return int32((Ticks / ETimespan::TicksPerSecond) % 60); }
	// Drops anything below a millisecond: 12,345,000 ticks leave 2,345,000 within the second,
	// which gives 234.
	int32 GetFractionMilli() const { return int32((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMillisecond); }

	FTimespan operator+(const FTimespan& Other) const;
	FTimespan operator-(const FTimespan& Other) const;
	FTimespan operator-() const;
	FTimespan operator*(double Scalar) const;
	FTimespan& operator+=(const FTimespan& Other) { return *this = *this + Other; }
	FTimespan& operator-=(const FTimespan& Other) { return *this = *this - Other; }
	// Compares Ticks, the sole member, and also supplies equality.
	auto operator<=>(const FTimespan& Other) const = default;

	// "[+-][d.]hh:mm:ss.fff"
	FString ToString() const;
	// %n sign (+ or -), %N sign (- only), %d days, %h hours, %m minutes, %s seconds, %f milliseconds, %% percent.
	FString ToString(const TCHAR* Format) const;

private:
	// Shared by all the From factories, which differ only in the unit size they pass.
	static FTimespan FromUnits(double Value, int64 TicksPerUnit);

	int64 Ticks = 0;
};
