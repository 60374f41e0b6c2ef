#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

#include <charconv>
#include <limits>
#include <type_traits>

/**
 * Reading and writing the pieces of property text. Every reader takes a null-terminated buffer, never reads past
 * the terminator, and returns the position after what it read, or null when the text is malformed.
 */
namespace UE::PropertyText
{
	const TCHAR* SkipWhitespace(const TCHAR* Buffer);

	/** A "quoted string" with backslash escapes (\" \\ \' \n \r \t); null when the quote is never closed. */
	const TCHAR* ReadQuotedString(const TCHAR* Buffer, FString& Out);

	/**
	 * After leading whitespace: a quoted string, or the run of characters up to whitespace or one of , ( ) = " '
	 * (may be empty).
	 */
	const TCHAR* ReadToken(const TCHAR* Buffer, FString& Out);

	/** A field name: letters, digits and underscores, at least one. */
	const TCHAR* ReadIdentifier(const TCHAR* Buffer, FString& Out);

	/** A path, quoted or plain, or the typed form Class'/Game/Dir/Asset.Asset' (Out is then the quoted part). */
	const TCHAR* ReadObjectPath(const TCHAR* Buffer, FString& Out);

	/** Steps over one value (nested brackets, quoted strings) up to the ',' or ')' that ends it. */
	const TCHAR* SkipValue(const TCHAR* Buffer);

	/**
	 * A bracketed list "(E1,E2,...)" with optional whitespace and trailing comma; ReadElement reads one element and
	 * returns the position after it, or null.
	 */
	const TCHAR* ReadList(const TCHAR* Buffer, TFunctionRef<const TCHAR*(const TCHAR*)> ReadElement);

	/** Appends Value in double quotes with the escapes ReadQuotedString reads. */
	void AppendQuoted(FString& Out, const FString& Value);

	/** True when only whitespace is left. */
	bool IsRestEmpty(const TCHAR* Buffer);

	/** The ASCII characters of Token, false for anything else (numbers are ASCII). */
	bool ToAscii(const FString& Token, std::string& Out);

	/** Integers in decimal; floating-point numbers as "%f" writes them ("1.500000"). */
	template<class T>
	FString NumberToString(T Value)
	{
		char Buffer[400];
		std::to_chars_result Result;
		if constexpr (std::is_floating_point_v<T>)
		{
			Result = std::to_chars(Buffer, Buffer + sizeof(Buffer) - 1, Value, std::chars_format::fixed, 6);
		}
		else
		{
			Result = std::to_chars(Buffer, Buffer + sizeof(Buffer) - 1, Value);
		}
		*Result.ptr = '\0';
		return FString(Buffer);
	}

	/**
	 * A number token: integers must fit T; floating-point numbers take any decimal or exponent form, with an
	 * optional leading '+' and trailing 'f'.
	 */
	template<class T>
	const TCHAR* ReadNumber(const TCHAR* Buffer, T& Out)
	{
		FString Token;
		const TCHAR* End = ReadToken(Buffer, Token);
		std::string Ascii;
		if (!End || !ToAscii(Token, Ascii))
		{
			return nullptr;
		}
		const char* First = Ascii.data();
		const char* Last = First + Ascii.size();
		if (Last - First > 1 && First[0] == '+' && First[1] != '-')
		{
			++First;
		}
		if constexpr (std::is_floating_point_v<T>)
		{
			// A suffix after a digit or point ("1.5f"); the 'f' of "inf", which is how infinity is written, stays.
			const bool bFloatSuffix = Last - First > 1 && (Last[-1] == 'f' || Last[-1] == 'F') && (FChar::IsDigit(TCHAR(Last[-2])) || Last[-2] == '.');
			if (bFloatSuffix)
			{
				--Last;
			}
			double Value = 0.0;
			const std::from_chars_result Result = std::from_chars(First, Last, Value, std::chars_format::general);
			if (Result.ec != std::errc() || Result.ptr != Last)
			{
				return nullptr;
			}
			constexpr double Max = double(std::numeric_limits<T>::max());
			Out = Value > Max ? std::numeric_limits<T>::infinity() : Value < -Max ? -std::numeric_limits<T>::infinity() : T(Value);
		}
		else
		{
			T Value{};
			const std::from_chars_result Result = std::from_chars(First, Last, Value);
			if (First == Last || Result.ec != std::errc() || Result.ptr != Last)
			{
				return nullptr;
			}
			Out = Value;
		}
		return End;
	}
}
