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
	 * A content override's body. Its call goes through a plain function pointer rather than a virtual function so
	 * that ProcessEvent can keep the pointer itself and reach the callable in one indirect call.
	 */
	class FScriptEventBody
	{
	public:
		using FInvokeFunc = void (*)(FScriptEventBody& Body, UObject* Context, void* Parms);

		explicit FScriptEventBody(FInvokeFunc InInvokeFunc)
			: InvokeFunc(InInvokeFunc)
		{
		}
		virtual ~FScriptEventBody() = default;

		FInvokeFunc GetInvokeFunc() const { return InvokeFunc; }

	private:
		FInvokeFunc InvokeFunc;
	};

	/**
	 * A content override. Its body lives on the heap so that its address survives the override map growing, which
	 * lets ProcessEvent keep a plain pointer to it.
	 */
	class FScriptEventOverride
	{
	public:
		template<class FunctorType>
			requires(!std::is_same_v<std::decay_t<FunctorType>, FScriptEventOverride>)
		FScriptEventOverride(FunctorType&& Functor)
			: Body(MakeShared<TScriptEventBody<std::decay_t<FunctorType>>>(Forward<FunctorType>(Functor)))
		{
		}

		FScriptEventBody& GetBody() const { return *Body; }

	private:
		template<class FunctorType>
		class TScriptEventBody final : public FScriptEventBody
		{
		public:
			template<class ArgType>
			explicit TScriptEventBody(ArgType&& InFunctor)
				: FScriptEventBody(&InvokeFunctor)
				, Functor(Forward<ArgType>(InFunctor))
			{
			}

		private:
			static void InvokeFunctor(FScriptEventBody& Body, UObject* Context, void* Parms)
			{
				static_cast<TScriptEventBody&>(Body).Functor(Context, Parms);
			}

			FunctorType Functor;
		};

		TSharedRef<FScriptEventBody> Body;
	};

	EClassFlags ClassFlags = CLASS_None;
	/** The config branch of Config properties: "Game", "Engine", "Input", ...; None for no config. */
	FName ClassConfigName;
	/** Placement-constructs the object in FObjectInitializer::GetObj(); content classes use their native parent's. */
	ClassConstructorType ClassConstructor = nullptr;
	TArray<FImplementedInterface> Interfaces;

	~UClass() override;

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

	/**
	 * Content overrides of events and functions by name. ProcessEvent consults them only on classes with
	 * CLASS_CompiledFromBlueprint, so native classes pay nothing for them. A replaced body is kept until the class
	 * goes away, since it may be the one running.
	 */
	void SetScriptEventOverride(FName FunctionName, FScriptEventOverride Override);
	/** The most-derived override of the function in the chain of content classes; null when there is none. */
	const FScriptEventOverride* FindScriptEventOverride(FName FunctionName) const;

	/** "A" for actor classes, else "U". */
	const TCHAR* GetPrefixCPP() const override;

private:
	/** What ProcessEvent runs for one event on objects of this content class: the override, else the thunk. */
	struct FResolvedEvent
	{
		FScriptEventBody::FInvokeFunc InvokeOverride = nullptr;
		FScriptEventBody* Override = nullptr;
		FNativeFuncPtr Native = nullptr;
		bool bResolved = false;
	};

	TMap<FName, UFunction*> FuncMap;
	TMap<FName, FScriptEventOverride> ScriptEventOverrides;
	TArray<FScriptEventOverride> RetiredScriptEventOverrides;
	/** Indexed by UFunction's event index; valid while ResolvedEventsSerial matches FEventDispatch's serial. */
	mutable TArray<FResolvedEvent> ResolvedEvents;
	mutable uint32 ResolvedEventsSerial = 0;
	mutable UObject* ClassDefaultObject = nullptr;
	mutable bool bMakingDefaultObject = false;

	friend struct UE::CoreUObject::Private::FObjectConstruction;
	friend struct UE::CoreUObject::Private::FEventDispatch;
};
