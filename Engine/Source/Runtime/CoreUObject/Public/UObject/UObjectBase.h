#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;

namespace UE::CoreUObject::Private
{
	struct FObjectBaseAccess;
}

/** The identity every object carries: class, outer, name, flags and its slot in the object array. */
class COREUOBJECT_API UObjectBase
{
public:
	/** Takes its identity from the object under construction; objects are only made through NewObject. */
	UObjectBase();
	virtual ~UObjectBase() = default;

	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	EObjectFlags GetFlags() const { return ObjectFlags; }
	/** The object's slot in the object array; unique among live objects. */
	uint32 GetUniqueID() const { return static_cast<uint32>(InternalIndex); }

protected:
	void SetFlagsTo(EObjectFlags NewFlags) { ObjectFlags = NewFlags; }

private:
	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;

	friend struct UE::CoreUObject::Private::FObjectBaseAccess;
};
