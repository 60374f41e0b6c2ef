/*
 * Implements how a class takes on its super's traits and how functions, interfaces and script
 * overrides are looked up along the super chain. Lookups start at the class itself, so the nearest
 * definition wins. Changes to the super or to script overrides, and the destruction of a class,
 * invalidate the shared event dispatch state, which would otherwise describe the old hierarchy.
 */
#include "UObject/Class.h"

#include "EventDispatch.h"
#include "ObjectConstruction.h"
#include "UObject/Interface.h"

namespace
{
	/** Flags a class takes from its super unless its own specifiers (kept as metadata) turn them off. */
	void InheritUnlessOptedOut(UClass& Class, const UClass& SuperClass, EClassFlags Flag, const TCHAR* OptOutSpecifier)
	{
		// This only adds the flag: a class that sets it directly keeps it even with the opt-out
		// specifier.
		if (SuperClass.HasAnyClassFlags(Flag) && !Class.HasMetaData(OptOutSpecifier))
		{
			Class.ClassFlags |= Flag;
		}
	}
}

UClass::~UClass()
{
	UE::CoreUObject::Private::FEventDispatch::Invalidate();
}

void UClass::SetSuperStruct(UStruct* NewSuperStruct)
{
	// A super that is not itself a class is ignored, leaving the current one in place.
	if (NewSuperStruct && !NewSuperStruct->IsA<UClass>())
	{
		return;
	}
	Super::SetSuperStruct(NewSuperStruct);
	UE::CoreUObject::Private::FEventDispatch::Invalidate();
	const UClass* SuperClass = GetSuperClass();
	if (!SuperClass)
	{
		return;
	}
	// The size only grows here: a class at 0 with a super of 64 becomes 64, while one already at
	// 80 stays at 80.
	if (PropertiesSize < SuperClass->PropertiesSize)
	{
		SetPropertiesSize(SuperClass->PropertiesSize, SuperClass->MinAlignment);
	}
	// The constructor and config name are taken only when unset, so callers must assign a class's
	// own values before this call.
	if (!ClassConstructor)
	{
		ClassConstructor = SuperClass->ClassConstructor;
	}
	if (ClassConfigName.IsNone())
	{
		ClassConfigName = SuperClass->ClassConfigName;
	}
	// Flags are merged in, so those gained from an earlier super are not removed when the super
	// changes.
	ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
	InheritUnlessOptedOut(*this, *SuperClass, CLASS_EditInlineNew, TEXT("NotEditInlineNew"));
	InheritUnlessOptedOut(*this, *SuperClass, CLASS_CollapseCategories, TEXT("DontCollapseCategories"));
}

// Without bCreateIfNeeded this may return null, when no default object has been made yet.
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	return bCreateIfNeeded ? UE::CoreUObject::Private::FObjectConstruction::MakeDefaultObject(this) : ClassDefaultObject;
}

FName UClass::GetDefaultObjectName() const
{
	// A class named Door gives Default__Door.
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	// UInterface itself is refused, because as the root of the interfaces it would match nearly
	// every implementer.
	if (!SomeInterface || !SomeInterface->HasAnyClassFlags(CLASS_Interface) || SomeInterface == UInterface::StaticClass())
	{
		return false;
	}
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// Implementing a derived interface also counts as implementing its parents.
			if (Interface.Class && Interface.Class->IsChildOf(SomeInterface))
			{
				return true;
			}
		}
	}
	return false;
}

UFunction* UClass::FindFunctionByName(FName InName, bool bIncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
	}
	if (!bIncludeSuper)
	{
		return nullptr;
	}
	// Interfaces are searched only after the whole class chain has failed, so a function on a
	// distant super still wins over an interface's declaration.
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			if (UFunction* Found = Interface.Class ? Interface.Class->FindFunctionByName(InName) : nullptr)
			{
				return Found;
			}
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	if (Function)
	{
		FuncMap.Add(FuncName, Function);
	}
}

void UClass::SetScriptEventOverride(FName FunctionName, FScriptEventOverride Override)
{
	if (FScriptEventOverride* Existing = ScriptEventOverrides.Find(FunctionName))
	{
		// The old override is moved to the retired list before its slot is reused, so what it owns
		// lives on after the replacement.
		RetiredScriptEventOverrides.Add(MoveTemp(*Existing));
		*Existing = MoveTemp(Override);
	}
	else
	{
		ScriptEventOverrides.Add(FunctionName, MoveTemp(Override));
	}
	UE::CoreUObject::Private::FEventDispatch::Invalidate();
}

const UClass::FScriptEventOverride* UClass::FindScriptEventOverride(FName FunctionName) const
{
	// The walk stops at the first class not compiled from a Blueprint, so overrides beyond that
	// point are not seen.
	for (const UClass* Class = this; Class && Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint); Class = Class->GetSuperClass())
	{
		if (const FScriptEventOverride* Override = Class->ScriptEventOverrides.Find(FunctionName))
		{
			return Override;
		}
	}
	return nullptr;
}

const TCHAR* UClass::GetPrefixCPP() const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		// The native check keeps a Blueprint class that happens to be called Actor from choosing
		// the prefix.
		if (Class->HasAnyClassFlags(CLASS_Native) && Class->GetFName() == FName(TEXT("Actor")))
		{
			return TEXT("A");
		}
	}
	return TEXT("U");
}
