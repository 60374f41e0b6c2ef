/*
 * Loads a data table from JSON text in which each object of an array is a row. FJsonRowReader
 * moves a single position forward through the text, and the first mismatch ends the parse with a
 * reason. CreateTableFromJSONString then takes the "Name" field as the row's name and hands the
 * others to ImportRows as cells. ImportRows runs only after the whole text has parsed, so
 * malformed text leaves the old rows in place.
 */
#include "Engine/DataTable.h"

namespace
{
	/** Reads a JSON array of flat objects; nested values are refused (give them as text in the engine's format). */
	class FJsonRowReader
	{
	public:
		explicit FJsonRowReader(const FString& InText) : Text(InText) {}

		/** False with the reason when the text is not such an array. */
		bool ReadRows(TArray<TArray<TPair<FString, FString>>>& OutRows, FString& OutProblem)
		{
			if (!Expect(TEXT('[')))
			{
				OutProblem = TEXT("the text is not a JSON array");
				return false;
			}
			// The loop below needs at least one object, so an empty array is handled here. For the
			// same reason a comma before the closing bracket is refused.
			if (Peek() == TEXT(']'))
			{
				++Pos;
				return AtEnd(OutProblem);
			}
			do
			{
				if (!ReadObject(OutRows[OutRows.AddDefaulted()], OutProblem))
				{
					return false;
				}
			} while (Expect(TEXT(',')));
			if (!Expect(TEXT(']')))
			{
				OutProblem = FString::Printf(TEXT("expected ',' or ']' at character %d"), Pos);
				return false;
			}
			return AtEnd(OutProblem);
		}

	private:
		bool ReadObject(TArray<TPair<FString, FString>>& OutFields, FString& OutProblem)
		{
			if (!Expect(TEXT('{')))
			{
				OutProblem = FString::Printf(TEXT("expected an object at character %d"), Pos);
				return false;
			}
			// An empty object parses, but gives a row without a name, which ImportRows reports.
			if (Peek() == TEXT('}'))
			{
				++Pos;
				return true;
			}
			do
			{
				FString Key;
				FString Value;
				if (!ReadString(Key) || !Expect(TEXT(':')) || !ReadScalar(Value))
				{
					OutProblem = FString::Printf(TEXT("expected \"field\": text, number or boolean at character %d"), Pos);
					return false;
				}
				// A repeated field is kept twice; ImportRows applies cells in order, so the last
				// valid value wins.
				OutFields.Add({Key, Value});
			} while (Expect(TEXT(',')));
			if (!Expect(TEXT('}')))
			{
				OutProblem = FString::Printf(TEXT("expected ',' or '}' at character %d"), Pos);
				return false;
			}
			return true;
		}

		bool ReadScalar(FString& OutValue)
		{
			SkipSpace();
			if (Peek() == TEXT('"'))
			{
				return ReadString(OutValue);
			}
			const int32 Start = Pos;
			// Gathers the characters of numbers and booleans without checking their form: 1.5e-3
			// is taken whole, and the field's import judges it later. A nested object or array
			// gives an empty value and is refused below.
			while (Pos < Text.Len() && (FChar::IsAlnum(Text[Pos]) || Text[Pos] == TEXT('-') || Text[Pos] == TEXT('+') || Text[Pos] == TEXT('.')))
			{
				++Pos;
			}
			OutValue = Text.Mid(Start, Pos - Start);
			return !OutValue.IsEmpty();
		}

		bool ReadString(FString& OutValue)
		{
			if (!Expect(TEXT('"')))
			{
				return false;
			}
			OutValue.Empty();
			while (Pos < Text.Len())
			{
				// Read directly rather than through Peek, which would drop the spaces inside the
				// string.
				const TCHAR Char = Text[Pos++];
				if (Char == TEXT('"'))
				{
					return true;
				}
				if (Char != TEXT('\\'))
				{
					OutValue.AppendChar(Char);
					continue;
				}
				// A backslash at the very end has nothing to escape.
				if (Pos >= Text.Len())
				{
					return false;
				}
				const TCHAR Escaped = Text[Pos++];
				switch (Escaped)
				{
				case TEXT('n'): OutValue.AppendChar(TEXT('\n')); break;
				case TEXT('t'): OutValue.AppendChar(TEXT('\t')); break;
				case TEXT('r'): OutValue.AppendChar(TEXT('\r')); break;
				case TEXT('"'): case TEXT('\\'): case TEXT('/'): OutValue.AppendChar(Escaped); break;
				default: return false;
				}
			}
			return false;
		}

		bool AtEnd(FString& OutProblem)
		{
			SkipSpace();
			if (Pos < Text.Len())
			{
				OutProblem = FString::Printf(TEXT("unexpected text after the array at character %d"), Pos);
				return false;
			}
			return true;
		}

		bool Expect(TCHAR Char)
		{
			// A mismatch consumes only whitespace, so the caller can test for another character,
			// such as the closing bracket after a missing comma.
			if (Peek() != Char)
			{
				return false;
			}
			++Pos;
			return true;
		}

		TCHAR Peek()
		{
			SkipSpace();
			// The null character stands for the end of the text and matches no character the
			// parser looks for, so callers need no bounds check.
			return Pos < Text.Len() ? Text[Pos] : TEXT('\0');
		}

		void SkipSpace()
		{
			while (Pos < Text.Len() && FChar::IsWhitespace(Text[Pos]))
			{
				++Pos;
			}
		}

		// Held by reference, so the text must outlive the reader.
		const FString& Text;
		int32 Pos = 0;
	};
}

TArray<FString> UDataTable::CreateTableFromJSONString(const FString& InString)
{
	TArray<FString> Problems;
	if (!RowStruct)
	{
		Problems.Add(TEXT("the table has no row struct"));
		return Problems;
	}
	TArray<TArray<TPair<FString, FString>>> Objects;
	FString Problem;
	if (!FJsonRowReader(InString).ReadRows(Objects, Problem))
	{
		Problems.Add(Problem);
		return Problems;
	}

	TArray<FImportedRow> Rows;
	for (const TArray<TPair<FString, FString>>& Object : Objects)
	{
		FImportedRow& Row = Rows[Rows.AddDefaulted()];
		for (const TPair<FString, FString>& Field : Object)
		{
			// FString comparison with == ignores case, so "name" also gives the row's name.
			if (Field.Key == TEXT("Name"))
			{
				Row.Name = Field.Value;
			}
			else
			{
				Row.Cells.Add(Field);
			}
		}
	}
	// An object without that field arrives with an empty name, which ImportRows reports and skips.
	ImportRows(Rows, Problems);
	return Problems;
}
