#include "UObject/SoftObjectPtr.h"

#include "UObject/Object.h"

UObject* FSoftObjectPtr::Get() const
{
	if (UObject* Cached = WeakPtr.Get())
	{
		return Cached;
	}
	UObject* Found = ObjectPath.ResolveObject();
	WeakPtr = Found;
	return Found;
}

// Always asks the loader, even when the object is in memory, so every load is counted and a refused path fails.
UObject* FSoftObjectPtr::LoadSynchronous() const
{
	UObject* Loaded = ObjectPath.TryLoad();
	WeakPtr = Loaded;
	return Loaded;
}

void FSoftObjectPtr::Reset()
{
	ObjectPath.Reset();
	WeakPtr.Reset();
}
