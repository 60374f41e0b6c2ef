#pragma once

#include "Delegates/IDelegateInstance.h"
#include "Templates/SharedPointer.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <functional>
#include <tuple>

namespace UE::Delegates::Private
{
	/** A callable with payload values appended after the call's own arguments. */
	template <typename FunctorType, typename... PayloadTypes>
	struct TFunctorWithPayload
	{
		FunctorType Functor;
		std::tuple<PayloadTypes...> Payload;

		template <typename... ArgTypes>
		decltype(auto) operator()(ArgTypes&&... Args)
		{
			return std::apply([&](PayloadTypes&... Values) -> decltype(auto) { return std::invoke(Functor, Forward<ArgTypes>(Args)..., Values...); },
				Payload);
		}
	};

	/** A member function called on the target, with payload values appended. */
	template <typename MethodPtrType, typename... PayloadTypes>
	struct TMethodWithPayload
	{
		MethodPtrType Method;
		std::tuple<PayloadTypes...> Payload;

		template <typename UserClass, typename... ArgTypes>
		decltype(auto) operator()(UserClass* Object, ArgTypes&&... Args)
		{
			return std::apply(
				[&](PayloadTypes&... Values) -> decltype(auto) { return (Object->*Method)(Forward<ArgTypes>(Args)..., Values...); }, Payload);
		}
	};

	/** Targets: how a binding reaches its object, and whether that object is still alive. */
	struct FNoTarget
	{
		template <typename FunctorType, typename... ArgTypes>
		decltype(auto) Invoke(FunctorType& Functor, ArgTypes&&... Args) const
		{
			return Functor(Forward<ArgTypes>(Args)...);
		}
		bool IsAlive() const { return true; }
		const void* GetRawObject() const { return nullptr; }
	};

	template <typename UserClass>
	struct TRawTarget
	{
		UserClass* Object;

		template <typename FunctorType, typename... ArgTypes>
		decltype(auto) Invoke(FunctorType& Functor, ArgTypes&&... Args) const
		{
			return Functor(Object, Forward<ArgTypes>(Args)...);
		}
		bool IsAlive() const { return true; }
		const void* GetRawObject() const { return Object; }
	};

	template <typename UserClass, ESPMode Mode>
	struct TSharedPtrTarget
	{
		TWeakPtr<UserClass, Mode> Weak;
		const void* RawObject;

		template <typename FunctorType, typename... ArgTypes>
		decltype(auto) Invoke(FunctorType& Functor, ArgTypes&&... Args) const
		{
			// Held for the call, so the target cannot die half-way through.
			const TSharedPtr<UserClass, Mode> Pinned = Weak.Pin();
			return Functor(Pinned.Get(), Forward<ArgTypes>(Args)...);
		}
		bool IsAlive() const { return Weak.IsValid(); }
		const void* GetRawObject() const { return RawObject; }
	};

	/** bPassObject: methods receive the object; weak lambdas only use it to know whether to run. */
	template <typename UserClass, bool bPassObject>
	struct TUObjectTarget
	{
		TWeakObjectPtr<UserClass> Weak;
		const void* RawObject;

		template <typename FunctorType, typename... ArgTypes>
		decltype(auto) Invoke(FunctorType& Functor, ArgTypes&&... Args) const
		{
			if constexpr (bPassObject)
			{
				return Functor(Weak.Get(), Forward<ArgTypes>(Args)...);
			}
			else
			{
				return Functor(Forward<ArgTypes>(Args)...);
			}
		}
		bool IsAlive() const { return Weak.IsValid(); }
		const void* GetRawObject() const { return RawObject; }
	};

	template <typename FuncType, typename TargetType, typename FunctorType>
	class TDelegateInstance;

	template <typename RetValType, typename... ParamTypes, typename TargetType, typename FunctorType>
	class TDelegateInstance<RetValType(ParamTypes...), TargetType, FunctorType> final : public IBaseDelegateInstance<RetValType(ParamTypes...)>
	{
	public:
		TDelegateInstance(TargetType&& InTarget, FunctorType&& InFunctor)
			: Target(MoveTemp(InTarget))
			, Functor(MoveTemp(InFunctor))
		{
		}

		RetValType Execute(ParamTypes... Params) const override
		{
			if constexpr (std::is_void_v<RetValType>)
			{
				Target.Invoke(Functor, Forward<ParamTypes>(Params)...);
			}
			else
			{
				return Target.Invoke(Functor, Forward<ParamTypes>(Params)...);
			}
		}
		bool IsSafeToExecute() const override { return Target.IsAlive(); }
		bool HasSameObject(const void* Object) const override { return Object != nullptr && Target.GetRawObject() == Object; }

	private:
		TargetType Target;
		// Mutable: a bound lambda may keep state between calls, as with the engine's delegates.
		mutable FunctorType Functor;
	};
}
