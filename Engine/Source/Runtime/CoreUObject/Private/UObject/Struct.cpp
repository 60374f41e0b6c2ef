/*
 * Looks up metadata on reflected fields and builds the ancestor and property lists of struct
 * types. A struct owns the properties added to it, and StaticLink threads them in front of its
 * super's list, so a walk from PropertyLink meets a struct's own properties before the inherited
 * ones.
 */
#include "UObject/Struct.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

const FString& UField::GetMetaData(const FName& Key) const
{
	// A static string gives the returned reference something lasting to point to when the key is
	// missing.
	static const FString Empty;
	const FString* Value = MetaData.Find(Key);
	return Value ? *Value : Empty;
}

const FString* UField::FindMetaData(const FName& Key) const
{
	return MetaData.Find(Key);
}

bool UField::HasMetaData(const FName& Key) const
{
	return MetaData.Contains(Key);
}

void UField::SetMetaData(const FName& Key, const FString& Value)
{
	MetaData.Add(Key, Value);
}

UStruct::UStruct()
{
	Ancestors.Add(this);
}

UStruct::~UStruct()
{
	for (FProperty* Property : OwnedProperties)
	{
		delete Property;
	}
}

void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
	SuperStruct = NewSuperStruct;
	Ancestors.Reset();
	if (SuperStruct)
	{
		// The super's ancestors and property list are taken as they stand now, so the super has to
		// be complete before this call.
		Ancestors = SuperStruct->Ancestors;
	}
	Ancestors.Add(this);
	StaticLink();
}

void UStruct::AddCppProperty(FProperty* Property)
{
	if (Property)
	{
		OwnedProperties.Add(Property);
		StaticLink();
	}
}

void UStruct::StaticLink()
{
	FProperty* Tail = SuperStruct ? SuperStruct->PropertyLink : nullptr;
	// Going backwards keeps the order of addition: with own properties X and Y and a super list S,
	// Y is linked to S, then X to Y, giving X, Y, S.
	for (int32 Index = OwnedProperties.Num() - 1; Index >= 0; --Index)
	{
		OwnedProperties[Index]->PropertyLinkNext = Tail;
		Tail = OwnedProperties[Index];
	}
	PropertyLink = Tail;
}

void UStruct::SetPropertiesSize(int32 NewSize, int32 NewMinAlignment)
{
	PropertiesSize = NewSize;
	MinAlignment = NewMinAlignment;
}
