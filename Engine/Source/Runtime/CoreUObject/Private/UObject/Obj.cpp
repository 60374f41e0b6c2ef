/*
 * Implements the default behavior of objects: event dispatch, interface lookup, archetypes,
 * destruction flags and hooks for subclasses. ProcessEvent sorts calls three ways: static
 * functions go to the default object of their class, objects of content classes go through
 * FEventDispatch and its stored answers, and the rest call the native thunk directly. GetArchetype
 * finds the object that supplies default values by following the outer chain.
 * CreateDefaultSubobject depends on the construction stack, so it works only while the object's
 * own constructor is the innermost one running.
 */
#include "UObject/Object.h"

#include "EventDispatch.h"
#include "ObjectConstruction.h"
#include "ObjectRegistry.h"
#include "UObject/Class.h"

UObject::UObject(const FObjectInitializer& /*ObjectInitializer*/)
{
}

UWorld* UObject::GetWorld() const
{
	const UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

void UObject::PostInitProperties()
{
}

void UObject::PostLoad()
{
}

void UObject::PostDuplicate(bool /*bDuplicateForPIE*/)
{
}

void UObject::BeginDestroy()
{
}

void UObject::FinishDestroy()
{
	// An override has to call up to here, or the flag is not set.
	SetFlags(RF_FinishDestroyed);
}

bool UObject::ConditionalBeginDestroy()
{
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	// The flags go up before the call, so a nested ConditionalBeginDestroy returns false instead
	// of running BeginDestroy twice.
	SetFlags(RF_BeginDestroyed | RF_MirroredGarbage);
	BeginDestroy();
	return true;
}

namespace
{
	// Content classes and static functions are kept out of ProcessEvent so the native path stays a few loads and a jump.

	FORCENOINLINE void ProcessContentEvent(UObject* Object, UFunction* Function, void* Parms)
	{
		UE::CoreUObject::Private::FEventDispatch::ProcessContentEvent(Object, Function, Parms);
	}

	/** A static function runs on its class's default object, whatever object is asked. */
	FORCENOINLINE void ProcessStaticEvent(UFunction* Function, void* Parms)
	{
		UClass* OwnerClass = Function->GetOuterUClass();
		UObject* Context = OwnerClass ? OwnerClass->GetDefaultObject() : nullptr;
		if (!Context)
		{
			return;
		}
		// The default object's class decides the route, not the class of the object the event was
		// sent to.
		if (Context->GetClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint))
		{
			ProcessContentEvent(Context, Function, Parms);
		}
		else if (Function->Func)
		{
			Function->Func(Context, Parms);
		}
	}
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	// Null Parms is accepted only for a function whose ParmsSize is 0.
	if (!Function || (Function->ParmsSize > 0 && !Parms))
	{
		return;
	}
	if (UNLIKELY(Function->HasAnyFunctionFlags(FUNC_Static)))
	{
		ProcessStaticEvent(Function, Parms);
		return;
	}
	UClass* Class = GetClass();
	if (UNLIKELY(Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint)))
	{
		ProcessContentEvent(this, Function, Parms);
		return;
	}
	// An interface's thunk looks the implementation up itself; any other function needs an object of its class.
	const UClass* OwnerClass = Function->GetOuterUClass();
	if (OwnerClass && (OwnerClass->HasAnyClassFlags(CLASS_Interface) || Class->IsChildOf(OwnerClass)) && Function->Func)
	{
		Function->Func(this, Parms);
	}
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	checkf(Function, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Function;
}

const void* UObject::GetInterfaceAddress(UClass* InterfaceClass) const
{
	if (!InterfaceClass)
	{
		return nullptr;
	}
	// The search starts at the most-derived class, so its record of an interface wins over one in
	// a parent.
	for (const UClass* Class = GetClass(); Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// An implementer of a derived interface has no recorded cast to the base interface's I-class.
			if (Interface.Class == InterfaceClass)
			{
				return Interface.CastToInterface ? Interface.CastToInterface(const_cast<UObject*>(this)) : nullptr;
			}
		}
	}
	return nullptr;
}

void* UObject::GetInterfaceAddress(UClass* InterfaceClass)
{
	// The cast to const picks the const overload; without it this function would call itself.
	return const_cast<void*>(static_cast<const UObject*>(this)->GetInterfaceAddress(InterfaceClass));
}

const void* UObject::GetNativeInterfaceAddress(UClass* InterfaceClass) const
{
	return GetInterfaceAddress(InterfaceClass);
}

void* UObject::GetNativeInterfaceAddress(UClass* InterfaceClass)
{
	return GetInterfaceAddress(InterfaceClass);
}

UObject* UObject::GetArchetype() const
{
	UClass* Class = GetClass();
	// A default object's archetype is the parent class's default object, so the chain ends with
	// null at the root class.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* SuperClass = Class->GetSuperClass();
		return SuperClass ? SuperClass->GetDefaultObject() : nullptr;
	}
	if (const UObject* Outer = GetOuter())
	{
		if (const UObject* OuterArchetype = Outer->GetArchetype())
		{
			// A sub-object "Mesh" of an actor is matched by name with "Mesh" inside the actor's
			// archetype, not with the default object of its own class.
			UObject* Counterpart = UE::CoreUObject::Private::FObjectRegistry::Get().FindFast(OuterArchetype, GetFName());
			// The counterpart's class must be this object's class or a parent of it; a same-named
			// object of another kind is passed over for the class default.
			if (Counterpart && Counterpart != this && IsA(Counterpart->GetClass()))
			{
				return Counterpart;
			}
		}
	}
	return Class->GetDefaultObject();
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	const TArray<const FObjectInitializer*>& Stack = UE::CoreUObject::Private::FObjectConstruction::GetConstructionStack();
	// The top of the stack is the innermost constructor, so a call made after construction, or on
	// an outer object while a sub-object is being built, gets null.
	if (Stack.IsEmpty() || Stack.Last()->GetObj() != this)
	{
		return nullptr;
	}
	return Stack.Last()->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bIsTransient);
}
