/*
 * Implements reference-counted ownership with a separately counted controller for each shared
 * object. Strong pointers hold a shared reference through FSharedReferencer and weak ones a weak
 * reference through FWeakReferencer, and both carry the object pointer beside it. When the last
 * shared reference goes, the controller destroys the object; when the last weak one goes, it
 * deletes itself. Pinning a weak pointer turns it back into a strong one if the shared count is
 * still above zero. Objects deriving from TSharedFromThis get a weak pointer to themselves once
 * their first owner exists, so they cannot hand out references during construction.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <new>
#include <type_traits>

/** Accepted for source compatibility; the stand-in runs on one thread, so every mode counts the same way. */
enum class ESPMode : uint8
{
	NotThreadSafe = 0,
	ThreadSafe = 1
};

// Mode is part of the type, and the conversions and casts below keep it, so pointers of different
// modes do not convert into each other.
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedRef;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TWeakPtr;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedFromThis;

namespace UE::Core::Private
{
	/** Counts for one shared object. The shared owners together hold one weak reference, released after destruction. */
	class FReferenceController
	{
	public:
		virtual ~FReferenceController() = default;
		virtual void DestroyObject() = 0;

		// Both start at 1, for the first owner and for the weak reference that the owners hold
		// jointly. With two owners and one TWeakPtr the counts are 2 and 2.
		int32 SharedReferenceCount = 1;
		int32 WeakReferenceCount = 1;

		void AddSharedReference() { ++SharedReferenceCount; }
		void AddWeakReference() { ++WeakReferenceCount; }

		/** For Pin(): only succeeds while the object is alive. */
		bool ConditionallyAddSharedReference()
		{
			// At zero the object is destroyed or being destroyed, so it must not gain an owner
			// again.
			if (SharedReferenceCount == 0)
			{
				return false;
			}
			++SharedReferenceCount;
			return true;
		}

		void ReleaseSharedReference()
		{
			if (--SharedReferenceCount == 0)
			{
				// The joint weak reference must outlast this call. A TSharedFromThis object drops
				// its own weak reference while being destroyed: with no other observers the weak
				// count goes from 2 to 1 here, and only the next line takes it to 0. In the other
				// order the controller could be deleted while still running DestroyObject().
				DestroyObject();
				ReleaseWeakReference();
			}
		}

		void ReleaseWeakReference()
		{
			if (--WeakReferenceCount == 0)
			{
				// Nothing may touch the controller after this, so it has to stay the last step
				// here and in ReleaseSharedReference().
				delete this;
			}
		}
	};

	// Remembers the pointer type given at creation. A TSharedPtr to a base made from a derived
	// pointer therefore still deletes the derived type, even if the base has no virtual
	// destructor.
	template <typename ObjectType, typename DeleterType>
	class TDeleterController final : public FReferenceController
	{
	public:
		TDeleterController(ObjectType* InObject, DeleterType&& InDeleter)
			: Object(InObject)
			, Deleter(MoveTemp(InDeleter))
		{
		}

		void DestroyObject() override { Deleter(Object); }

	private:
		ObjectType* Object;
		DeleterType Deleter;
	};

	struct FDefaultDeleter
	{
		template <typename ObjectType>
		void operator()(ObjectType* Object) const
		{
			delete Object;
		}
	};

	/** Object and counts in one allocation (MakeShared). */
	template <typename ObjectType>
	class TIntrusiveController final : public FReferenceController
	{
	public:
		// Builds the object in place inside the controller; the counts are already 1 and 1 by
		// then, as the base is constructed first.
		template <typename... ArgTypes>
		explicit TIntrusiveController(ArgTypes&&... Args)
		{
			::new (static_cast<void*>(Storage)) ObjectType(Forward<ArgTypes>(Args)...);
		}

		// std::launder is needed to reach an object created by placement new through a pointer to
		// the raw bytes.
		ObjectType* GetObjectPtr() { return std::launder(reinterpret_cast<ObjectType*>(Storage)); }
		// Runs the destructor only. The memory belongs to the controller, so a remaining TWeakPtr
		// keeps the whole allocation in place until it is released.
		void DestroyObject() override { GetObjectPtr()->~ObjectType(); }

	private:
		alignas(ObjectType) unsigned char Storage[sizeof(ObjectType)];
	};

	/** Holds one shared reference (or none). */
	class FSharedReferencer
	{
	public:
		FSharedReferencer() = default;
		// Adopts a reference that has already been counted and adds none: either the initial 1 of
		// a new controller or one taken by FromWeak().
		explicit FSharedReferencer(FReferenceController* InController)
			: Controller(InController)
		{
		}
		FSharedReferencer(const FSharedReferencer& Other)
			: Controller(Other.Controller)
		{
			if (Controller)
			{
				Controller->AddSharedReference();
			}
		}
		FSharedReferencer(FSharedReferencer&& Other) noexcept
			: Controller(Other.Controller)
		{
			// The reference changes hands without touching the count; clearing the source stops
			// its destructor from releasing it.
			Other.Controller = nullptr;
		}
		~FSharedReferencer()
		{
			if (Controller)
			{
				Controller->ReleaseSharedReference();
			}
		}
		FSharedReferencer& operator=(const FSharedReferencer& Other)
		{
			// The new reference is taken before the old one is released, when Copy goes out of
			// scope. Self-assignment is therefore harmless: a count of 1 goes to 2 and back to 1
			// without reaching 0.
			FSharedReferencer Copy(Other);
			Swap(Copy);
			return *this;
		}
		FSharedReferencer& operator=(FSharedReferencer&& Other) noexcept
		{
			FSharedReferencer Moved(MoveTemp(Other));
			Swap(Moved);
			return *this;
		}

		/** Takes a shared reference through a weak one when the object is still alive. */
		static FSharedReferencer FromWeak(FReferenceController* InController)
		{
			// The count is raised before the adopting constructor runs, so a successful result
			// owns exactly the reference taken here. A null or expired controller gives an empty
			// referencer.
			return FSharedReferencer(InController && InController->ConditionallyAddSharedReference() ? InController : nullptr);
		}

		FReferenceController* Get() const { return Controller; }
		int32 GetSharedReferenceCount() const { return Controller ? Controller->SharedReferenceCount : 0; }
		void Swap(FSharedReferencer& Other) { std::swap(Controller, Other.Controller); }

	private:
		FReferenceController* Controller = nullptr;
	};

	/** Holds one weak reference (or none). */
	class FWeakReferencer
	{
	public:
		FWeakReferencer() = default;
		// Unlike the shared counterpart, this adds a reference of its own, so it can be given a
		// controller that others hold.
		explicit FWeakReferencer(FReferenceController* InController)
			: Controller(InController)
		{
			if (Controller)
			{
				Controller->AddWeakReference();
			}
		}
		FWeakReferencer(const FWeakReferencer& Other)
			: FWeakReferencer(Other.Controller)
		{
		}
		FWeakReferencer(FWeakReferencer&& Other) noexcept
			: Controller(Other.Controller)
		{
			Other.Controller = nullptr;
		}
		~FWeakReferencer()
		{
			if (Controller)
			{
				Controller->ReleaseWeakReference();
			}
		}
		FWeakReferencer& operator=(const FWeakReferencer& Other)
		{
			// As with shared references, the old one is released when the temporary dies, after
			// the new one is held.
			FWeakReferencer Copy(Other);
			std::swap(Controller, Copy.Controller);
			return *this;
		}
		FWeakReferencer& operator=(FWeakReferencer&& Other) noexcept
		{
			FWeakReferencer Moved(MoveTemp(Other));
			std::swap(Controller, Moved.Controller);
			return *this;
		}

		FReferenceController* Get() const { return Controller; }
		// A controller can outlive its object, so having one is not enough; the shared count tells
		// whether the object is alive.
		bool IsValid() const { return Controller && Controller->SharedReferenceCount > 0; }

	private:
		FReferenceController* Controller = nullptr;
	};

	/** What MakeShareable returns: converts to a shared pointer or reference, which takes ownership. */
	template <typename ObjectType>
	struct TRawPtrProxy
	{
		// Owns nothing by itself. Every conversion creates a new controller, so a proxy should be
		// converted once; a second conversion would lead to a second delete.
		ObjectType* Object;
	};

	template <typename ObjectType, typename DeleterType>
	struct TRawPtrProxyWithDeleter
	{
		ObjectType* Object;
		DeleterType Deleter;
	};

	/** Points a TSharedFromThis base of a newly shared object at its owner. */
	template <typename SharedType, typename ObjectType>
	void EnableSharedFromThis(const SharedType& Shared, ObjectType* Object)
	{
		// Tests whether the object has the hook, so types without a TSharedFromThis base compile
		// and are left alone.
		if constexpr (requires { Object->UpdateWeakReferenceInternal(Shared, Object); })
		{
			Object->UpdateWeakReferenceInternal(Shared, Object);
		}
	}

	// Empty tags that pick the casting constructor of TSharedPtr.
	struct FStaticCastTag
	{
	};
	struct FConstCastTag
	{
	};
}

/** A non-null owning reference to a shared object. */
template <class ObjectType, ESPMode Mode>
class TSharedRef
{
public:
	using ElementType = ObjectType;

	/** Takes ownership of InObject, which must not be null. */
	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedRef(OtherType* InObject)
		: Object(InObject)
		, Referencer(new UE::Core::Private::TDeleterController<OtherType, UE::Core::Private::FDefaultDeleter>(InObject, {}))
	{
		// The accessors dereference Object without checking, so null has to be stopped here.
		check(InObject != nullptr);
		UE::Core::Private::EnableSharedFromThis(*this, InObject);
	}

	// Delegates to the raw pointer constructor, so a null proxy fails the same check.
	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(const UE::Core::Private::TRawPtrProxy<OtherType>& Proxy)
		: TSharedRef(Proxy.Object)
	{
	}

	// Shares the controller of Other, so the object is still destroyed as the type it was created
	// with.
	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other)
		: Object(Other.Object)
		, Referencer(Other.Referencer)
	{
	}

	TSharedRef(const TSharedRef&) = default;
	TSharedRef& operator=(const TSharedRef&) = default;
	// A moved-from reference would be null; moves copy so the source stays valid.
	TSharedRef(TSharedRef&& Other)
		: TSharedRef(static_cast<const TSharedRef&>(Other))
	{
	}
	TSharedRef& operator=(TSharedRef&& Other)
	{
		// The cast selects copy assignment. The count therefore rises by one until the source is
		// itself destroyed or reassigned.
		return *this = static_cast<const TSharedRef&>(Other);
	}

	ObjectType& Get() const { return *Object; }
	ObjectType* operator->() const { return Object; }
	ObjectType& operator*() const { return *Object; }
	constexpr bool IsValid() const { return true; }
	int32 GetSharedReferenceCount() const { return Referencer.GetSharedReferenceCount(); }
	bool IsUnique() const { return GetSharedReferenceCount() == 1; }

	TSharedPtr<ObjectType, Mode> ToSharedPtr() const { return TSharedPtr<ObjectType, Mode>(*this); }
	TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

	template <typename OtherType>
	bool operator==(const TSharedRef<OtherType, Mode>& Other) const
	{
		// Compares object addresses, not the objects' values.
		return Object == Other.Object;
	}
	template <typename OtherType>
	bool operator==(const TSharedPtr<OtherType, Mode>& Other) const
	{
		return Object == Other.Get();
	}

	// Hashes the address, in line with the equality above: references to the same object hash
	// alike.
	friend uint32 GetTypeHash(const TSharedRef& Ref) { return PointerHash(Ref.Object); }

	/** For MakeShared and the casts: adopts a shared reference already taken. */
	TSharedRef(ObjectType* InObject, UE::Core::Private::FSharedReferencer&& InReferencer)
		: Object(InObject)
		, Referencer(MoveTemp(InReferencer))
	{
	}

private:
	// Conversions read the private members of other instantiations, which are unrelated classes to
	// the compiler.
	template <class, ESPMode>
	friend class TSharedRef;
	template <class, ESPMode>
	friend class TSharedPtr;
	template <class, ESPMode>
	friend class TWeakPtr;
	template <class, ESPMode>
	friend class TSharedFromThis;
	// Kept apart from the controller's own pointer because a conversion to a base can change the
	// address as well as the type.
	ObjectType* Object;
	UE::Core::Private::FSharedReferencer Referencer;
};

/** An owning pointer to a shared object, or null. */
template <class ObjectType, ESPMode Mode>
class TSharedPtr
{
public:
	using ElementType = ObjectType;

	TSharedPtr() = default;
	TSharedPtr(std::nullptr_t) {}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedPtr(OtherType* InObject)
	{
		// Null creates no controller, so the shared count of an empty pointer is 0. Otherwise
		// TSharedRef does the work, including the TSharedFromThis hookup.
		if (InObject)
		{
			*this = TSharedPtr(TSharedRef<OtherType, Mode>(InObject));
		}
	}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const UE::Core::Private::TRawPtrProxy<OtherType>& Proxy)
		: TSharedPtr(Proxy.Object)
	{
	}

	template <typename OtherType, typename DeleterType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(UE::Core::Private::TRawPtrProxyWithDeleter<OtherType, DeleterType>&& Proxy)
	{
		// With a null object no controller is made, so the deleter is dropped without being
		// called.
		if (Proxy.Object)
		{
			Object = Proxy.Object;
			Referencer = UE::Core::Private::FSharedReferencer(
				new UE::Core::Private::TDeleterController<OtherType, DeleterType>(Proxy.Object, MoveTemp(Proxy.Deleter)));
			// Has to follow the assignment of Referencer, from which the weak self pointer takes
			// its controller.
			UE::Core::Private::EnableSharedFromThis(*this, Proxy.Object);
		}
	}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Ref)
		: Object(Ref.Object)
		, Referencer(Ref.Referencer)
	{
	}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other)
		: Object(Other.Object)
		, Referencer(Other.Referencer)
	{
	}

	// Object is cleared together with the reference, so the source tests as null afterwards.
	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& Other)
		: Object(std::exchange(Other.Object, nullptr))
		, Referencer(MoveTemp(Other.Referencer))
	{
	}

	TSharedPtr(const TSharedPtr&) = default;
	TSharedPtr& operator=(const TSharedPtr&) = default;
	TSharedPtr(TSharedPtr&& Other) noexcept
		: Object(std::exchange(Other.Object, nullptr))
		, Referencer(MoveTemp(Other.Referencer))
	{
	}
	TSharedPtr& operator=(TSharedPtr&& Other) noexcept
	{
		// Moving through a temporary leaves the source empty and releases the old object when
		// Moved goes out of scope, after this pointer already has its new value. Moving a pointer
		// onto itself leaves it unchanged.
		TSharedPtr Moved(MoveTemp(Other));
		std::swap(Object, Moved.Object);
		Referencer.Swap(Moved.Referencer);
		return *this;
	}
	TSharedPtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	ObjectType* Get() const { return Object; }
	bool IsValid() const { return Object != nullptr; }
	explicit operator bool() const { return Object != nullptr; }
	ObjectType* operator->() const
	{
		check(IsValid());
		return Object;
	}
	ObjectType& operator*() const
	{
		check(IsValid());
		return *Object;
	}
	// Drops this owner's reference by moving in an empty pointer; the object is destroyed only if
	// that was the last one.
	void Reset() { *this = TSharedPtr(); }
	int32 GetSharedReferenceCount() const { return Referencer.GetSharedReferenceCount(); }
	bool IsUnique() const { return GetSharedReferenceCount() == 1; }

	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		check(IsValid());
		// Copying the referencer adds the reference that the new TSharedRef then adopts, so this
		// pointer keeps its own.
		return TSharedRef<ObjectType, Mode>(Object, UE::Core::Private::FSharedReferencer(Referencer));
	}

	template <typename OtherType>
	bool operator==(const TSharedPtr<OtherType, Mode>& Other) const
	{
		return Object == Other.Object;
	}
	bool operator==(std::nullptr_t) const { return Object == nullptr; }

	friend uint32 GetTypeHash(const TSharedPtr& Ptr) { return PointerHash(Ptr.Object); }

	// Casts: share ownership, view as another type.
	template <typename OtherType>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other, UE::Core::Private::FStaticCastTag)
		: Object(static_cast<ObjectType*>(Other.Object))
		, Referencer(Other.Referencer)
	{
	}
	// Changes only constness; ownership is shared as in the static cast.
	template <typename OtherType>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other, UE::Core::Private::FConstCastTag)
		: Object(const_cast<ObjectType*>(Other.Object))
		, Referencer(Other.Referencer)
	{
	}

private:
	template <class, ESPMode>
	friend class TSharedRef;
	template <class, ESPMode>
	friend class TSharedPtr;
	template <class, ESPMode>
	friend class TWeakPtr;
	template <class, ESPMode>
	friend class TSharedFromThis;

	// Used by Pin(). An empty referencer means the object has expired, so Object becomes null too
	// and IsValid() stays consistent with ownership.
	TSharedPtr(ObjectType* InObject, UE::Core::Private::FSharedReferencer&& InReferencer)
		: Object(InReferencer.Get() ? InObject : nullptr)
		, Referencer(MoveTemp(InReferencer))
	{
	}

	// Must stay declared before Referencer. Members are initialised in this order, and the
	// constructor above reads InReferencer for Object before moving it away.
	ObjectType* Object = nullptr;
	UE::Core::Private::FSharedReferencer Referencer;
};

/** Observes a shared object without keeping it alive; Pin() to use it. */
template <class ObjectType, ESPMode Mode>
class TWeakPtr
{
public:
	using ElementType = ObjectType;

	TWeakPtr() = default;
	TWeakPtr(std::nullptr_t) {}

	// Takes a weak reference on the owner's controller; the shared count does not change.
	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedRef<OtherType, Mode>& Ref)
		: Object(Ref.Object)
		, Referencer(Ref.Referencer.Get())
	{
	}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& Ptr)
		: Object(Ptr.Object)
		, Referencer(Ptr.Referencer.Get())
	{
	}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TWeakPtr<OtherType, Mode>& Other)
		: Object(Other.Object)
		, Referencer(Other.Referencer)
	{
	}

	TWeakPtr(const TWeakPtr&) = default;
	// The source keeps its Object address but loses its controller, so IsValid() is false and
	// Pin() gives null.
	TWeakPtr(TWeakPtr&&) noexcept = default;
	TWeakPtr& operator=(const TWeakPtr&) = default;
	TWeakPtr& operator=(TWeakPtr&&) noexcept = default;

	TSharedPtr<ObjectType, Mode> Pin() const
	{
		// Object may dangle at this point, but it is only passed along; the result is null unless
		// a shared reference could be taken.
		return TSharedPtr<ObjectType, Mode>(Object, UE::Core::Private::FSharedReferencer::FromWeak(Referencer.Get()));
	}
	// A true result holds only as long as some owner remains. Code that goes on to use the object
	// should keep the result of Pin() instead.
	bool IsValid() const { return Object != nullptr && Referencer.IsValid(); }
	void Reset() { *this = TWeakPtr(); }
	// An expired or empty pointer pins to null, so it matches a null Other and not the address it
	// once had.
	bool HasSameObject(const void* Other) const { return Pin().Get() == Other; }

	template <typename OtherType>
	bool operator==(const TWeakPtr<OtherType, Mode>& Other) const
	{
		// Two pointers that have both expired compare equal, as each pins to null.
		return Pin().Get() == Other.Pin().Get();
	}

	// Uses the stored address without pinning, so the hash stays the same when the object expires.
	friend uint32 GetTypeHash(const TWeakPtr& Ptr) { return PointerHash(Ptr.Object); }

private:
	template <class, ESPMode>
	friend class TWeakPtr;
	template <class, ESPMode>
	friend class TSharedFromThis;

	ObjectType* Object = nullptr;
	UE::Core::Private::FWeakReferencer Referencer;
};

/** Lets an object made shared hand out shared references to itself. */
template <class ObjectType, ESPMode Mode>
class TSharedFromThis
{
public:
	TSharedRef<ObjectType, Mode> AsShared()
	{
		// Fails in the object's constructor, where WeakThis is not set yet, and in its destructor,
		// where the shared count is already 0.
		TSharedPtr<ObjectType, Mode> Shared = WeakThis.Pin();
		checkf(Shared.IsValid(), TEXT("AsShared called on an object that is not owned by a shared pointer"));
		return Shared.ToSharedRef();
	}
	TSharedRef<const ObjectType, Mode> AsShared() const
	{
		// WeakThis refers to a non-const object; the pinned pointer gains const in this
		// conversion.
		TSharedPtr<const ObjectType, Mode> Shared = WeakThis.Pin();
		checkf(Shared.IsValid(), TEXT("AsShared called on an object that is not owned by a shared pointer"));
		return Shared.ToSharedRef();
	}
	TWeakPtr<ObjectType, Mode> AsWeak() { return WeakThis; }
	TWeakPtr<const ObjectType, Mode> AsWeak() const { return WeakThis; }
	bool DoesSharedInstanceExist() const { return WeakThis.IsValid(); }

	// Called through EnableSharedFromThis() when an owner is created. It is const, with WeakThis
	// mutable, so that objects shared as const can be hooked up too.
	template <typename SharedType, typename OtherType>
	void UpdateWeakReferenceInternal(const SharedType& Shared, OtherType* Object) const
	{
		// The first live owner wins: while it exists, a later call leaves WeakThis on the original
		// controller.
		if (!WeakThis.IsValid())
		{
			// The cast goes from the created type to the TSharedFromThis parameter, which may be
			// one of its bases.
			WeakThis.Object = const_cast<ObjectType*>(static_cast<const ObjectType*>(Object));
			WeakThis.Referencer = UE::Core::Private::FWeakReferencer(Shared.Referencer.Get());
		}
	}

protected:
	TSharedFromThis() = default;
	// A copy is a different object with owners of its own, so neither copying nor assigning
	// carries WeakThis over.
	TSharedFromThis(const TSharedFromThis&) {}
	TSharedFromThis& operator=(const TSharedFromThis&) { return *this; }
	~TSharedFromThis() = default;

	/** A shared reference of the derived type, e.g. SharedThis(this). */
	template <typename OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* ThisPtr)
	{
		// ThisPtr must really point to an OtherType, since the downcast is not checked at run
		// time.
		return StaticCastSharedRef<OtherType>(ThisPtr->AsShared());
	}
	template <typename OtherType>
	static TSharedRef<const OtherType, Mode> SharedThis(const OtherType* ThisPtr)
	{
		return StaticCastSharedRef<const OtherType>(ThisPtr->AsShared());
	}

private:
	// Weak on purpose of ownership: a shared reference here would keep the object's count above 0
	// for as long as the object itself existed.
	mutable TWeakPtr<ObjectType, Mode> WeakThis;
};

template <typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe, typename... ArgTypes>
TSharedRef<ObjectType, Mode> MakeShared(ArgTypes&&... Args)
{
	// One allocation holds both the counts and the object, so no deleter is involved.
	auto* Controller = new UE::Core::Private::TIntrusiveController<ObjectType>(Forward<ArgTypes>(Args)...);
	ObjectType* Object = Controller->GetObjectPtr();
	// Adopts the controller's initial count of 1, so the returned reference starts out as the sole
	// owner.
	TSharedRef<ObjectType, Mode> Result(Object, UE::Core::Private::FSharedReferencer(Controller));
	// Runs after the object's constructor has finished, so AsShared() works from here on.
	UE::Core::Private::EnableSharedFromThis(Result, Object);
	return Result;
}

template <typename ObjectType>
UE::Core::Private::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* Object)
{
	return {Object};
}

// The result converts to a TSharedPtr, and only as an rvalue, because the deleter is moved out of
// it.
template <typename ObjectType, typename DeleterType>
UE::Core::Private::TRawPtrProxyWithDeleter<ObjectType, DeleterType> MakeShareable(ObjectType* Object, DeleterType&& Deleter)
{
	return {Object, Forward<DeleterType>(Deleter)};
}

// Adds an owner on the same controller. There is no run-time type check, so the caller must know
// the real type; null stays null.
template <typename CastToType, typename CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& Ptr)
{
	return TSharedPtr<CastToType, Mode>(Ptr, UE::Core::Private::FStaticCastTag());
}

template <typename CastToType, typename CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& Ref)
{
	// Goes through TSharedPtr because the cast constructors live there. A TSharedRef is not null,
	// so the check in ToSharedRef() holds.
	return StaticCastSharedPtr<CastToType>(Ref.ToSharedPtr()).ToSharedRef();
}

template <typename CastToType, typename CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> ConstCastSharedPtr(const TSharedPtr<CastFromType, Mode>& Ptr)
{
	return TSharedPtr<CastToType, Mode>(Ptr, UE::Core::Private::FConstCastTag());
}

template <typename CastToType, typename CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> ConstCastSharedRef(const TSharedRef<CastFromType, Mode>& Ref)
{
	return ConstCastSharedPtr<CastToType>(Ref.ToSharedPtr()).ToSharedRef();
}

template <typename CastToType, typename CastFromType, ESPMode Mode>
TWeakPtr<CastToType, Mode> StaticCastWeakPtr(const TWeakPtr<CastFromType, Mode>& Ptr)
{
	// Pinning keeps the object alive during the cast. An expired pointer pins to null and gives an
	// empty weak pointer, and the temporary owner is gone after the return.
	return TWeakPtr<CastToType, Mode>(StaticCastSharedPtr<CastToType>(Ptr.Pin()));
}
