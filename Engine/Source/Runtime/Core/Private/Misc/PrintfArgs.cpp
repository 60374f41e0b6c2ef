/*
 * Formats printf-style text into UTF-16 from an array of typed arguments. FormatPrintf copies
 * plain text and reads each conversion into an FSpec, then AppendConversion turns the next
 * argument into the type that conversion expects, whatever type was passed. Numbers go to snprintf
 * with a rebuilt format, while characters and strings are padded here. Star widths, star
 * precisions and values share one ArgIndex, so they must be read in the order they stand in the
 * format.
 */
#include "Misc/PrintfArgs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace UE::Core
{
	namespace
	{
		// Bounds keep an absurd width or precision from content from turning into a huge allocation.
		constexpr int32 MaxWidth = 4096;
		constexpr int32 MaxPrecision = 512;

		// A Width or Precision of -1 means not given, which differs from 0: "%.0f" asks for no
		// decimals, "%f" for the default six.
		struct FSpec
		{
			std::string Flags;
			int32 Width = -1;
			int32 Precision = -1;
			bool bLong = false;
			TCHAR Conversion = 0;
		};

		const FPrintfArg& NextArg(const FPrintfArg* Args, int32 NumArgs, int32& ArgIndex)
		{
			// When the arguments run out, this static default is handed back, so the reference
			// stays valid and the array is not overrun.
			static const FPrintfArg Missing;
			return ArgIndex < NumArgs ? Args[ArgIndex++] : Missing;
		}

		int64 AsSigned(const FPrintfArg& Arg)
		{
			switch (Arg.Type)
			{
			case FPrintfArg::EType::Signed: return Arg.Signed;
			case FPrintfArg::EType::Unsigned: return static_cast<int64>(Arg.Unsigned);
			case FPrintfArg::EType::Floating:
				if (std::isnan(Arg.Floating))
				{
					return 0;
				}
				// Casting a double outside int64 is undefined, hence the clamps. The limit is
				// 2^63, one more than int64 can hold, so the test is >= and not >.
				if (Arg.Floating >= 9.2233720368547758e18)
				{
					return std::numeric_limits<int64>::max();
				}
				if (Arg.Floating <= -9.2233720368547758e18)
				{
					return std::numeric_limits<int64>::min();
				}
				return static_cast<int64>(Arg.Floating);
			case FPrintfArg::EType::Pointer: return static_cast<int64>(reinterpret_cast<UPTRINT>(Arg.Pointer));
			default: return 0;
			}
		}

		double AsFloating(const FPrintfArg& Arg)
		{
			switch (Arg.Type)
			{
			case FPrintfArg::EType::Floating: return Arg.Floating;
			case FPrintfArg::EType::Signed: return static_cast<double>(Arg.Signed);
			case FPrintfArg::EType::Unsigned: return static_cast<double>(Arg.Unsigned);
			default: return 0.0;
			}
		}

		void AppendAscii(std::u16string& Out, const char* Text, int Length)
		{
			for (int Index = 0; Index < Length; ++Index)
			{
				// Going through unsigned char stops bytes from 0x80 up from being sign-extended.
				Out.push_back(static_cast<TCHAR>(static_cast<unsigned char>(Text[Index])));
			}
		}

		// ValueType must match the modifier and conversion, because snprintf reads the argument as
		// the format says. Width 8, precision 2 and 'f' rebuild to "%8.2f".
		template <typename ValueType>
		void AppendWithCFormat(std::u16string& Out, const FSpec& Spec, const char* LengthModifier, char Conversion, ValueType Value)
		{
			// Built with appends only: GCC 12 reports a false -Wrestrict for string operator+ here.
			std::string CFormat(1, '%');
			CFormat.append(Spec.Flags);
			if (Spec.Width >= 0)
			{
				CFormat.append(std::to_string(Spec.Width));
			}
			if (Spec.Precision >= 0)
			{
				CFormat.push_back('.');
				CFormat.append(std::to_string(Spec.Precision));
			}
			CFormat.append(LengthModifier);
			CFormat.push_back(Conversion);

			// The first call only measures; the buffer takes one more byte for the terminator,
			// which is not copied. A size of 0 is possible: "%.0d" with 0 prints nothing.
			const int Needed = std::snprintf(nullptr, 0, CFormat.c_str(), Value);
			if (Needed <= 0)
			{
				return;
			}
			std::string Buffer(static_cast<size_t>(Needed) + 1, '\0');
			std::snprintf(Buffer.data(), Buffer.size(), CFormat.c_str(), Value);
			AppendAscii(Out, Buffer.data(), Needed);
		}

		void AppendPadded(std::u16string& Out, const FSpec& Spec, const std::u16string& Text)
		{
			const bool bLeftAlign = Spec.Flags.find('-') != std::string::npos;
			// Width 6 with "abc" gives three spaces; a width of -1 or a longer text gives none.
			// The 0 flag has no effect here.
			const size_t Padding = Spec.Width > static_cast<int32>(Text.size()) ? static_cast<size_t>(Spec.Width) - Text.size() : 0;
			if (!bLeftAlign)
			{
				Out.append(Padding, u' ');
			}
			Out += Text;
			if (bLeftAlign)
			{
				Out.append(Padding, u' ');
			}
		}

		std::u16string StringArgText(const FPrintfArg& Arg, int32 Precision)
		{
			std::u16string Text;
			// Precision caps the characters copied, so "%.3s" of "abcdef" gives "abc". The text
			// for a null string is not cut.
			const size_t Limit = Precision >= 0 ? static_cast<size_t>(Precision) : std::u16string::npos;
			if (Arg.Type == FPrintfArg::EType::WideString)
			{
				if (Arg.WideString == nullptr)
				{
					return u"(null)";
				}
				for (const TCHAR* Char = Arg.WideString; *Char && Text.size() < Limit; ++Char)
				{
					Text.push_back(*Char);
				}
			}
			else if (Arg.Type == FPrintfArg::EType::AnsiString)
			{
				if (Arg.AnsiString == nullptr)
				{
					return u"(null)";
				}
				for (const ANSICHAR* Char = Arg.AnsiString; *Char && Text.size() < Limit; ++Char)
				{
					// Each byte becomes one code unit, with no UTF-8 decoding.
					Text.push_back(static_cast<TCHAR>(static_cast<unsigned char>(*Char)));
				}
			}
			return Text;
		}

		void AppendConversion(std::u16string& Out, const FSpec& Spec, const FPrintfArg& Arg)
		{
			switch (Spec.Conversion)
			{
			case u'd':
			case u'i':
				if (Spec.bLong)
				{
					AppendWithCFormat(Out, Spec, "ll", 'd', static_cast<long long>(AsSigned(Arg)));
				}
				else
				{
					// Without a long modifier only the low 32 bits count: 4294967297 prints as 1.
					AppendWithCFormat(Out, Spec, "", 'd', static_cast<int>(static_cast<int32>(AsSigned(Arg))));
				}
				break;
			case u'u':
			case u'x':
			case u'X':
			case u'o':
			{
				const char Conversion = static_cast<char>(Spec.Conversion);
				// AsSigned keeps the bit pattern of an unsigned argument, so casting back restores
				// it; -1 under "%x" prints ffffffff.
				const uint64 Bits = static_cast<uint64>(AsSigned(Arg));
				if (Spec.bLong)
				{
					AppendWithCFormat(Out, Spec, "ll", Conversion, static_cast<unsigned long long>(Bits));
				}
				else
				{
					AppendWithCFormat(Out, Spec, "", Conversion, static_cast<unsigned>(static_cast<uint32>(Bits)));
				}
				break;
			}
			case u'f':
			case u'F':
			case u'e':
			case u'E':
			case u'g':
			case u'G':
				AppendWithCFormat(Out, Spec, "", static_cast<char>(Spec.Conversion), AsFloating(Arg));
				break;
			case u'c':
				AppendPadded(Out, Spec, std::u16string(1, static_cast<TCHAR>(AsSigned(Arg))));
				break;
			case u's':
				AppendPadded(Out, Spec, StringArgText(Arg, Spec.Precision));
				break;
			case u'p':
				AppendWithCFormat(Out, Spec, "", 'p', Arg.Type == FPrintfArg::EType::Pointer ? Arg.Pointer : nullptr);
				break;
			default:
				break;
			}
		}

		int32 ParseNumber(const TCHAR*& Cursor, int32 Limit)
		{
			int32 Value = 0;
			while (*Cursor >= u'0' && *Cursor <= u'9')
			{
				// Clamping at each digit keeps the product within int32 however long the number
				// is, and the remaining digits are still consumed.
				Value = std::min(Limit, Value * 10 + static_cast<int32>(*Cursor - u'0'));
				++Cursor;
			}
			return Value;
		}

		int32 StarValue(const FPrintfArg* Args, int32 NumArgs, int32& ArgIndex, int32 Limit)
		{
			// A negative argument becomes -1, which FSpec reads as not given; one above Limit is
			// cut to it.
			return static_cast<int32>(std::clamp<int64>(AsSigned(NextArg(Args, NumArgs, ArgIndex)), -1, Limit));
		}
	}

	std::u16string FormatPrintf(const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs)
	{
		std::u16string Out;
		if (Format == nullptr)
		{
			return Out;
		}
		int32 ArgIndex = 0;
		const TCHAR* Cursor = Format;
		while (*Cursor)
		{
			if (*Cursor != u'%')
			{
				Out.push_back(*Cursor++);
				continue;
			}
			const TCHAR* const SpecStart = Cursor++;
			if (*Cursor == u'%')
			{
				Out.push_back(u'%');
				++Cursor;
				continue;
			}

			FSpec Spec;
			while (*Cursor == u'-' || *Cursor == u'+' || *Cursor == u' ' || *Cursor == u'#' || *Cursor == u'0')
			{
				// Repeated flags are stored once, so the rebuilt format stays short.
				if (Spec.Flags.find(static_cast<char>(*Cursor)) == std::string::npos)
				{
					Spec.Flags += static_cast<char>(*Cursor);
				}
				++Cursor;
			}
			if (*Cursor == u'*')
			{
				++Cursor;
				Spec.Width = StarValue(Args, NumArgs, ArgIndex, MaxWidth);
			}
			else
			{
				Spec.Width = (*Cursor >= u'0' && *Cursor <= u'9') ? ParseNumber(Cursor, MaxWidth) : -1;
			}
			if (*Cursor == u'.')
			{
				++Cursor;
				if (*Cursor == u'*')
				{
					++Cursor;
					Spec.Precision = StarValue(Args, NumArgs, ArgIndex, MaxPrecision);
				}
				else
				{
					// A dot without digits reads as precision 0, as in C.
					Spec.Precision = ParseNumber(Cursor, MaxPrecision);
				}
			}
			while (*Cursor == u'h' || *Cursor == u'l' || *Cursor == u'L' || *Cursor == u'z' || *Cursor == u'j' || *Cursor == u't')
			{
				// h and L are skipped without effect, so "%hd" formats like "%d".
				Spec.bLong = Spec.bLong || *Cursor == u'l' || *Cursor == u'z' || *Cursor == u'j' || *Cursor == u't';
				++Cursor;
			}
			// I64 is the Windows spelling of a 64-bit length. The tests run left to right, so a
			// string ending early stops them at its terminator.
			if (Cursor[0] == u'I' && Cursor[1] == u'6' && Cursor[2] == u'4')
			{
				Spec.bLong = true;
				Cursor += 3;
			}

			static constexpr std::u16string_view Conversions = u"diuxXofFeEgGcsp";
			// For "%y" the "%" is kept here and the y is copied by the next pass; a lone "%" at
			// the end is kept too. No value argument is used up.
			if (*Cursor == 0 || Conversions.find(*Cursor) == std::u16string_view::npos)
			{
				// Not a conversion we know: keep the text as written.
				Out.append(SpecStart, Cursor);
				continue;
			}
			Spec.Conversion = *Cursor++;
			// "%05.1f" with 2.5 arrives as flag 0, width 5 and precision 1, and gives 002.5.
			AppendConversion(Out, Spec, NextArg(Args, NumArgs, ArgIndex));
		}
		return Out;
	}
}
