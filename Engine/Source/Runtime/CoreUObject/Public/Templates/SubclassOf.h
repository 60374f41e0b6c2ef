#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

#include <cstddef>

/** A class that is T or derives from it; any other class is refused and leaves it null. */
template<class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(std::nullptr_t) {}
	TSubclassOf(UClass* From)
		: Class(From && From->IsChildOf(T::StaticClass()) ? From : nullptr)
	{
	}
	template<class U>
		requires std::is_convertible_v<U*, T*>
	TSubclassOf(const TSubclassOf<U>& Other)
		: Class(Other.Get())
	{
	}

	UClass* Get() const { return Class; }
	/** Comparisons go through this, against classes and other TSubclassOf alike. */
	operator UClass*() const { return Class; }
	UClass* operator->() const { return Class; }
	UClass& operator*() const { return *Class; }
	explicit operator bool() const { return Class != nullptr; }

	T* GetDefaultObject() const { return Class ? static_cast<T*>(Class->GetDefaultObject()) : nullptr; }

	friend uint32 GetTypeHash(const TSubclassOf& Subclass) { return GetTypeHash(Subclass.Class); }

private:
	UClass* Class = nullptr;
};
