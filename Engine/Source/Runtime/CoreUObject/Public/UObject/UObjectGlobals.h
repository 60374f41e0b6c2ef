#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class FObjectInstancingGraph;
class UObject;
class UClass;
struct FSoftObjectPath;
class UPackage;

namespace UE::CoreUObject::Private
{
	struct FObjectBaseAccess;
	struct FObjectConstruction;
}

/**
 * The object under construction, handed to its constructor: what it is, what it starts from, and which
 * default sub-objects the classes in its constructor chain create.
 */
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return Class; }
	UObject* GetArchetype() const { return Archetype; }

	/** The initializer of the innermost object under construction; there must be one. */
	static FObjectInitializer& Get();

	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, TReturnType::StaticClass(), TReturnType::StaticClass(), /*bIsRequired*/ true, bTransient));
	}
	/** A sub-object a subclass may suppress with DoNotCreateDefaultSubobject. */
	template<class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, TReturnType::StaticClass(), TReturnType::StaticClass(), /*bIsRequired*/ false, bTransient));
	}
	/**
	 * Null when Outer is not the object under construction, when an optional sub-object was suppressed, or when the
	 * class cannot be made. A replacement class given by SetDefaultSubobjectClass is used when it derives from ReturnType.
	 */
	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, const UClass* ReturnType, const UClass* ClassToCreateByDefault, bool bIsRequired = true, bool bIsTransient = false) const;

	/** Lets a subclass's constructor replace the class of a sub-object its parent's constructor creates. */
	template<class T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		return SetDefaultSubobjectClass(SubobjectName, T::StaticClass());
	}
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;

private:
	struct FSubobjectOverride
	{
		FName Name;
		/** Null: do not create it. */
		UClass* Class = nullptr;
	};

	struct FDeferredSubobject
	{
		UObject* Object;
		UObject* Archetype;
	};

	FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags, int32 InObjectIndex, UObject* InArchetype, FObjectInitializer* InRoot);

	UObject* Obj;
	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	int32 ObjectIndex;
	UObject* Archetype;
	/** The outermost object under construction; it finishes the sub-objects created inside it. */
	FObjectInitializer* Root;
	/** Sub-objects whose archetype is a sub-object of the archetype; set up by the root once all exist. */
	TArray<FDeferredSubobject> DeferredSubobjects;
	mutable TArray<FSubobjectOverride> SubobjectOverrides;

	friend struct UE::CoreUObject::Private::FObjectBaseAccess;
	friend struct UE::CoreUObject::Private::FObjectConstruction;
};

struct FStaticConstructObjectParameters
{
	explicit FStaticConstructObjectParameters(const UClass* InClass)
		: Class(InClass)
	{
	}

	const UClass* Class;
	/** Null means the transient package. */
	UObject* Outer = nullptr;
	/** None, or a name already taken under Outer, gets a unique name. */
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	/** What the new object's property values are copied from; null means the class default object. */
	UObject* Template = nullptr;
	/** Shared by every object made while instancing one object's sub-objects. */
	FObjectInstancingGraph* InstanceGraph = nullptr;
};

/** Null for a null or abstract class; otherwise a constructed, initialized object. */
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

namespace UE::CoreUObject::Private
{
	COREUOBJECT_API bool IsChildOfClass(const UClass* Class, const UClass* Base);
	COREUOBJECT_API UObject* GetDefaultObjectOf(const UClass* Class);
}

template<class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
	if (!UE::CoreUObject::Private::IsChildOfClass(Class, T::StaticClass()))
	{
		return nullptr;
	}
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template<class T>
T* NewObject(UObject* Outer = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass());
}

template<class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags, Template);
}

template<class T>
const T* GetDefault()
{
	return static_cast<const T*>(UE::CoreUObject::Private::GetDefaultObjectOf(T::StaticClass()));
}

template<class T>
T* GetMutableDefault()
{
	return static_cast<T*>(UE::CoreUObject::Private::GetDefaultObjectOf(T::StaticClass()));
}

/**
 * A new object of the source's class and values, with every object inside the source duplicated into it and the
 * references to them pointing at the copies. PostDuplicate runs on each copy.
 */
COREUOBJECT_API UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, FName DestName = NAME_None);

template<class T>
T* DuplicateObject(const T* SourceObject, UObject* Outer, FName Name = NAME_None)
{
	return static_cast<T*>(StaticDuplicateObject(SourceObject, Outer, Name));
}

/**
 * Finds a live object by name under Outer, or by path ("/Script/Module.Class", "/Game/Map.Map:Level.Actor") when
 * Outer is null. Class, when given, must be the object's class or a base of it (exactly its class with ExactClass).
 */
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
/** One name directly under Outer (null Outer: top-level objects); no path parsing. */
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false);

template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, ExactClass));
}

/** "Base_0", "Base_1", ... : the first of them not taken under Outer. Base defaults to the class name. */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

/** Finds the object in memory or loads it through the content registry; null when missing, refused or of another class. */
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None);
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None);

template<class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags));
}

template<class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags);
}

/** Finds or creates the top-level package; null for an empty name. */
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
/** "/Engine/Transient": the outer of objects made without one. */
COREUOBJECT_API UPackage* GetTransientPackage();

/** Live objects whose outer is Outer (or, with nested objects, anything inside it), in creation order. */
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects = true, EObjectFlags ExclusionFlags = RF_NoFlags);
COREUOBJECT_API void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects = true, EObjectFlags ExclusionFlags = RF_NoFlags);

namespace UE::CoreUObject
{
	/**
	 * Destroys every object made at run time (BeginDestroy, FinishDestroy, then the destructor) and frees its memory.
	 * Compiled-in types and their /Script packages stay; their class default objects are made again on demand.
	 */
	COREUOBJECT_API void ShutdownObjectSystem();

	/**
	 * Where a load finds its asset. The headless engine reads no package files: the content installs its source
	 * here, which answers every load; without one a load finds only what is already in memory.
	 */
	class IAssetSource
	{
	public:
		virtual ~IAssetSource() = default;
		/** The top-level asset of the path (counting the request), or null when it does not load. */
		virtual UObject* LoadAsset(const FSoftObjectPath& AssetPath) = 0;
	};

	COREUOBJECT_API void SetAssetSource(IAssetSource* Source);
}
