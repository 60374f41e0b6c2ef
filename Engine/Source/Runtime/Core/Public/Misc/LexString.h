/*
 * Converts basic values to and from text through overload sets, so generic code can call one name
 * for whichever type it holds. Integers share constrained templates that go through a 64-bit type,
 * and bool is kept out of them because it reads and writes words. Reading comes in two strengths:
 * the lenient form assigns a result without reporting failure, while the strict form returns
 * whether the text was accepted.
 */
#pragma once

#include "Containers/UnrealString.h"

#include <limits>
#include <type_traits>

// LexToString / LexFromString / LexTryParseString for the basic types. LexFromString is lenient (like Atoi: "12abc"
// gives 12, junk gives 0); LexTryParseString only succeeds when the whole string is a value of the type.

inline FString LexToString(const FString& Value) { return Value; }
inline FString LexToString(const TCHAR* Value) { return FString(Value); }
inline FString LexToString(bool Value) { return FString(Value ? u"true" : u"false"); }

template <typename T>
	requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
FString LexToString(T Value)
{
	if constexpr (std::is_signed_v<T>)
	{
		// Widening to long long makes the argument match %lld whatever the size of T.
		return FString::Printf(u"%lld", static_cast<long long>(Value));
	}
	else
	{
		return FString::Printf(u"%llu", static_cast<unsigned long long>(Value));
	}
}

// %f prints six decimals, so 0.1234567 becomes "0.123457" and a very small value can read back as
// zero.
inline FString LexToString(float Value) { return FString::Printf(u"%f", Value); }
inline FString LexToString(double Value) { return FString::Printf(u"%f", Value); }

inline void LexFromString(FString& OutValue, const TCHAR* Buffer) { OutValue = Buffer; }
inline void LexFromString(bool& OutValue, const TCHAR* Buffer) { OutValue = FCString::ToBool(Buffer); }
inline void LexFromString(float& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atof(Buffer); }
inline void LexFromString(double& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atod(Buffer); }

template <typename T>
	requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
void LexFromString(T& OutValue, const TCHAR* Buffer)
{
	const int64 Value = FCString::Atoi64(Buffer);
	// The cast does no range check: "300" read into a uint8 gives 44.
	OutValue = static_cast<T>(Value);
}

CORE_API bool LexTryParseString(int64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(double& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(float& OutValue, const TCHAR* Buffer);
/** "true"/"false", "yes"/"no", "on"/"off" (any case), "1"/"0". */
CORE_API bool LexTryParseString(bool& OutValue, const TCHAR* Buffer);

/** Smaller integers: fails when the value does not fit, leaving OutValue alone. */
template <typename T>
	requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int64> && !std::is_same_v<T, uint64>)
bool LexTryParseString(T& OutValue, const TCHAR* Buffer)
{
	using FWide = std::conditional_t<std::is_signed_v<T>, int64, uint64>;
	FWide Wide = 0;
	// Parsing into a local of the widest type of the same signedness lets the limits be tested
	// before narrowing. For int8, "200" parses as 200, exceeds 127 and is refused.
	if (!LexTryParseString(Wide, Buffer) || Wide < static_cast<FWide>(std::numeric_limits<T>::min()) ||
		Wide > static_cast<FWide>(std::numeric_limits<T>::max()))
	{
		return false;
	}
	OutValue = static_cast<T>(Wide);
	return true;
}
