/*
 * Stores rows as raw memory blocks whose layout RowStruct gives at run time. The table owns each
 * block in RowMap and both builds and destroys it through RowStruct, so rows must not outlive the
 * struct they were made with. Rows come in singly through AddRow or as text through ImportRows,
 * which replaces the whole table.
 */
#include "Engine/DataTable.h"

#include "HAL/UnrealMemory.h"
#include "UObject/UnrealType.h"

UDataTable::~UDataTable()
{
	EmptyTable();
}

void UDataTable::SetRowStruct(UScriptStruct* InRowStruct)
{
	// Must come first: the old rows can be destroyed only with the struct that built them.
	EmptyTable();
	RowStruct = InRowStruct;
}

uint8* UDataTable::AllocateRow() const
{
	uint8* Row = static_cast<uint8*>(FMemory::Malloc(RowStruct->GetPropertiesSize(), RowStruct->GetMinAlignment()));
	// Malloc returns raw memory; the fields must be constructed before values are copied into
	// them.
	RowStruct->InitializeStruct(Row);
	return Row;
}

void UDataTable::FreeRow(uint8* Row) const
{
	// Releases what the fields own, such as string buffers, which Free alone would leak.
	RowStruct->DestroyStruct(Row);
	FMemory::Free(Row);
}

void UDataTable::AddRow(FName RowName, const FTableRowBase& RowData)
{
	if (!RowStruct || RowName.IsNone())
	{
		return;
	}

	RemoveRow(RowName);
	uint8* Row = AllocateRow();
	// RowData must really be a RowStruct, because the copy reads that struct's fields through the
	// base reference.
	RowStruct->CopyScriptStruct(Row, &RowData);
	RowMap.Add(RowName, Row);
}

void UDataTable::RemoveRow(FName RowName)
{
	uint8* Row = nullptr;
	if (RowMap.RemoveAndCopyValue(RowName, Row))
	{
		FreeRow(Row);
	}
}

void UDataTable::EmptyTable()
{
	for (const TPair<FName, uint8*>& Row : RowMap)
	{
		FreeRow(Row.Value);
	}
	RowMap.Empty();
}

uint8* UDataTable::FindRowUnchecked(FName RowName) const
{
	uint8* const* Row = RowMap.Find(RowName);
	return Row ? *Row : nullptr;
}

TArray<FName> UDataTable::GetRowNames() const
{
	TArray<FName> Names;
	for (const TPair<FName, uint8*>& Row : RowMap)
	{
		Names.Add(Row.Key);
	}
	return Names;
}

void UDataTable::ImportRows(const TArray<FImportedRow>& Rows, TArray<FString>& OutProblems)
{
	// Callers check RowStruct first, since AllocateRow uses it without a test.
	EmptyTable();
	for (const FImportedRow& Imported : Rows)
	{
		const FName RowName(*Imported.Name.TrimStartAndEnd());
		if (RowName.IsNone())
		{
			OutProblems.Add(TEXT("a row has no name"));
			continue;
		}
		// The first row of a name wins.
		if (RowMap.Contains(RowName))
		{
			OutProblems.Add(FString::Printf(TEXT("row '%s' is given twice"), *RowName.ToString()));
			continue;
		}
		uint8* Row = AllocateRow();
		for (const TPair<FString, FString>& Cell : Imported.Cells)
		{
			const FProperty* Property = FindFProperty<FProperty>(RowStruct, FName(*Cell.Key));
			if (!Property)
			{
				OutProblems.Add(FString::Printf(TEXT("row '%s': the row struct has no field '%s'"), *RowName.ToString(), *Cell.Key));
				continue;
			}
			// Imported into a scratch value so that a cell which fails part-way leaves the default.
			FDefaultConstructedPropertyElement Value(Property);
			const TCHAR* End = Property->ImportText_Direct(*Cell.Value, Value.GetObjAddress(), nullptr, PPF_None);
			// Text left after the value is an error too: "12 abc" for an integer stops after 12
			// and is refused.
			if (!End || !FString(End).TrimStartAndEnd().IsEmpty())
			{
				OutProblems.Add(FString::Printf(TEXT("row '%s': '%s' is not a value of field '%s'"), *RowName.ToString(), *Cell.Value, *Cell.Key));
				continue;
			}
			Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Row), Value.GetObjAddress());
		}
		RowMap.Add(RowName, Row);
	}
}
