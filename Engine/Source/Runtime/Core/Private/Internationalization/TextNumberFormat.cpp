/*
 * Turns numbers into text with fixed separators and expands named arguments in patterns. The
 * integer and floating formatters each reduce a value to a sign and strings of plain digits, then
 * hand these to one builder that pads, groups and joins them. Pattern expansion is separate and
 * leaves the lookup of names to its caller.
 */
#include "Internationalization/TextNumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace UE::Core::Private
{
	namespace
	{
		// Caps the digit options, so an extreme setting cannot ask for a huge string.
		constexpr int32 MaxDigitsOption = 64;

		const FNumberFormattingOptions& OrDefault(const FNumberFormattingOptions* Options)
		{
			return Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping();
		}

		FString BuildNumber(bool bNegative, std::string IntegralDigits, std::string FractionalDigits, const FNumberFormattingOptions& Options)
		{
			const size_t MinIntegral = static_cast<size_t>(std::clamp(Options.MinimumIntegralDigits, 0, MaxDigitsOption));
			if (IntegralDigits.size() < MinIntegral)
			{
				// Padding comes before grouping, so 7 with a minimum of four digits becomes 0,007.
				IntegralDigits.insert(0, MinIntegral - IntegralDigits.size(), '0');
			}
			// Looks at the digits left after rounding, so -0.001 shown with two decimals gets no
			// minus sign.
			const bool bAllZero = IntegralDigits.find_first_not_of('0') == std::string::npos &&
				FractionalDigits.find_first_not_of('0') == std::string::npos;

			FString Result;
			if (bNegative && !bAllZero)
			{
				Result.AppendChar(u'-');
			}
			for (size_t Index = 0; Index < IntegralDigits.size(); ++Index)
			{
				const size_t Remaining = IntegralDigits.size() - Index;
				// For 1234567 commas fall where 6 and 3 digits remain; the Index test keeps 123456
				// from starting with one.
				if (Options.UseGrouping && Index > 0 && Remaining % 3 == 0)
				{
					Result.AppendChar(u',');
				}
				Result.AppendChar(static_cast<TCHAR>(IntegralDigits[Index]));
			}
			if (!FractionalDigits.empty())
			{
				Result.AppendChar(u'.');
				for (const char Digit : FractionalDigits)
				{
					Result.AppendChar(static_cast<TCHAR>(Digit));
				}
			}
			return Result;
		}

		std::string FractionalPart(int32 MinimumDigits)
		{
			return std::string(static_cast<size_t>(std::clamp(MinimumDigits, 0, MaxDigitsOption)), '0');
		}
	}

	FString FormatInteger(int64 Value, const FNumberFormattingOptions* Options)
	{
		// Negating as unsigned gives the right magnitude even for the lowest int64, where -Value
		// would overflow.
		const uint64 Magnitude = Value < 0 ? 0 - static_cast<uint64>(Value) : static_cast<uint64>(Value);
		const FNumberFormattingOptions& Used = OrDefault(Options);
		return BuildNumber(Value < 0, std::to_string(Magnitude), FractionalPart(Used.MinimumFractionalDigits), Used);
	}

	FString FormatInteger(uint64 Value, const FNumberFormattingOptions* Options)
	{
		const FNumberFormattingOptions& Used = OrDefault(Options);
		return BuildNumber(false, std::to_string(Value), FractionalPart(Used.MinimumFractionalDigits), Used);
	}

	FString FormatFloating(double Value, const FNumberFormattingOptions* Options)
	{
		if (std::isnan(Value))
		{
			return FString(u"NaN");
		}
		if (std::isinf(Value))
		{
			return FString(Value < 0 ? u"-Inf" : u"Inf");
		}
		const FNumberFormattingOptions& Used = OrDefault(Options);
		const int32 MaxFractional = std::clamp(Used.MaximumFractionalDigits, 0, MaxDigitsOption);
		// The maximum wins over a larger minimum: a minimum of 4 with a maximum of 2 gives 2.
		const size_t MinFractional = static_cast<size_t>(std::clamp(Used.MinimumFractionalDigits, 0, MaxFractional));

		// The first call only measures, because a large double can need over 300 digits.
		const int Needed = std::snprintf(nullptr, 0, "%.*f", static_cast<int>(MaxFractional), std::fabs(Value));
		std::string Text(static_cast<size_t>(std::max(Needed, 0)) + 1, '\0');
		std::snprintf(Text.data(), Text.size(), "%.*f", static_cast<int>(MaxFractional), std::fabs(Value));
		Text.resize(static_cast<size_t>(std::max(Needed, 0)));

		const size_t Dot = Text.find('.');
		std::string Integral = Text.substr(0, Dot);
		std::string Fractional = Dot == std::string::npos ? std::string() : Text.substr(Dot + 1);
		// With a minimum of 1, 2.500 shrinks to 2.5; with 0, 3.000 loses all its decimals and
		// BuildNumber leaves out the dot.
		while (Fractional.size() > MinFractional && Fractional.back() == '0')
		{
			Fractional.pop_back();
		}
		return BuildNumber(std::signbit(Value), Integral, Fractional, Used);
	}

	FString FormatPattern(const FString& Pattern, TFunctionRef<bool(const FString& Name, FString& OutValue)> Resolve)
	{
		FString Result;
		const int32 Length = Pattern.Len();
		int32 Index = 0;
		while (Index < Length)
		{
			const TCHAR Char = Pattern[Index];
			// A backtick at the very end has nothing to escape and is copied as it is.
			if (Char == u'`' && Index + 1 < Length)
			{
				Result.AppendChar(Pattern[Index + 1]);
				Index += 2;
				continue;
			}
			int32 Close = INDEX_NONE;
			if (Char == u'{')
			{
				Close = Pattern.Find(u"}", ESearchCase::CaseSensitive, ESearchDir::FromStart, Index + 1);
			}
			FString Value;
			// On failure only the brace is copied and scanning resumes right after it, so in {a{b}
			// the inner {b} still gets its turn. Resolved text is not scanned again.
			if (Close != INDEX_NONE && Resolve(Pattern.Mid(Index + 1, Close - Index - 1), Value))
			{
				Result += Value;
				Index = Close + 1;
				continue;
			}
			Result.AppendChar(Char);
			++Index;
		}
		return Result;
	}
}
