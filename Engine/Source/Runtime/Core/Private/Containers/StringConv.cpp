/*
 * Converts strings between UTF-16 and UTF-8 by way of single code points. Each converter's
 * pointer-only constructor counts units up to the null and forwards to the sized one, which
 * appends to Converted. Malformed input never stops a conversion: the bad part becomes U+FFFD and
 * decoding carries on after it. A null source converts to nothing, whatever length is given.
 */
#include "Containers/StringConv.h"

namespace
{
	constexpr char32_t ReplacementChar = 0xFFFD;

	int32 CountUntilNull(const TCHAR* Source)
	{
		int32 Len = 0;
		while (Source && Source[Len])
		{
			++Len;
		}
		return Len;
	}

	int32 CountUntilNull(const ANSICHAR* Source)
	{
		int32 Len = 0;
		while (Source && Source[Len])
		{
			++Len;
		}
		return Len;
	}

	void AppendUtf8(std::string& Out, char32_t CodePoint)
	{
		if (CodePoint < 0x80)
		{
			Out.push_back(static_cast<char>(CodePoint));
		}
		else if (CodePoint < 0x800)
		{
			Out.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
			Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
		else if (CodePoint < 0x10000)
		{
			Out.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
			Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
			Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
		else
		{
			Out.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
			Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
			Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
			Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
	}

	// Code points from 0x10000 up become a surrogate pair, with the top ten bits of the offset in
	// the first unit and the low ten in the second.
	void AppendUtf16(std::u16string& Out, char32_t CodePoint)
	{
		if (CodePoint < 0x10000)
		{
			Out.push_back(static_cast<char16_t>(CodePoint));
		}
		else
		{
			CodePoint -= 0x10000;
			Out.push_back(static_cast<char16_t>(0xD800 + (CodePoint >> 10)));
			Out.push_back(static_cast<char16_t>(0xDC00 + (CodePoint & 0x3FF)));
		}
	}

	bool IsHighSurrogate(char32_t Unit) { return Unit >= 0xD800 && Unit <= 0xDBFF; }
	bool IsLowSurrogate(char32_t Unit) { return Unit >= 0xDC00 && Unit <= 0xDFFF; }
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Source)
	: FTCHARToUTF8(Source, CountUntilNull(Source))
{
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Source, int32 SourceLen)
{
	for (int32 Index = 0; Source && Index < SourceLen; ++Index)
	{
		const char32_t Unit = Source[Index];
		// The bound is tested before the next unit is read, so a high surrogate at the end counts
		// as unpaired. The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
		if (IsHighSurrogate(Unit) && Index + 1 < SourceLen && IsLowSurrogate(Source[Index + 1]))
		{
			AppendUtf8(Converted, 0x10000 + ((Unit - 0xD800) << 10) + (static_cast<char32_t>(Source[Index + 1]) - 0xDC00));
			++Index;
		}
		else
		{
			AppendUtf8(Converted, (IsHighSurrogate(Unit) || IsLowSurrogate(Unit)) ? ReplacementChar : Unit);
		}
	}
}

FUTF8ToTCHAR::FUTF8ToTCHAR(const ANSICHAR* Source)
	: FUTF8ToTCHAR(Source, CountUntilNull(Source))
{
}

FUTF8ToTCHAR::FUTF8ToTCHAR(const ANSICHAR* Source, int32 SourceLen)
{
	const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(Source);
	int32 Index = 0;
	while (Source && Index < SourceLen)
	{
		const unsigned char Lead = Bytes[Index];
		int32 Trail = 0;
		char32_t CodePoint = 0;
		// Smallest code point that needs this sequence length; anything lower is an overlong form
		// and is rejected below, such as C0 80 for 0.
		char32_t Minimum = 0;
		if (Lead < 0x80)
		{
			CodePoint = Lead;
		}
		else if ((Lead & 0xE0) == 0xC0)
		{
			Trail = 1;
			CodePoint = Lead & 0x1F;
			Minimum = 0x80;
		}
		else if ((Lead & 0xF0) == 0xE0)
		{
			Trail = 2;
			CodePoint = Lead & 0x0F;
			Minimum = 0x800;
		}
		else if ((Lead & 0xF8) == 0xF0)
		{
			Trail = 3;
			CodePoint = Lead & 0x07;
			Minimum = 0x10000;
		}
		else
		{
			AppendUtf16(Converted, ReplacementChar);
			++Index;
			continue;
		}

		int32 Consumed = 1;
		bool bValid = true;
		for (; Consumed <= Trail; ++Consumed)
		{
			// Stops at the first byte that is not a continuation without consuming it, so E2 82 41
			// yields one U+FFFD and then 'A'.
			if (Index + Consumed >= SourceLen || (Bytes[Index + Consumed] & 0xC0) != 0x80)
			{
				bValid = false;
				break;
			}
			CodePoint = (CodePoint << 6) | (Bytes[Index + Consumed] & 0x3F);
		}
		if (bValid && (CodePoint < Minimum || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)))
		{
			bValid = false;
		}
		AppendUtf16(Converted, bValid ? CodePoint : ReplacementChar);
		Index += Consumed;
	}
}
