/*
 * Holds the ini grammar in both directions: ClassifyLine and UnquoteValue serve reading,
 * AppendKeyValues and AppendSectionBody serve writing. The validity checks refuse keys, names and
 * values that could not pass through a line unchanged. Quoting and unquoting must stay exact
 * opposites, and the operators written must match what the reader does with them, so a change on
 * one side needs the same change on the other.
 */
#include "Misc/ConfigText.h"

#include "Misc/Char.h"
#include "Misc/ConfigTypes.h"

namespace UE::ConfigText
{
namespace
{
	// FName refuses longer names.
	constexpr int32 MaxKeyLength = 1023;

	// Tabs are allowed. Line breaks are accepted only for values, where quoting turns them into
	// escapes.
	bool HasControlChars(const FString& Text, bool bAllowLineBreaks)
	{
		for (const TCHAR Char : Text)
		{
			const bool bLineBreak = Char == TEXT('\n') || Char == TEXT('\r');
			const bool bControl = (Char < 0x20 && Char != TEXT('\t')) || Char == 0x7F;
			if (bControl && !(bAllowLineBreaks && bLineBreak))
			{
				return true;
			}
		}
		return false;
	}

	// A comment, a section header or an ini operator.
	bool StartsLikeOtherLine(TCHAR First)
	{
		switch (First)
		{
		case TEXT('+'): case TEXT('-'): case TEXT('.'): case TEXT('!'): case TEXT(';'): case TEXT('['):
			return true;
		default:
			return false;
		}
	}

	// The character an escape in a quoted value stands for, or 0 when it is not an escape.
	TCHAR Unescape(TCHAR Char)
	{
		switch (Char)
		{
		case TEXT('"'): return TEXT('"');
		case TEXT('\\'): return TEXT('\\');
		case TEXT('n'): return TEXT('\n');
		case TEXT('r'): return TEXT('\r');
		// An unknown escape such as \t is no escape: the backslash stays and the next character is
		// read normally.
		default: return 0;
		}
	}

	// Whitespace at either end would be trimmed by the reader, a leading quote could be taken for
	// quoting, and a line break would end the line. A backslash alone needs no quotes, since
	// unquoted text is not unescaped.
	bool NeedsQuotes(const FString& Value)
	{
		if (Value.IsEmpty())
		{
			return false;
		}
		if (FChar::IsWhitespace(Value[0]) || FChar::IsWhitespace(Value[Value.Len() - 1]) || Value[0] == TEXT('"'))
		{
			return true;
		}
		for (const TCHAR Char : Value)
		{
			if (Char == TEXT(';') || Char == TEXT('\n') || Char == TEXT('\r'))
			{
				return true;
			}
		}
		return false;
	}

	FString QuoteIfNeeded(const FString& Value)
	{
		if (!NeedsQuotes(Value))
		{
			return Value;
		}
		FString Quoted(TEXT("\""));
		for (const TCHAR Char : Value)
		{
			// Inside quotes a backslash must be doubled, or a following 'n' would read back as a
			// line break: a value of space, a\n written as two characters, becomes " a\\n".
			switch (Char)
			{
			case TEXT('"'): Quoted += TEXT("\\\""); break;
			case TEXT('\\'): Quoted += TEXT("\\\\"); break;
			case TEXT('\n'): Quoted += TEXT("\\n"); break;
			case TEXT('\r'): Quoted += TEXT("\\r"); break;
			default: Quoted.AppendChar(Char); break;
			}
		}
		Quoted.AppendChar(TEXT('"'));
		return Quoted;
	}

	void AppendLine(FString& Out, const TCHAR* Op, const FString& Key, const FString& Value, const TCHAR* LineEnd)
	{
		Out += Op;
		Out += Key;
		Out.AppendChar(TEXT('='));
		Out += QuoteIfNeeded(Value);
		Out += LineEnd;
	}
}

ELineKind ClassifyLine(const FString& Line, FString& OutText)
{
	// The length is measured before trimming, so surrounding whitespace counts.
	if (Line.Len() > MaxLineLength || HasControlChars(Line, false))
	{
		return ELineKind::Ignored;
	}
	const FString Trimmed = Line.TrimStartAndEnd();
	if (Trimmed.IsEmpty() || Trimmed[0] == TEXT(';'))
	{
		return ELineKind::Ignored;
	}
	if (Trimmed[0] != TEXT('['))
	{
		OutText = Trimmed;
		return ELineKind::Entry;
	}
	// More than two characters means there is a name between the brackets, so "[]" is a bad
	// header. Spaces inside the brackets belong to the name.
	const bool bClosed = Trimmed.Len() > 2 && Trimmed[Trimmed.Len() - 1] == TEXT(']');
	OutText = bClosed ? Trimmed.Mid(1, Trimmed.Len() - 2) : FString();
	return bClosed && IsValidSectionName(OutText) ? ELineKind::Header : ELineKind::BadHeader;
}

bool IsValidKey(const FString& Key)
{
	if (Key.IsEmpty() || Key.Len() > MaxKeyLength || HasControlChars(Key, false))
	{
		return false;
	}
	if (FChar::IsWhitespace(Key[0]) || FChar::IsWhitespace(Key[Key.Len() - 1]))
	{
		return false;
	}
	// An '=' in the key would move the point where the reader splits the line.
	return !StartsLikeOtherLine(Key[0]) && !Key.Contains(TEXT("="));
}

bool IsValidSectionName(const FString& Name)
{
	return !Name.IsEmpty() && !HasControlChars(Name, false);
}

// The quoted length counts, since quotes and escapes lengthen the line: key "Key" with value a;b
// takes 3 + 2 + 5 = 10 characters.
bool IsWritableValue(const FString& Key, const FString& Value)
{
	// One character for a leading operator, one for '='.
	return !HasControlChars(Value, true) && Key.Len() + 2 + QuoteIfNeeded(Value).Len() <= MaxLineLength;
}

FString UnquoteValue(const FString& Raw)
{
	const int32 Len = Raw.Len();
	if (Len < 2 || Raw[0] != TEXT('"'))
	{
		return Raw;
	}
	FString Unquoted;
	for (int32 Index = 1; Index < Len; ++Index)
	{
		const TCHAR Char = Raw[Index];
		if (Char == TEXT('"'))
		{
			// A quote that closes before the end means the value was not one quoted string.
			return Index == Len - 1 ? Unquoted : Raw;
		}
		// An escaped quote does not close the string. The bound keeps a final backslash from
		// reading past the end.
		const TCHAR Escaped = Char == TEXT('\\') && Index + 1 < Len ? Unescape(Raw[Index + 1]) : 0;
		Unquoted.AppendChar(Escaped != 0 ? Escaped : Char);
		Index += Escaped != 0 ? 1 : 0;
	}
	// No closing quote was found, so the text is returned with its opening quote and escapes
	// intact.
	return Raw;
}

void AppendKeyValues(FString& Out, const FString& Key, const TArray<FConfigValue>& Values, bool bClearFirst, const TCHAR* LineEnd)
{
	// A plain line already replaces older values, so no clearing line is needed.
	if (Values.Num() == 1)
	{
		AppendLine(Out, TEXT(""), Key, Values[0].GetValue(), LineEnd);
		return;
	}
	if (bClearFirst)
	{
		// The reader ignores the text after '=' on a '!' line. With no values this is the only
		// line written.
		AppendLine(Out, TEXT("!"), Key, TEXT("ClearArray"), LineEnd);
	}
	for (int32 Index = 0; Index < Values.Num(); ++Index)
	{
		bool bRepeated = false;
		for (int32 Earlier = 0; Earlier < Index && !bRepeated; ++Earlier)
		{
			bRepeated = Values[Earlier] == Values[Index];
		}
		// '+' skips a value the key already has, so a repeat needs '.': the values a, b, a are
		// written as +a, +b, .a.
		AppendLine(Out, bRepeated ? TEXT(".") : TEXT("+"), Key, Values[Index].GetValue(), LineEnd);
	}
}

void AppendSectionBody(FString& Out, const FConfigSection& Contents, const TCHAR* LineEnd)
{
	TArray<FName> Keys;
	Contents.GetKeys(Keys);
	// Lines are grouped by key in order of first appearance; the order of values within a key is
	// kept.
	for (const FName Key : Keys)
	{
		TArray<FConfigValue> Values;
		Contents.MultiFind(Key, Values);
		AppendKeyValues(Out, Key.ToString(), Values, false, LineEnd);
	}
}
}
