#pragma once

#include "CoreMinimal.h"

class UObject;

/**
 * Refers to an object by its slot in the object array and the serial number the slot had. Dead as soon as the
 * object is garbage or destroyed, and stays dead when the slot is reused.
 */
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { *this = Object; }

	FWeakObjectPtr& operator=(const UObject* Object);

	/** Null when dead. */
	UObject* Get() const;
	UObject* Get(bool bEvenIfGarbage) const;
	bool IsValid() const { return Get() != nullptr; }
	bool IsValid(bool bEvenIfGarbage) const { return Get(bEvenIfGarbage) != nullptr; }
	/** True when it was set to an object that has died since (garbage counts as dead unless told otherwise). */
	bool IsStale(bool bIncludingGarbage = true) const;
	void Reset();

	bool operator==(const FWeakObjectPtr& Other) const { return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber; }
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }

	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr)
	{
		return HashCombineFast(GetTypeHash(Ptr.ObjectIndex), GetTypeHash(Ptr.ObjectSerialNumber));
	}

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};
