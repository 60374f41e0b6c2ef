#pragma once

#include "CoreMinimal.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

/** A soft path plus the object it last resolved to, so repeated Get calls are cheap once the object is in memory. */
struct COREUOBJECT_API FSoftObjectPtr
{
	FSoftObjectPtr() = default;
	explicit FSoftObjectPtr(const FSoftObjectPath& Path) : ObjectPath(Path) {}
	explicit FSoftObjectPtr(const UObject* Object) : ObjectPath(Object), WeakPtr(Object) {}

	/** The object if it is in memory and alive; never loads. */
	UObject* Get() const;
	/** The object, loaded if it is not in memory; null when the load fails. */
	UObject* LoadSynchronous() const;

	const FSoftObjectPath& ToSoftObjectPath() const { return ObjectPath; }
	FString ToString() const { return ObjectPath.ToString(); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsNull() const { return ObjectPath.IsNull(); }
	bool IsPending() const { return !IsNull() && !IsValid(); }
	void Reset();

	bool operator==(const FSoftObjectPtr& Other) const { return ObjectPath == Other.ObjectPath; }
	bool operator!=(const FSoftObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.ObjectPath); }

private:
	FSoftObjectPath ObjectPath;
	mutable FWeakObjectPtr WeakPtr;
};

namespace UE::CoreUObject::Private
{
	/** What the typed soft pointers share: the path, its text forms, and equality and hash by path. */
	template<class DerivedType>
	class TSoftPtrBase
	{
	public:
		const FSoftObjectPath& ToSoftObjectPath() const { return SoftObjectPtr.ToSoftObjectPath(); }
		FString ToString() const { return SoftObjectPtr.ToString(); }
		FString GetAssetName() const { return ToSoftObjectPath().GetAssetName(); }
		FString GetLongPackageName() const { return ToSoftObjectPath().GetLongPackageName(); }
		/** Loaded, alive and of the pointer's class. */
		bool IsValid() const { return static_cast<const DerivedType*>(this)->Get() != nullptr; }
		bool IsNull() const { return SoftObjectPtr.IsNull(); }
		bool IsPending() const { return !IsNull() && !IsValid(); }
		void Reset() { SoftObjectPtr.Reset(); }

		bool operator==(const TSoftPtrBase& Other) const { return SoftObjectPtr == Other.SoftObjectPtr; }
		bool operator!=(const TSoftPtrBase& Other) const { return !(*this == Other); }
		friend uint32 GetTypeHash(const TSoftPtrBase& Ptr) { return GetTypeHash(Ptr.SoftObjectPtr); }

	protected:
		TSoftPtrBase() = default;
		explicit TSoftPtrBase(const FSoftObjectPath& Path) : SoftObjectPtr(Path) {}
		explicit TSoftPtrBase(const UObject* Object) : SoftObjectPtr(Object) {}
		explicit TSoftPtrBase(const FSoftObjectPtr& Other) : SoftObjectPtr(Other) {}

		FSoftObjectPtr SoftObjectPtr;
	};
}

/** A soft reference to an object of class T (or a subclass); an object of another class reads as null. */
template<class T>
class TSoftObjectPtr : public UE::CoreUObject::Private::TSoftPtrBase<TSoftObjectPtr<T>>
{
	using Super = UE::CoreUObject::Private::TSoftPtrBase<TSoftObjectPtr<T>>;

	template<class U>
	friend class TSoftObjectPtr;

public:
	TSoftObjectPtr() = default;
	TSoftObjectPtr(std::nullptr_t) {}
	explicit TSoftObjectPtr(const FSoftObjectPath& Path) : Super(Path) {}
	template<class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
	TSoftObjectPtr(const U* Object) : Super(Object) {}
	template<class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
	TSoftObjectPtr(const TObjectPtr<U>& Object) : Super(Object.Get()) {}
	template<class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
	TSoftObjectPtr(const TSoftObjectPtr<U>& Other) : Super(Other.SoftObjectPtr) {}

	T* Get() const { return Cast<T>(this->SoftObjectPtr.Get()); }
	T* LoadSynchronous() const { return Cast<T>(this->SoftObjectPtr.LoadSynchronous()); }
};

/** A soft reference to a class that derives from T; a class outside that hierarchy reads as null. */
template<class T = UObject>
class TSoftClassPtr : public UE::CoreUObject::Private::TSoftPtrBase<TSoftClassPtr<T>>
{
	using Super = UE::CoreUObject::Private::TSoftPtrBase<TSoftClassPtr<T>>;

	template<class U>
	friend class TSoftClassPtr;

public:
	TSoftClassPtr() = default;
	TSoftClassPtr(std::nullptr_t) {}
	explicit TSoftClassPtr(const FSoftObjectPath& Path) : Super(Path) {}
	TSoftClassPtr(const UClass* Class) : Super(Class) {}
	template<class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
	TSoftClassPtr(const TSoftClassPtr<U>& Other) : Super(Other.SoftObjectPtr) {}

	UClass* Get() const { return AsChildOfT(this->SoftObjectPtr.Get()); }
	UClass* LoadSynchronous() const { return AsChildOfT(this->SoftObjectPtr.LoadSynchronous()); }

private:
	static UClass* AsChildOfT(UObject* Object)
	{
		UClass* Class = Cast<UClass>(Object);
		return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr;
	}
};
