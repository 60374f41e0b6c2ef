#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

class UObject;

/** A dynamic delegate binding: a weakly held object and the name of the reflected function to call on it. */
class COREUOBJECT_API FScriptDelegate
{
public:
	void BindUFunction(UObject* InObject, const FName& InFunctionName);
	void Unbind();
	/** The object is alive and a function name is set. */
	bool IsBound() const;
	UObject* GetUObject() const { return Object.Get(); }
	UObject* GetUObjectEvenIfGarbage() const { return Object.Get(/*bEvenIfGarbage*/ true); }
	FName GetFunctionName() const { return FunctionName; }

	/** Lets the visitor redirect the bound object (object instancing does); the function name stays. */
	void VisitBoundObject(TFunctionRef<void(UObject*& Object)> Visitor);

	/** Calls the function through ProcessEvent; nothing happens when the object is dead or lacks the function. */
	template<class UObjectTemplate>
	void ProcessDelegate(void* Parameters) const
	{
		if (UObjectTemplate* Target = static_cast<UObjectTemplate*>(Object.Get()))
		{
			Target->ProcessEvent(Target->FindFunction(FunctionName), Parameters);
		}
	}

	bool operator==(const FScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }
	bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }

	friend uint32 GetTypeHash(const FScriptDelegate& Delegate)
	{
		return HashCombineFast(GetTypeHash(Delegate.Object), GetTypeHash(Delegate.FunctionName));
	}

private:
	FWeakObjectPtr Object;
	FName FunctionName;
};

/** Bindings broadcast in the order they were added; dead bindings are skipped and dropped. */
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	void Add(const FScriptDelegate& InDelegate);
	void AddUnique(const FScriptDelegate& InDelegate);
	void Remove(const FScriptDelegate& InDelegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	void RemoveAll(const UObject* InObject);
	bool Contains(const FScriptDelegate& InDelegate) const;
	bool Contains(const UObject* InObject, FName InFunctionName) const;
	void Clear() { InvocationList.Empty(); }
	/** True when some binding's object is alive. */
	bool IsBound() const;
	/** The live objects bound, in binding order. */
	TArray<UObject*> GetAllObjects() const;

	/** Lets the visitor redirect each binding's object, in binding order. */
	void VisitBoundObjects(TFunctionRef<void(UObject*& Object)> Visitor);

	/**
	 * Calls every binding present when the broadcast starts; one added meanwhile waits for the next broadcast and one
	 * removed before its turn does not run.
	 */
	template<class UObjectTemplate>
	void ProcessMulticastDelegate(void* Parameters) const
	{
		const TArray<FScriptDelegate> Snapshot = InvocationList;
		for (const FScriptDelegate& Binding : Snapshot)
		{
			if (Binding.IsBound() && Contains(Binding))
			{
				Binding.ProcessDelegate<UObjectTemplate>(Parameters);
			}
		}
		CompactInvocationList();
	}

	bool operator==(const FMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }

private:
	void CompactInvocationList() const;

	mutable TArray<FScriptDelegate> InvocationList;
};

namespace UE::CoreUObject::Private
{
	/** "&UClass::Function" -> "Function": what the dynamic binding macros bind by. */
	COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);

	template<class MethodPtr, class UserClass, class RetValType, class... ParamTypes>
	inline constexpr bool TIsBindableMethod = std::is_member_function_pointer_v<MethodPtr>
		&& std::is_invocable_r_v<RetValType, MethodPtr, UserClass*, ParamTypes...>;
}

/** The base of the generated single-cast dynamic delegate classes. */
template<class TWeakPtr, class RetValType, class... ParamTypes>
class TBaseDynamicDelegate : public FScriptDelegate
{
public:
	template<class UserClass, class MethodPtr>
	void __Internal_BindDynamic(UserClass* InUserObject, MethodPtr, FName InFunctionName)
	{
		static_assert(UE::CoreUObject::Private::TIsBindableMethod<MethodPtr, UserClass, RetValType, ParamTypes...>,
			"the function does not match the delegate's signature");
		BindUFunction(InUserObject, InFunctionName);
	}
};

/** The base of the generated multicast dynamic delegate classes. */
template<class TWeakPtr, class RetValType, class... ParamTypes>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	template<class UserClass, class MethodPtr>
	void __Internal_AddDynamic(UserClass* InUserObject, MethodPtr, FName InFunctionName)
	{
		Add(MakeBinding<UserClass, MethodPtr>(InUserObject, InFunctionName));
	}
	template<class UserClass, class MethodPtr>
	void __Internal_AddUniqueDynamic(UserClass* InUserObject, MethodPtr, FName InFunctionName)
	{
		AddUnique(MakeBinding<UserClass, MethodPtr>(InUserObject, InFunctionName));
	}
	template<class UserClass, class MethodPtr>
	void __Internal_RemoveDynamic(UserClass* InUserObject, MethodPtr, FName InFunctionName)
	{
		Remove(InUserObject, InFunctionName);
	}
	template<class UserClass, class MethodPtr>
	bool __Internal_IsAlreadyBound(UserClass* InUserObject, MethodPtr, FName InFunctionName) const
	{
		return Contains(InUserObject, InFunctionName);
	}

private:
	template<class UserClass, class MethodPtr>
	static FScriptDelegate MakeBinding(UserClass* InUserObject, FName InFunctionName)
	{
		static_assert(UE::CoreUObject::Private::TIsBindableMethod<MethodPtr, UserClass, RetValType, ParamTypes...>,
			"the function does not match the delegate's signature");
		FScriptDelegate Binding;
		Binding.BindUFunction(InUserObject, InFunctionName);
		return Binding;
	}
};

#define STATIC_FUNCTION_FNAME(str) UE::CoreUObject::Private::GetTrimmedMemberFunctionName(str)

#define BindDynamic(UserObject, FuncName) __Internal_BindDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName) __Internal_AddUniqueDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define RemoveDynamic(UserObject, FuncName) __Internal_RemoveDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName) __Internal_IsAlreadyBound(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
