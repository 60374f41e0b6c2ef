/*
 * Loads a data table from CSV text whose first line names the fields and whose first column names
 * the rows. ReadCSV splits the text, CreateTableFromCSVString pairs cells with their headers, and
 * ImportRows converts them to typed values. An unclosed quote or an absent header returns before
 * ImportRows, so the table keeps its old rows; a line with the wrong number of cells is only
 * skipped.
 */
#include "Engine/DataTable.h"

namespace
{
	/** Splits CSV text into lines of cells: commas separate, double quotes enclose, "" is a quote inside them. */
	bool ReadCSV(const FString& Text, TArray<TArray<FString>>& OutLines)
	{
		TArray<FString> Line;
		FString Cell;
		bool bQuoted = false;
		bool bLineHasContent = false;
		const int32 Num = Text.Len();
		for (int32 Index = 0; Index < Num; ++Index)
		{
			const TCHAR Char = Text[Index];
			// Inside quotes, commas and line breaks are ordinary text.
			if (bQuoted)
			{
				if (Char == TEXT('"') && Index + 1 < Num && Text[Index + 1] == TEXT('"'))
				{
					Cell.AppendChar(Char);
					++Index;
				}
				else if (Char == TEXT('"'))
				{
					bQuoted = false;
				}
				else
				{
					Cell.AppendChar(Char);
				}
				continue;
			}
			if (Char == TEXT('"'))
			{
				bQuoted = true;
				// Makes a line holding only "" count as one empty cell instead of a blank line.
				bLineHasContent = true;
			}
			else if (Char == TEXT(','))
			{
				Line.Add(MoveTemp(Cell));
				Cell.Empty();
				bLineHasContent = true;
			}
			else if (Char == TEXT('\n') || Char == TEXT('\r'))
			{
				// Blank lines are skipped. This also handles CRLF: the first character ends the
				// line and the second finds nothing to add.
				if (bLineHasContent || !Cell.IsEmpty())
				{
					Line.Add(MoveTemp(Cell));
					OutLines.Add(MoveTemp(Line));
				}
				Cell.Empty();
				Line.Reset();
				bLineHasContent = false;
			}
			else
			{
				Cell.AppendChar(Char);
			}
		}
		// The last line may end without a line break.
		if (bLineHasContent || !Cell.IsEmpty())
		{
			Line.Add(MoveTemp(Cell));
			OutLines.Add(MoveTemp(Line));
		}
		return !bQuoted;
	}
}

TArray<FString> UDataTable::CreateTableFromCSVString(const FString& InString)
{
	TArray<FString> Problems;
	TArray<TArray<FString>> Lines;
	if (!RowStruct)
	{
		Problems.Add(TEXT("the table has no row struct"));
		return Problems;
	}
	if (!ReadCSV(InString, Lines))
	{
		Problems.Add(TEXT("a quoted cell is not closed"));
		return Problems;
	}
	if (Lines.IsEmpty())
	{
		Problems.Add(TEXT("the text has no header line"));
		return Problems;
	}

	const TArray<FString>& Header = Lines[0];
	TArray<FImportedRow> Rows;
	for (int32 LineIndex = 1; LineIndex < Lines.Num(); ++LineIndex)
	{
		const TArray<FString>& Line = Lines[LineIndex];
		if (Line.Num() != Header.Num())
		{
			Problems.Add(FString::Printf(TEXT("line %d has %d cells where the header has %d"), LineIndex + 1, Line.Num(), Header.Num()));
			continue;
		}
		FImportedRow& Row = Rows[Rows.AddDefaulted()];
		// The header's first cell is not matched with a field, so it can hold any text.
		Row.Name = Line[0];
		for (int32 Column = 1; Column < Line.Num(); ++Column)
		{
			// Headers are trimmed to match field names, but values are not, as their spaces may
			// matter.
			Row.Cells.Add({Header[Column].TrimStartAndEnd(), Line[Column]});
		}
	}
	ImportRows(Rows, Problems);
	return Problems;
}
