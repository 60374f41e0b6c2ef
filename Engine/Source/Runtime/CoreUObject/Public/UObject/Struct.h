#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

class FArchive;
class FProperty;
class UClass;

/** A reflected type or function: carries the metadata the header tool or the content gave it. */
class COREUOBJECT_API UField : public UObject
{
	DECLARE_CLASS(UField, UObject, COREUOBJECT_API)

public:
	/** The value for Key, or the empty string. */
	const FString& GetMetaData(const FName& Key) const;
	const FString* FindMetaData(const FName& Key) const;
	bool HasMetaData(const FName& Key) const;
	void SetMetaData(const FName& Key, const FString& Value);

private:
	TMap<FName, FString> MetaData;
};

/** A type with properties and a super type: the base of classes, script structs and functions. */
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, COREUOBJECT_API)

public:
	UStruct();
	~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	/** Set it before anything derives from this struct: children copy the ancestor chain when they link. */
	virtual void SetSuperStruct(UStruct* NewSuperStruct);

	/** O(1): compares against the cached ancestor at the base's depth. */
	bool IsChildOf(const UStruct* SomeBase) const
	{
		return SomeBase && SomeBase->Ancestors.Num() <= Ancestors.Num() && Ancestors.GetData()[SomeBase->Ancestors.Num() - 1] == SomeBase;
	}
	template<class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	/** Appends a property this struct owns, in declaration order, and relinks. */
	virtual void AddCppProperty(FProperty* Property);
	/** Rebuilds PropertyLink: this struct's own properties, then the super struct's chain. */
	void StaticLink();

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	void SetPropertiesSize(int32 NewSize, int32 NewMinAlignment);

	virtual const TCHAR* GetPrefixCPP() const { return TEXT("F"); }

	/** Tagged property values of Data, skipping those equal to Defaults when given. */
	void SerializeTaggedProperties(FArchive& Ar, uint8* Data, UStruct* DefaultsStruct, uint8* Defaults, const UObject* BreakRecursionIfFullyLoad = nullptr) const;

	/** This struct's own properties in declaration order; it deletes them. */
	TArray<FProperty*> OwnedProperties;
	/** Every property of the struct and its supers, own first. */
	FProperty* PropertyLink = nullptr;

protected:
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;

private:
	UStruct* SuperStruct = nullptr;
	/** The root struct first, this struct last. */
	TArray<const UStruct*> Ancestors;
};
