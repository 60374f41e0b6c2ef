/*
 * Hides functions, lambdas and methods behind one call signature. A Create function pairs a
 * target, which knows the object and whether it is alive, with a functor holding the callable and
 * its payload; MakeDelegate moves both into a shared instance. The Bind functions assign such a
 * result over the current binding, and calls go through the instance after a liveness check.
 * Copies of a delegate share the instance, and so its handle and any state the functor keeps.
 */
#pragma once

#include "Delegates/DelegateInstancesImpl.h"

#include <type_traits>

// Left undefined, so a type argument that is not a function signature fails to compile.
template <typename FuncType>
class TDelegate;

/**
 * A single binding to a function, lambda or method. Weak bindings (SP, UObject, weak lambda) stop counting as bound once
 * their target is gone. Executing an unbound delegate is a checked error; ExecuteIfBound is the safe form.
 */
template <typename RetValType, typename... ParamTypes>
class TDelegate<RetValType(ParamTypes...)>
{
	using FInstance = IBaseDelegateInstance<RetValType(ParamTypes...)>;

	// Both arguments must be temporaries: an lvalue would deduce a reference type, and the
	// instance would be declared with references instead of owning its parts.
	template <typename TargetType, typename FunctorType>
	static TDelegate MakeDelegate(TargetType&& Target, FunctorType&& Functor)
	{
		TDelegate Result;
		// Each instance generates its own handle, so binding the same method twice gives two
		// different handles.
		Result.Instance = MakeShared<UE::Delegates::Private::TDelegateInstance<RetValType(ParamTypes...), TargetType, FunctorType>>(
			MoveTemp(Target), MoveTemp(Functor));
		return Result;
	}

	// Decay makes the payload stored values: a const FString& argument is kept as an FString, a
	// string literal as a bare pointer. Payload follows the call's arguments, so a void(int32)
	// delegate with payload 5, executed with 3, calls the functor with (3, 5).
	template <typename FunctorType, typename... VarTypes>
	using TFunctor = UE::Delegates::Private::TFunctorWithPayload<std::decay_t<FunctorType>, std::decay_t<VarTypes>...>;
	template <typename MethodPtrType, typename... VarTypes>
	using TMethod = UE::Delegates::Private::TMethodWithPayload<MethodPtrType, std::decay_t<VarTypes>...>;

public:
	using FuncType = RetValType(ParamTypes...);

	TDelegate() = default;
	// Lets nullptr stand for an unbound delegate in assignments and arguments.
	TDelegate(std::nullptr_t) {}

	// Creation

	template <typename FunctionPtrType, typename... VarTypes>
	static TDelegate CreateStatic(FunctionPtrType Function, VarTypes&&... Vars)
	{
		return MakeDelegate(UE::Delegates::Private::FNoTarget(), TFunctor<FunctionPtrType, VarTypes...>{Function, {Forward<VarTypes>(Vars)...}});
	}

	template <typename FunctorType, typename... VarTypes>
	static TDelegate CreateLambda(FunctorType&& Functor, VarTypes&&... Vars)
	{
		// Captures are not tracked: this target always reports itself alive, so captured pointers
		// must stay valid for as long as the delegate may run.
		return MakeDelegate(
			UE::Delegates::Private::FNoTarget(), TFunctor<FunctorType, VarTypes...>{Forward<FunctorType>(Functor), {Forward<VarTypes>(Vars)...}});
	}

	/** Not weak: the object must outlive the binding. */
	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	static TDelegate CreateRaw(UserClass* Object, MethodPtrType Method, VarTypes&&... Vars)
	{
		// IsBound stays true after Object is destroyed, so unbind before then.
		return MakeDelegate(UE::Delegates::Private::TRawTarget<UserClass>{Object}, TMethod<MethodPtrType, VarTypes...>{Method, {Forward<VarTypes>(Vars)...}});
	}

	template <typename UserClass, ESPMode Mode, typename MethodPtrType, typename... VarTypes>
	static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& Object, MethodPtrType Method, VarTypes&&... Vars)
	{
		// Only a weak reference is kept, so the binding does not extend the object's life. The
		// address is stored separately to let IsBoundToObject match after the object has died.
		return MakeDelegate(UE::Delegates::Private::TSharedPtrTarget<UserClass, Mode>{Object, &Object.Get()},
			TMethod<MethodPtrType, VarTypes...>{Method, {Forward<VarTypes>(Vars)...}});
	}

	template <typename UserClass, ESPMode Mode, typename MethodPtrType, typename... VarTypes>
	static TDelegate CreateSP(const TSharedPtr<UserClass, Mode>& Object, MethodPtrType Method, VarTypes&&... Vars)
	{
		// Object must not be null, since a shared reference cannot be.
		return CreateSP(Object.ToSharedRef(), Method, Forward<VarTypes>(Vars)...);
	}

	/** Object must derive from TSharedFromThis and already be owned by a shared pointer. */
	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	static TDelegate CreateSP(UserClass* Object, MethodPtrType Method, VarTypes&&... Vars)
	{
		// AsShared may return a reference to a base class, so it is cast back to the type Method
		// is called on.
		return CreateSP(StaticCastSharedRef<UserClass>(Object->AsShared()), Method, Forward<VarTypes>(Vars)...);
	}

	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	static TDelegate CreateUObject(UserClass* Object, MethodPtrType Method, VarTypes&&... Vars)
	{
		return MakeDelegate(UE::Delegates::Private::TUObjectTarget<UserClass, true>{TWeakObjectPtr<UserClass>(Object), Object},
			TMethod<MethodPtrType, VarTypes...>{Method, {Forward<VarTypes>(Vars)...}});
	}

	/** A lambda that only runs while Object is alive. */
	template <typename UserClass, typename FunctorType, typename... VarTypes>
	static TDelegate CreateWeakLambda(UserClass* Object, FunctorType&& Functor, VarTypes&&... Vars)
	{
		// False keeps Object out of the lambda's arguments; it serves only as the liveness test.
		return MakeDelegate(UE::Delegates::Private::TUObjectTarget<const UObject, false>{TWeakObjectPtr<const UObject>(Object), Object},
			TFunctor<FunctorType, VarTypes...>{Forward<FunctorType>(Functor), {Forward<VarTypes>(Vars)...}});
	}

	// Binding: the same, assigned to this delegate.

	template <typename... ArgTypes>
	void BindStatic(ArgTypes&&... Args)
	{
		*this = CreateStatic(Forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindLambda(ArgTypes&&... Args)
	{
		*this = CreateLambda(Forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindRaw(ArgTypes&&... Args)
	{
		*this = CreateRaw(Forward<ArgTypes>(Args)...);
	}
	// The first argument picks the CreateSP overload: shared reference, shared pointer or raw
	// pointer.
	template <typename... ArgTypes>
	void BindSP(ArgTypes&&... Args)
	{
		*this = CreateSP(Forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindUObject(ArgTypes&&... Args)
	{
		*this = CreateUObject(Forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindWeakLambda(ArgTypes&&... Args)
	{
		*this = CreateWeakLambda(Forward<ArgTypes>(Args)...);
	}

	// Calling

	bool IsBound() const { return Instance.IsValid() && Instance->IsSafeToExecute(); }
	// Ignores liveness, so this can be true while IsBound is false. A null Object never matches.
	bool IsBoundToObject(const void* Object) const { return Instance.IsValid() && Instance->HasSameObject(Object); }
	// Affects this delegate only; copies keep their binding.
	void Unbind() { Instance.Reset(); }
	// Still valid after a weak target dies, but rebinding changes it.
	FDelegateHandle GetHandle() const { return Instance.IsValid() ? Instance->GetHandle() : FDelegateHandle(); }

	RetValType Execute(ParamTypes... Params) const
	{
		checkf(IsBound(), TEXT("Executing an unbound delegate"));
		// Kept alive for the call: the callee may rebind or unbind this delegate.
		const TSharedPtr<const FInstance> LocalInstance = Instance;
		// Forward moves by-value parameters onward and leaves reference parameters as references.
		return LocalInstance->Execute(Forward<ParamTypes>(Params)...);
	}

	/** Runs the binding if it is bound (and its target alive); returns whether it ran. */
	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetValType>
	{
		if (!IsBound())
		{
			// Reached when nothing is bound and also when a weak target has died.
			return false;
		}
		const TSharedPtr<const FInstance> LocalInstance = Instance;
		LocalInstance->Execute(Forward<ParamTypes>(Params)...);
		return true;
	}

private:
	// Null means unbound. Because copies share it, a mutable lambda counting up from 0 that is run
	// once through each of two copies ends at 2.
	TSharedPtr<const FInstance> Instance;
};
