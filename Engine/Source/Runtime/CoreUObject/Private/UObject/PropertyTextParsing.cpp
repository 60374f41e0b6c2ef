/*
 * Splits property text into tokens, values and lists, and writes quoted strings. Readers take a
 * position and hand back the next one, so callers chain them and stop at the first null. ReadList
 * drives a bracketed list and calls back for its elements, SkipValue steps over a value that no
 * field claims, and AppendQuoted writes what ReadQuotedString reads back.
 */
#include "PropertyTextParsing.h"

namespace UE::PropertyText
{
	namespace
	{
		bool IsTokenDelimiter(TCHAR Char)
		{
			// The terminator counts as a delimiter, which is what stops ReadToken at the end of
			// the text.
			return Char == 0 || FChar::IsWhitespace(Char) || Char == ',' || Char == '(' || Char == ')' || Char == '=' || Char == '"' || Char == '\'';
		}
	}

	const TCHAR* SkipWhitespace(const TCHAR* Buffer)
	{
		while (*Buffer && FChar::IsWhitespace(*Buffer))
		{
			++Buffer;
		}
		return Buffer;
	}

	const TCHAR* ReadQuotedString(const TCHAR* Buffer, FString& Out)
	{
		if (*Buffer != '"')
		{
			return nullptr;
		}
		FString Result;
		for (++Buffer; *Buffer != '"'; ++Buffer)
		{
			if (*Buffer == 0)
			{
				return nullptr;
			}
			if (*Buffer != '\\')
			{
				Result.AppendChar(*Buffer);
				continue;
			}
			++Buffer;
			switch (*Buffer)
			{
			case 'n': Result.AppendChar('\n'); break;
			case 'r': Result.AppendChar('\r'); break;
			case 't': Result.AppendChar('\t'); break;
			// This has to fail at once: the loop's increment would otherwise step past the
			// terminator.
			case 0: return nullptr;
			// Any other character after a backslash stands for itself, which covers the escaped
			// quote and the escaped backslash.
			default: Result.AppendChar(*Buffer); break;
			}
		}
		// Out changes only after the closing quote was found, so a failed read leaves the caller's
		// string alone.
		Out = MoveTemp(Result);
		return Buffer + 1;
	}

	const TCHAR* ReadToken(const TCHAR* Buffer, FString& Out)
	{
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer == '"')
		{
			return ReadQuotedString(Buffer, Out);
		}
		const TCHAR* Start = Buffer;
		while (!IsTokenDelimiter(*Buffer))
		{
			++Buffer;
		}
		// An empty run is no error: at a comma, Out becomes empty and the position stays on the
		// comma.
		Out = FString(int32(Buffer - Start), Start);
		return Buffer;
	}

	const TCHAR* ReadIdentifier(const TCHAR* Buffer, FString& Out)
	{
		Buffer = SkipWhitespace(Buffer);
		const TCHAR* Start = Buffer;
		while (FChar::IsAlnum(*Buffer) || *Buffer == '_')
		{
			++Buffer;
		}
		if (Buffer == Start)
		{
			return nullptr;
		}
		Out = FString(int32(Buffer - Start), Start);
		return Buffer;
	}

	const TCHAR* ReadObjectPath(const TCHAR* Buffer, FString& Out)
	{
		FString Token;
		Buffer = ReadToken(Buffer, Token);
		// For Class'/Game/A.A' the token is Class, which is dropped once the quote directly after
		// it is seen. Whitespace before the quote is not skipped, so the text then counts as the
		// plain path Class. A failed token also leaves here, with null.
		if (!Buffer || *Buffer != '\'')
		{
			Out = MoveTemp(Token);
			return Buffer;
		}
		const TCHAR* Start = ++Buffer;
		while (*Buffer != '\'')
		{
			if (*Buffer == 0)
			{
				return nullptr;
			}
			++Buffer;
		}
		Out = FString(int32(Buffer - Start), Start);
		return Buffer + 1;
	}

	const TCHAR* SkipValue(const TCHAR* Buffer)
	{
		int32 Depth = 0;
		while (*Buffer)
		{
			// Quoted strings are stepped over whole, so brackets and commas inside them do not
			// count.
			if (*Buffer == '"')
			{
				FString Ignored;
				Buffer = ReadQuotedString(Buffer, Ignored);
				if (!Buffer)
				{
					return nullptr;
				}
				continue;
			}
			if (*Buffer == '(')
			{
				++Depth;
			}
			else if (*Buffer == ')' || *Buffer == ',')
			{
				if (Depth == 0)
				{
					return Buffer;
				}
				// A comma inside brackets leaves the depth alone. In (1,2),X=3 the depth goes 1,
				// 1, 0, and the scan stops at the comma before X.
				Depth -= *Buffer == ')' ? 1 : 0;
			}
			++Buffer;
		}
		// Text that ends inside an open bracket is malformed.
		return Depth == 0 ? Buffer : nullptr;
	}

	const TCHAR* ReadList(const TCHAR* Buffer, TFunctionRef<const TCHAR*(const TCHAR*)> ReadElement)
	{
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer != '(')
		{
			return nullptr;
		}
		++Buffer;
		for (;;)
		{
			Buffer = SkipWhitespace(Buffer);
			// Testing for the bracket before reading an element is what allows both () and the
			// trailing comma in (1,).
			if (*Buffer == ')')
			{
				return Buffer + 1;
			}
			Buffer = ReadElement(Buffer);
			if (!Buffer)
			{
				return nullptr;
			}
			Buffer = SkipWhitespace(Buffer);
			if (*Buffer == ',')
			{
				++Buffer;
			}
			else if (*Buffer != ')')
			{
				return nullptr;
			}
		}
	}

	void AppendQuoted(FString& Out, const FString& Value)
	{
		Out.AppendChar('"');
		for (const TCHAR Char : Value)
		{
			switch (Char)
			{
			case '"': Out.Append(TEXT("\\\"")); break;
			// Unless the backslash is escaped, C:\new would read back with a line break in place
			// of \n.
			case '\\': Out.Append(TEXT("\\\\")); break;
			case '\n': Out.Append(TEXT("\\n")); break;
			case '\r': Out.Append(TEXT("\\r")); break;
			case '\t': Out.Append(TEXT("\\t")); break;
			default: Out.AppendChar(Char); break;
			}
		}
		Out.AppendChar('"');
	}

	bool IsRestEmpty(const TCHAR* Buffer)
	{
		return *SkipWhitespace(Buffer) == 0;
	}

	bool ToAscii(const FString& Token, std::string& Out)
	{
		Out.clear();
		Out.reserve(Token.Len());
		for (const TCHAR Char : Token)
		{
			if (Char == 0 || Char > 127)
			{
				// Out keeps the characters before the refused one, so it is meaningful only after
				// true.
				return false;
			}
			Out.push_back(char(Char));
		}
		return true;
	}
}
