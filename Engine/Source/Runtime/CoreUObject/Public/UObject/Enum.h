#pragma once

#include "CoreMinimal.h"
#include "UObject/Struct.h"

/**
 * A UENUM: its enumerators in declaration order. Names are stored as C++ spells them ("EKind::Value" for enum
 * classes and namespaced enums, "Value" for plain ones); the short name is the part after "::".
 */
class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CLASS(UEnum, UField, COREUOBJECT_API)

public:
	enum class ECppForm : uint8
	{
		Regular,
		Namespaced,
		EnumClass,
	};

	/** The C++ type as written in a header: "ETextCommit::Type" for a namespaced enum, else the enum's name. */
	FString CppType;

	void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm);
	ECppForm GetCppForm() const { return CppForm; }

	int32 NumEnums() const { return Names.Num(); }
	/** NAME_None / INDEX_NONE for an index out of range. */
	FName GetNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	int32 GetIndexByValue(int64 InValue) const;
	/** Accepts the full name ("EKind::Value") and the short name ("Value"). */
	int32 GetIndexByName(FName InName) const;

	/** NAME_None for a value the enum does not have. */
	FName GetNameByValue(int64 InValue) const;
	/** The short name; empty for a value the enum does not have. */
	FString GetNameStringByValue(int64 InValue) const;
	FString GetNameStringByIndex(int32 Index) const;
	/** INDEX_NONE when no enumerator has the name. */
	int64 GetValueByName(FName InName) const;
	int64 GetValueByNameString(const FString& InName) const;
	/** The enumerator's DisplayName metadata, else its short name; empty for an unknown value. */
	FText GetDisplayNameTextByValue(int64 InValue) const;

	bool IsValidEnumValue(int64 InValue) const { return GetIndexByValue(InValue) != INDEX_NONE; }
	/** The largest value, including the generated _MAX entry. */
	int64 GetMaxEnumValue() const;

	/** Metadata of the enumerator at NameIndex, or of the enum itself for INDEX_NONE. */
	bool HasMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE) const;
	FString GetMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex = INDEX_NONE);

private:
	FName GetMetaDataKey(const TCHAR* Key, int32 NameIndex) const;

	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
};
