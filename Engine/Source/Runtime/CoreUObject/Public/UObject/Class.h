#pragma once

#include "CoreMinimal.h"
#include "UObject/Enum.h"
#include "UObject/Function.h"
#include "UObject/Object.h"
#include "UObject/ScriptStruct.h"
#include "UObject/Struct.h"

/** An interface a class implements; CastToInterface is null when only content implements it. */
struct FImplementedInterface
{
	UClass* Class = nullptr;
	void* (*CastToInterface)(UObject* Object) = nullptr;
};

/** A native class, or a content class made at run time that derives from one. */
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, COREUOBJECT_API)

public:
	using ClassConstructorType = void (*)(const FObjectInitializer& ObjectInitializer);
	/**
	 * A content override's body, shared so that ProcessEvent can keep it alive while it runs (it may change the
	 * class's overrides) with a reference-count bump instead of copying the callable on every event.
	 */
	class FScriptEventOverride
	{
	public:
		template<class FunctorType>
			requires(!std::is_same_v<std::decay_t<FunctorType>, FScriptEventOverride>)
		FScriptEventOverride(FunctorType&& Functor)
			: Body(MakeShared<TFunction<void(UObject*, void*)>>(Forward<FunctorType>(Functor)))
		{
		}

		void operator()(UObject* Context, void* Parms) const { (*Body)(Context, Parms); }

	private:
		TSharedRef<TFunction<void(UObject*, void*)>> Body;
	};

	EClassFlags ClassFlags = CLASS_None;
	/** The config branch of Config properties: "Game", "Engine", "Input", ...; None for no config. */
	FName ClassConfigName;
	/** Placement-constructs the object in FObjectInitializer::GetObj(); content classes use their native parent's. */
	ClassConstructorType ClassConstructor = nullptr;
	TArray<FImplementedInterface> Interfaces;
	/**
	 * Content overrides of events and functions by name. ProcessEvent consults them only on classes with
	 * CLASS_CompiledFromBlueprint, so native classes pay nothing for them.
	 */
	TMap<FName, FScriptEventOverride> ScriptEventOverrides;

	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }

	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
	/** Takes the super's size, constructor, config name and inherited flags when this class has none of its own. */
	void SetSuperStruct(UStruct* NewSuperStruct) override;

	/**
	 * Made on first use: the native constructor, then (for content classes) the super's defaults, then the config
	 * for config classes. Null while it is being made.
	 */
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template<class T>
	T* GetDefaultObject() const
	{
		return static_cast<T*>(GetDefaultObject());
	}
	/** "Default__<ClassName>". */
	FName GetDefaultObjectName() const;

	/** True when this class or a super implements SomeInterface (or an interface derived from it). */
	bool ImplementsInterface(const UClass* SomeInterface) const;

	/** This class's function map, then the super classes', then the implemented interfaces'. */
	UFunction* FindFunctionByName(FName InName, bool bIncludeSuper = true) const;
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);

	/** The most-derived override of the function in the chain of content classes; null when there is none. */
	const FScriptEventOverride* FindScriptEventOverride(FName FunctionName) const;

	/** "A" for actor classes, else "U". */
	const TCHAR* GetPrefixCPP() const override;

private:
	TMap<FName, UFunction*> FuncMap;
	mutable UObject* ClassDefaultObject = nullptr;
	mutable bool bMakingDefaultObject = false;

	friend struct UE::CoreUObject::Private::FObjectConstruction;
};
