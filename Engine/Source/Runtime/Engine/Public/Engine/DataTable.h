#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ScriptStruct.h"
#include "DataTable.generated.h"

/** The base of every data-table row struct. */
USTRUCT(BlueprintInternalUseOnly)
struct ENGINE_API FTableRowBase
{
	GENERATED_BODY()

	virtual ~FTableRowBase() = default;
};

/**
 * Rows of one struct type by name, filled by content or imported from CSV or JSON text. Rows keep the order in
 * which they were added.
 */
UCLASS(BlueprintType)
class ENGINE_API UDataTable : public UObject
{
	GENERATED_BODY()

public:
	virtual ~UDataTable() override;

	/** Setting the struct empties the table. */
	void SetRowStruct(UScriptStruct* InRowStruct);
	const UScriptStruct* GetRowStruct() const { return RowStruct; }

	/** Copies RowData, which must be of the row struct, under RowName; an existing row of that name is replaced. */
	void AddRow(FName RowName, const FTableRowBase& RowData);
	void RemoveRow(FName RowName);
	void EmptyTable();

	uint8* FindRowUnchecked(FName RowName) const;
	/** Null when there is no such row or T is not the row struct or one of its bases. */
	template<class T>
	T* FindRow(FName RowName, const TCHAR* /*ContextString*/, bool /*bWarnIfRowMissing*/ = true) const
	{
		if (!RowStruct || !RowStruct->IsChildOf(T::StaticStruct()))
		{
			return nullptr;
		}
		return reinterpret_cast<T*>(FindRowUnchecked(RowName));
	}

	TArray<FName> GetRowNames() const;
	const TMap<FName, uint8*>& GetRowMap() const { return RowMap; }

	/**
	 * Replaces the rows with those of the text: a header line naming the row-name column and then the struct's
	 * fields, then one line per row. Returns the problems found; a cell that does not import keeps the field's
	 * default, a row without a name or with a name already taken is skipped.
	 */
	TArray<FString> CreateTableFromCSVString(const FString& InString);
	/** The same from a JSON array of objects, each with a "Name" and the fields by name. */
	TArray<FString> CreateTableFromJSONString(const FString& InString);

private:
	/** Rows of (field, text) pairs, as the CSV and JSON readers produce them, imported into the table. */
	struct FImportedRow
	{
		FString Name;
		TArray<TPair<FString, FString>> Cells;
	};
	void ImportRows(const TArray<FImportedRow>& Rows, TArray<FString>& OutProblems);

	uint8* AllocateRow() const;
	void FreeRow(uint8* Row) const;

	UScriptStruct* RowStruct = nullptr;
	TMap<FName, uint8*> RowMap;
};
