/*
 * Finds objects by outer and name, and lists them by owner or by class, all from the one object
 * registry. The finders, the owner listing and the iterator first process pending registrations,
 * so types still waiting there can be found. The registry also hands out garbage objects, so the
 * finders, the listing and the iterator each filter them out. CreatePackage returns the package of
 * that name or constructs it.
 */
#include "CompiledInRegistration.h"
#include "ObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"

using UE::CoreUObject::Private::FObjectRegistry;
using UE::CoreUObject::Private::ProcessPendingRegistrations;

namespace
{
	// A null Class accepts every type. ExactClass rejects instances of derived classes.
	UObject* FilterFound(UObject* Found, const UClass* Class, bool ExactClass)
	{
		if (!IsValid(Found) || (Class && !(ExactClass ? Found->GetClass() == Class : Found->IsA(Class))))
		{
			return nullptr;
		}
		return Found;
	}

	bool IsPathDelimiter(TCHAR Char)
	{
		return Char == TEXT('.') || Char == TEXT(':');
	}
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass)
{
	ProcessPendingRegistrations();
	return FilterFound(FObjectRegistry::Get().FindFast(InOuter, InName), Class, ExactClass);
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	ProcessPendingRegistrations();
	if (!Name || !*Name)
	{
		return nullptr;
	}
	// "Package.Object:Sub.Inner": each name is looked up under the one before it, starting at InOuter.
	UObject* Current = InOuter;
	const TCHAR* Segment = Name;
	for (;;)
	{
		const TCHAR* SegmentEnd = Segment;
		while (*SegmentEnd && !IsPathDelimiter(*SegmentEnd))
		{
			++SegmentEnd;
		}
		// An empty name, as in "A..B" or after the trailing delimiter of "A.", fails the whole
		// lookup.
		if (SegmentEnd == Segment)
		{
			return nullptr;
		}
		// "Pack.Obj:Sub" takes three lookups: Pack under InOuter, Obj under Pack, Sub under Obj.
		// Class is checked only for the last one.
		Current = FObjectRegistry::Get().FindFast(Current, FName(*FString(static_cast<int32>(SegmentEnd - Segment), Segment)));
		if (!Current || !*SegmentEnd)
		{
			break;
		}
		Segment = SegmentEnd + 1;
	}
	return FilterFound(Current, Class, ExactClass);
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	// The number is stripped from BaseName, so "Door_3" counts on as "Door_N" and not as
	// "Door_3_N".
	const FString Base = BaseName.IsNone() ? (Class ? Class->GetName() : FString(TEXT("Object"))) : BaseName.GetPlainNameString();
	return FObjectRegistry::Get().MakeUniqueName(Outer, Base);
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	if (!PackageName || !*PackageName)
	{
		return nullptr;
	}
	const FName Name(PackageName);
	if (UObject* Existing = FObjectRegistry::Get().FindFast(nullptr, Name))
	{
		// An object of another type that holds the name gives null, since a package made here
		// would take over its registry entry.
		return Existing->IsA<UPackage>() ? static_cast<UPackage*>(Existing) : nullptr;
	}
	FStaticConstructObjectParameters Params(UPackage::StaticClass());
	Params.Name = Name;
	Params.SetFlags = RF_Public;
	return static_cast<UPackage*>(StaticConstructObject_Internal(Params));
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	return PackageName ? static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(PackageName))) : nullptr;
}

UPackage* GetTransientPackage()
{
	return CreatePackage(TEXT("/Engine/Transient"));
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	ProcessPendingRegistrations();
	Results.Reset();
	if (!Outer)
	{
		return;
	}
	// Breadth first: each outer's objects in creation order, then theirs. Garbage hides what it owns.
	TArray<const UObject*> Outers{Outer};
	for (int32 OuterIndex = 0; OuterIndex < Outers.Num(); ++OuterIndex)
	{
		const TArray<UObject*>* Children = FObjectRegistry::Get().GetChildren(Outers[OuterIndex]);
		if (!Children)
		{
			continue;
		}
		for (UObject* Child : *Children)
		{
			if (Child->IsGarbage())
			{
				continue;
			}
			// The flags only keep the object out of Results; objects inside it are still visited
			// when nested ones are wanted.
			if (!Child->HasAnyFlags(ExclusionFlags))
			{
				Results.Add(Child);
			}
			if (bIncludeNestedObjects)
			{
				Outers.Add(Child);
			}
		}
	}
}

void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	// Works on a snapshot, so Operation may create objects without disturbing the registry's child
	// list during the loop.
	TArray<UObject*> Objects;
	GetObjectsWithOuter(Outer, Objects, bIncludeNestedObjects, ExclusionFlags);
	for (UObject* Object : Objects)
	{
		Operation(Object);
	}
}

FObjectIteratorBase::FObjectIteratorBase(const UClass* InClass, EObjectFlags InExclusionFlags, bool bInIncludeDerivedClasses)
	: Class(InClass)
	, ExclusionFlags(InExclusionFlags)
	, bIncludeDerivedClasses(bInIncludeDerivedClasses)
{
	ProcessPendingRegistrations();
	Advance();
}

void FObjectIteratorBase::Advance()
{
	const FObjectRegistry& Registry = FObjectRegistry::Get();
	// Goes on from the slot after the last match. Num() is read each time, so an object created
	// during the iteration is met if it lands in a later slot, but missed in an earlier, reused
	// one.
	while (++Index < Registry.Num())
	{
		UObject* Object = Registry.GetItem(Index)->Object;
		if (Object && !Object->IsGarbage() && !Object->HasAnyFlags(ExclusionFlags)
			&& (bIncludeDerivedClasses ? Object->IsA(Class) : Object->GetClass() == Class))
		{
			Current = Object;
			return;
		}
	}
	Current = nullptr;
}
