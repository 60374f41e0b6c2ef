/*
 * Checks field classes by walking their super class links, and finds a field's owning struct and
 * its metadata.
 */
#include "UObject/Field.h"

FFieldClass::FFieldClass(const TCHAR* InName, FFieldClass* InSuperClass)
	: Name(InName)
	, SuperClass(InSuperClass)
{
}

bool FFieldClass::IsChildOf(const FFieldClass* Other) const
{
	for (const FFieldClass* Class = this; Class; Class = Class->SuperClass)
	{
		if (Class == Other)
		{
			return true;
		}
	}
	return false;
}

FField::FField(FFieldVariant InOwner, FName InName)
	: NamePrivate(InName)
	, Owner(InOwner)
{
}

FFieldClass* FField::StaticClass()
{
	static FFieldClass Class(TEXT("Field"), nullptr);
	return &Class;
}

UStruct* FField::GetOwnerStruct() const
{
	const FField* Field = this;
	// A property nested in another, such as an array's element, is owned by a field, so climb
	// until the owner is a UObject or null.
	while (!Field->Owner.IsUObject() && Field->Owner.ToField())
	{
		Field = Field->Owner.ToField();
	}
	return Field->Owner.ToStruct();
}

const FString& FField::GetMetaData(const FName& Key) const
{
	static const FString Empty;
	const FString* Value = MetaData.Find(Key);
	return Value ? *Value : Empty;
}
