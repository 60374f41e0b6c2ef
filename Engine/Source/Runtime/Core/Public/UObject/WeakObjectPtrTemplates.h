/*
 * Puts a typed face on an untyped weak handle. The base does the tracking; this template converts
 * pointers on the way in, casts back to T on the way out and keeps the base private so that
 * untyped access does not leak. Comparing two weak pointers compares their handles, while
 * comparing with a raw pointer or nullptr resolves the object first through Get().
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <cstddef>
#include <type_traits>

class UObject;
// Defined by CoreUObject ("UObject/WeakObjectPtr.h"); include it before using a TWeakObjectPtr.
struct FWeakObjectPtr;

/** A weak reference to a UObject of type T: null once the object is destroyed or marked as garbage. */
template <class T, class TWeakObjectPtrBase = FWeakObjectPtr>
struct TWeakObjectPtr : private TWeakObjectPtrBase
{
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}

	// The step through T rejects unrelated types, and the step to UObject needs the full
	// definition of T, so a forward declaration is not enough where this is used.
	template <class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(U* Object)
		: TWeakObjectPtrBase(static_cast<const UObject*>(static_cast<const T*>(Object)))
	{
	}

	// Copies the handle without resolving it. Reaching the other type's private base relies on the
	// friend declaration at the end of the struct.
	template <class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(const TWeakObjectPtr<U, TWeakObjectPtrBase>& Other)
		: TWeakObjectPtrBase(static_cast<const TWeakObjectPtrBase&>(Other))
	{
	}

	template <class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr& operator=(U* Object)
	{
		*this = TWeakObjectPtr(Object);
		return *this;
	}

	T* Get() const { return static_cast<T*>(TWeakObjectPtrBase::Get()); }
	T* operator->() const { return Get(); }
	// Get() can return null, so test the pointer before dereferencing it.
	T& operator*() const { return *Get(); }
	bool IsValid() const { return TWeakObjectPtrBase::IsValid(); }
	/** Pointed at an object once, which is gone now. */
	bool IsStale() const { return TWeakObjectPtrBase::IsStale(); }
	void Reset() { TWeakObjectPtrBase::Reset(); }
	explicit operator bool() const { return IsValid(); }

	bool operator==(const TWeakObjectPtr& Other) const
	{
		return static_cast<const TWeakObjectPtrBase&>(*this) == static_cast<const TWeakObjectPtrBase&>(Other);
	}
	bool operator!=(const TWeakObjectPtr& Other) const { return !(*this == Other); }

	template <class U>
		requires std::is_convertible_v<U*, const T*>
	bool operator==(U* Other) const
	{
		return Get() == Other;
	}
	template <class U>
		requires std::is_convertible_v<U*, const T*>
	bool operator!=(U* Other) const
	{
		return Get() != Other;
	}
	// A pointer whose object has gone equals nullptr here, although its handle may differ from
	// that of a default-constructed one.
	bool operator==(std::nullptr_t) const { return Get() == nullptr; }
	bool operator!=(std::nullptr_t) const { return Get() != nullptr; }

	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(static_cast<const TWeakObjectPtrBase&>(Ptr)); }

private:
	template <class, class>
	friend struct TWeakObjectPtr;
};
