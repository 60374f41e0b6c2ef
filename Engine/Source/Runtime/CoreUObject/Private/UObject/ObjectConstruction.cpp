/*
 * Creates objects in two stages: a constructor run on zeroed memory, then a copy of the
 * archetype's values over the result. Construct registers the object and pushes an
 * FObjectInitializer on a shared stack, from which the base object takes its identity and
 * CreateDefaultSubobject its context. Sub-objects with a counterpart in the archetype are queued
 * on the root initializer, and InitProperties copies and notifies them together with the root
 * object. MakeDefaultObject sends class defaults down the same path, parent class first. Pushes
 * and pops must stay paired around each constructor call, or later lookups would see the wrong
 * object.
 */
#include "ObjectConstruction.h"

#include "ObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/ObjectInstancingGraph.h"
#include "UObject/Package.h"

#include <new>

namespace UE::CoreUObject::Private
{
	namespace
	{
		UObject* AllocateObject(int32 Size, int32 Alignment, int32& OutIndex)
		{
			void* Memory = FMemory::Malloc(static_cast<SIZE_T>(Size), static_cast<uint32>(Alignment));
			// Size may exceed the native C++ type, and the constructor does not touch the bytes
			// past it, so they have to start as zero.
			FMemory::Memzero(Memory, static_cast<SIZE_T>(Size));
			UObject* Object = static_cast<UObject*>(Memory);
			OutIndex = FObjectRegistry::Get().AddObject(Object);
			return Object;
		}
	}

	void FObjectBaseAccess::InitFromConstruction(UObjectBase& Object)
	{
		const TArray<const FObjectInitializer*>& Stack = FObjectConstruction::GetConstructionStack();
		// Comparing addresses catches an object made on the stack or with plain new, even while
		// some other object is under construction.
		checkf(!Stack.IsEmpty() && static_cast<void*>(Stack.Last()->Obj) == static_cast<void*>(&Object),
			TEXT("Objects are made with NewObject, never constructed directly"));
		const FObjectInitializer& Initializer = *Stack.Last();
		Object.ObjectFlags = Initializer.Flags;
		Object.InternalIndex = Initializer.ObjectIndex;
		Object.ClassPrivate = Initializer.Class;
		Object.NamePrivate = Initializer.Name;
		Object.OuterPrivate = Initializer.Outer;
	}

	void FObjectBaseAccess::SetClass(UObjectBase& Object, UClass* Class)
	{
		Object.ClassPrivate = Class;
	}

	void FObjectBaseAccess::SetOuter(UObjectBase& Object, UObject* Outer)
	{
		// The registry's name entry is not moved along; the caller registers the name under the
		// new outer itself.
		Object.OuterPrivate = Outer;
	}

	TArray<const FObjectInitializer*>& FObjectConstruction::GetConstructionStack()
	{
		static TArray<const FObjectInitializer*>* const Stack = new TArray<const FObjectInitializer*>();
		return *Stack;
	}

	UObject* FObjectConstruction::Construct(const FStaticConstructObjectParameters& Params, const FObjectInitializer* DeferTo)
	{
		UClass* Class = const_cast<UClass*>(Params.Class);
		// An abstract class may still have a default object, though no other instance.
		const bool bIsDefaultObject = (Params.SetFlags & RF_ClassDefaultObject) != 0;
		if (!Class || !Class->ClassConstructor || Class->GetPropertiesSize() < static_cast<int32>(sizeof(UObject))
			|| (!bIsDefaultObject && Class->HasAnyClassFlags(CLASS_Abstract)))
		{
			return nullptr;
		}
		UObject* Outer = Params.Outer;
		// Only packages may stand without an outer; other objects fall back to the transient
		// package.
		if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
		{
			Outer = GetTransientPackage();
		}
		UObject* Archetype = Params.Template;
		if (!Archetype && !bIsDefaultObject)
		{
			// This may build the default object on the spot, so it comes before any memory is
			// taken for the new one.
			Archetype = Class->GetDefaultObject();
		}
		FName Name = Params.Name;
		// A name already in use is not an error and replaces nothing: the new object gets a unique
		// name instead.
		if (Name.IsNone() || FObjectRegistry::Get().FindFast(Outer, Name))
		{
			Name = MakeUniqueObjectName(Outer, Class, Name);
		}

		int32 Index = INDEX_NONE;
		UObject* Object = AllocateObject(Class->GetPropertiesSize(), Class->GetMinAlignment(), Index);
		// The name is registered before the constructor runs, so that an object created inside it
		// cannot take the same name.
		FObjectRegistry::Get().AddName(Object, Outer, Name);
		// Nested initializers share one root: if A creates B and B creates C through deferral,
		// both end up in A's list.
		FObjectInitializer Initializer(Object, Class, Outer, Name, Params.SetFlags & ~RF_MirroredGarbage, Index, Archetype,
			DeferTo ? DeferTo->Root : nullptr);
		GetConstructionStack().Add(&Initializer);
		Class->ClassConstructor(Initializer);
		GetConstructionStack().Pop();
		// The constructor started a new object in this memory, so the old pointer is laundered
		// before further use.
		Object = std::launder(Object);

		if (DeferTo)
		{
			// A sub-object is queued after its own constructor returns, so nested ones come first:
			// A making B making C gives C, B.
			DeferTo->Root->DeferredSubobjects.Add({Object, Archetype});
			return Object;
		}
		InitProperties(Initializer, Params.InstanceGraph);
		return Object;
	}

	void FObjectConstruction::InitProperties(FObjectInitializer& Initializer, FObjectInstancingGraph* SharedGraph)
	{
		UObject* Object = Initializer.Obj;
		if (UObject* Archetype = Initializer.Archetype)
		{
			FObjectInstancingGraph LocalGraph(Archetype, Object);
			FObjectInstancingGraph& Graph = SharedGraph ? *SharedGraph : LocalGraph;
			if (SharedGraph)
			{
				SharedGraph->AddNewObject(Object, Archetype);
			}
			// All pairs enter the graph before the first copy, so a reference from one object to
			// another can be matched whichever is copied first.
			for (const FObjectInitializer::FDeferredSubobject& Subobject : Initializer.DeferredSubobjects)
			{
				Graph.AddNewObject(Subobject.Object, Subobject.Archetype);
			}
			Graph.CopyPropertyValues(Object, Archetype);
			for (const FObjectInitializer::FDeferredSubobject& Subobject : Initializer.DeferredSubobjects)
			{
				Graph.CopyPropertyValues(Subobject.Object, Subobject.Archetype);
			}
			// A shared graph may still receive more objects, so fixing its references is left to
			// whoever supplied it.
			if (!SharedGraph)
			{
				Graph.FixupReferences();
			}
		}
		// Sub-objects are notified before their owner, whose PostInitProperties can then rely on
		// theirs having run.
		for (const FObjectInitializer::FDeferredSubobject& Subobject : Initializer.DeferredSubobjects)
		{
			Subobject.Object->PostInitProperties();
		}
		Object->PostInitProperties();
	}

	// Skips what Construct does around the constructor: no name registration, no archetype and no
	// PostInitProperties. The caller has to register the name.
	UObject* FObjectConstruction::ConstructUnnamed(UClass* Class, UClass::ClassConstructorType Constructor, int32 Size, int32 Alignment, FName Name, EObjectFlags Flags)
	{
		int32 Index = INDEX_NONE;
		UObject* Object = AllocateObject(Size, Alignment, Index);
		FObjectInitializer Initializer(Object, Class, nullptr, Name, Flags, Index, nullptr, nullptr);
		GetConstructionStack().Add(&Initializer);
		Constructor(Initializer);
		GetConstructionStack().Pop();
		return std::launder(Object);
	}

	UObject* FObjectConstruction::MakeDefaultObject(const UClass* Class)
	{
		// While Construct runs below, ClassDefaultObject is still null, so a nested request
		// returns null instead of recursing without end.
		if (Class->ClassDefaultObject || Class->bMakingDefaultObject)
		{
			return Class->ClassDefaultObject;
		}
		UClass* SuperClass = Class->GetSuperClass();
		UObject* SuperDefault = SuperClass ? SuperClass->GetDefaultObject() : nullptr;
		FStaticConstructObjectParameters Params(Class);
		Params.Outer = Class->GetOuter();
		Params.Name = Class->GetDefaultObjectName();
		Params.SetFlags = RF_Public | RF_ClassDefaultObject;
		// Native constructors set native defaults; content classes start from their parent's defaults.
		Params.Template = Class->HasAnyClassFlags(CLASS_Native) ? nullptr : SuperDefault;
		Class->bMakingDefaultObject = true;
		Class->ClassDefaultObject = Construct(Params);
		Class->bMakingDefaultObject = false;
		// Config values go in after construction so that they override constructor defaults, and
		// new instances then receive them through the archetype copy.
		if (Class->ClassDefaultObject && Class->HasAnyClassFlags(CLASS_Config))
		{
			Class->ClassDefaultObject->LoadConfig();
		}
		return Class->ClassDefaultObject;
	}

	UPackage* FindOrCreateNativePackage(const TCHAR* PackageName)
	{
		UPackage* Package = CreatePackage(PackageName);
		if (Package)
		{
			Package->SetFlags(RF_MarkAsNative);
		}
		return Package;
	}
}

using UE::CoreUObject::Private::FObjectConstruction;
using UE::CoreUObject::Private::FObjectRegistry;

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags, int32 InObjectIndex, UObject* InArchetype, FObjectInitializer* InRoot)
	: Obj(InObj)
	, Class(InClass)
	, Outer(InOuter)
	, Name(InName)
	, Flags(InFlags)
	, ObjectIndex(InObjectIndex)
	, Archetype(InArchetype)
	, Root(InRoot ? InRoot : this)
{
}

FObjectInitializer& FObjectInitializer::Get()
{
	const TArray<const FObjectInitializer*>& Stack = FObjectConstruction::GetConstructionStack();
	checkf(!Stack.IsEmpty(), TEXT("FObjectInitializer::Get is only valid inside a constructor"));
	return const_cast<FObjectInitializer&>(*Stack.Last());
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectFName, const UClass* ReturnType, const UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	// Only the object this initializer is building may be the outer.
	if (InOuter != Obj || SubobjectFName.IsNone() || !ReturnType)
	{
		return nullptr;
	}
	const UClass* SubobjectClass = ClassToCreateByDefault;
	for (const FSubobjectOverride& Override : SubobjectOverrides)
	{
		if (Override.Name == SubobjectFName)
		{
			// A null override means "do not create", but only for optional sub-objects; a required
			// one falls through to its default class, as it does when the override does not derive
			// from ReturnType.
			if (!Override.Class && !bIsRequired)
			{
				return nullptr;
			}
			if (Override.Class && Override.Class->IsChildOf(ReturnType))
			{
				SubobjectClass = Override.Class;
			}
			break;
		}
	}
	if (!SubobjectClass || !SubobjectClass->IsChildOf(ReturnType))
	{
		return nullptr;
	}

	FStaticConstructObjectParameters Params(SubobjectClass);
	Params.Outer = Obj;
	Params.Name = SubobjectFName;
	// Propagated flags come from the owner being built, and a sub-object of a template is marked
	// as an archetype as well.
	Params.SetFlags = (Flags & RF_PropagateToSubObjects) | RF_DefaultSubObject | (bIsTransient ? RF_Transient : RF_NoFlags)
		| (Obj->IsTemplate() ? RF_ArchetypeObject : RF_NoFlags);
	// The matching sub-object of the archetype is set up once the whole object exists, so references between
	// sub-objects can be redirected; without one, the sub-object starts from its class defaults right away.
	UObject* Counterpart = Archetype ? FObjectRegistry::Get().FindFast(Archetype, SubobjectFName) : nullptr;
	// The counterpart must be of the chosen class or derived from it, as its values are copied
	// property by property. If an override picked a more derived class than the counterpart has,
	// the class defaults are used.
	if (Counterpart && Counterpart->IsA(SubobjectClass))
	{
		Params.Template = Counterpart;
		return FObjectConstruction::Construct(Params, this);
	}
	return FObjectConstruction::Construct(Params);
}

const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* InClass) const
{
	// The most-derived constructor asks first, so the first request for a name wins.
	if (InClass && !SubobjectOverrides.ContainsByPredicate([SubobjectName](const FSubobjectOverride& Override) { return Override.Name == SubobjectName; }))
	{
		// If a derived class asks for class X for "Mesh" and its parent later asks for Y, X stays.
		// A null InClass records nothing, leaving the name open.
		SubobjectOverrides.Add({SubobjectName, InClass});
	}
	return *this;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	if (!SubobjectOverrides.ContainsByPredicate([SubobjectName](const FSubobjectOverride& Override) { return Override.Name == SubobjectName; }))
	{
		// The null class is the mark CreateDefaultSubobject reads as an opt-out, and it also
		// blocks a later SetDefaultSubobjectClass for that name.
		SubobjectOverrides.Add({SubobjectName, nullptr});
	}
	return *this;
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	// With no initializer to defer to, the object is its own root, and its properties are
	// initialized before this returns.
	return FObjectConstruction::Construct(Params);
}

bool UE::CoreUObject::Private::IsChildOfClass(const UClass* Class, const UClass* Base)
{
	return Class && Class->IsChildOf(Base);
}

UObject* UE::CoreUObject::Private::GetDefaultObjectOf(const UClass* Class)
{
	return Class ? Class->GetDefaultObject() : nullptr;
}
