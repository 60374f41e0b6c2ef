/*
 * Refers to an object by registry index and serial number instead of by address, so a reference
 * can be tested after its object is gone. Assignment copies both numbers from the object's
 * registry slot, and Get() looks the slot up again and compares them.
 */
#include "UObject/WeakObjectPtr.h"

#include "ObjectRegistry.h"
#include "UObject/Object.h"

using UE::CoreUObject::Private::FObjectItem;
using UE::CoreUObject::Private::FObjectRegistry;

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	const FObjectItem* Item = Object ? FObjectRegistry::Get().GetItem(static_cast<int32>(Object->GetUniqueID())) : nullptr;
	// An object its slot does not hold is treated like null.
	if (Item && Item->Object == Object)
	{
		ObjectIndex = static_cast<int32>(Object->GetUniqueID());
		ObjectSerialNumber = Item->SerialNumber;
	}
	else
	{
		Reset();
	}
	return *this;
}

UObject* FWeakObjectPtr::Get() const
{
	return Get(/*bEvenIfGarbage*/ false);
}

UObject* FWeakObjectPtr::Get(bool bEvenIfGarbage) const
{
	const FObjectItem* Item = ObjectSerialNumber != 0 ? FObjectRegistry::Get().GetItem(ObjectIndex) : nullptr;
	// A slot now at serial 13 does not satisfy a pointer that stored 12, even though the index
	// matches.
	if (!Item || Item->SerialNumber != ObjectSerialNumber || !Item->Object)
	{
		return nullptr;
	}
	return bEvenIfGarbage || !Item->Object->IsGarbage() ? Item->Object : nullptr;
}

bool FWeakObjectPtr::IsStale(bool bIncludingGarbage) const
{
	// A pointer that was never set or was reset has serial 0 and is not stale, merely null.
	return ObjectSerialNumber != 0 && !IsValid(/*bEvenIfGarbage*/ !bIncludingGarbage);
}

void FWeakObjectPtr::Reset()
{
	ObjectIndex = INDEX_NONE;
	ObjectSerialNumber = 0;
}
