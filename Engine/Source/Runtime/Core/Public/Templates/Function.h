/*
 * Wraps callables of one signature behind three types that differ in ownership: a copyable owner,
 * a move-only owner and a view that owns nothing. A shared concept decides which functors the
 * generic constructors accept and keeps the wrappers themselves out, so that they reach the copy,
 * move or dedicated constructors instead. Calls forward their arguments to the stored target, and
 * the owning types check first that there is one.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <functional>
#include <memory>
#include <type_traits>

template <typename FuncType>
class TFunction;
template <typename FuncType>
class TUniqueFunction;
template <typename FuncType>
class TFunctionRef;

namespace UE::Core::Private
{
	/* Specialised for the wrappers below, which is why they are declared ahead of their
	   definitions. */
	template <typename T>
	inline constexpr bool TIsFunctionWrapper = false;
	template <typename F>
	inline constexpr bool TIsFunctionWrapper<TFunction<F>> = true;
	template <typename F>
	inline constexpr bool TIsFunctionWrapper<TUniqueFunction<F>> = true;
	template <typename F>
	inline constexpr bool TIsFunctionWrapper<TFunctionRef<F>> = true;

	/* The decay makes const and reference forms of a wrapper count as wrappers too. Invocability
	   is tested on an lvalue because the stored functor is called as one. */
	template <typename Callable, typename Ret, typename... ParamTypes>
	concept CCallableAs = !TIsFunctionWrapper<std::decay_t<Callable>> && std::is_invocable_r_v<Ret, Callable&, ParamTypes...>;
}

/** A copyable callable. Calling an unset one is a checked error. */
template <typename Ret, typename... ParamTypes>
class TFunction<Ret(ParamTypes...)>
{
public:
	TFunction() = default;
	TFunction(std::nullptr_t) {}

	template <typename FunctorType>
		requires UE::Core::Private::CCallableAs<FunctorType, Ret, ParamTypes...>
	TFunction(FunctorType&& Functor)
		: Callable(Forward<FunctorType>(Functor))
	{
	}

	Ret operator()(ParamTypes... Params) const
	{
		/* Checked here because calling an empty std::function would throw std::bad_function_call. */
		checkf(IsSet(), TEXT("Attempting to call an unbound TFunction"));
		return Callable(Forward<ParamTypes>(Params)...);
	}

	bool IsSet() const { return static_cast<bool>(Callable); }
	explicit operator bool() const { return IsSet(); }
	void Reset() { Callable = nullptr; }

private:
	std::function<Ret(ParamTypes...)> Callable;
};

/** A move-only callable, so it can own move-only captures. */
template <typename Ret, typename... ParamTypes>
class TUniqueFunction<Ret(ParamTypes...)>
{
	/* Hides the functor's type, so the owner needs just one pointer whatever it holds. The
	   destructor is virtual because the functor is deleted through this base. */
	struct ICallable
	{
		virtual ~ICallable() = default;
		virtual Ret Call(ParamTypes... Params) = 0;
	};

	template <typename FunctorType>
	struct TCallable final : ICallable
	{
		explicit TCallable(FunctorType&& InFunctor)
			: Functor(MoveTemp(InFunctor))
		{
		}
		/* Instantiated only when a functor is copied in, so a move-only functor can still be
		   stored through the constructor above. */
		explicit TCallable(const FunctorType& InFunctor)
			: Functor(InFunctor)
		{
		}
		Ret Call(ParamTypes... Params) override { return std::invoke(Functor, Forward<ParamTypes>(Params)...); }

		FunctorType Functor;
	};

public:
	TUniqueFunction() = default;
	TUniqueFunction(std::nullptr_t) {}

	/* Decaying the type stores a functor by value and a plain function as a pointer, even when an
	   lvalue is passed. */
	template <typename FunctorType>
		requires UE::Core::Private::CCallableAs<FunctorType, Ret, ParamTypes...>
	TUniqueFunction(FunctorType&& Functor)
		: Callable(std::make_unique<TCallable<std::decay_t<FunctorType>>>(Forward<FunctorType>(Functor)))
	{
	}

	/** A TFunction can become a unique one (not the other way round). */
	TUniqueFunction(TFunction<Ret(ParamTypes...)>&& Function)
	{
		/* An unset function is not wrapped; otherwise IsSet() would report true for something that
		   cannot be called. */
		if (Function)
		{
			Callable = std::make_unique<TCallable<TFunction<Ret(ParamTypes...)>>>(MoveTemp(Function));
		}
	}

	TUniqueFunction(TUniqueFunction&&) noexcept = default;
	TUniqueFunction& operator=(TUniqueFunction&&) noexcept = default;
	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;

	/* Const does not reach through the unique_ptr, so a const wrapper can still run a mutable
	   lambda and change its captures. */
	Ret operator()(ParamTypes... Params) const
	{
		checkf(IsSet(), TEXT("Attempting to call an unbound TUniqueFunction"));
		return Callable->Call(Forward<ParamTypes>(Params)...);
	}

	bool IsSet() const { return Callable != nullptr; }
	explicit operator bool() const { return IsSet(); }
	void Reset() { Callable.reset(); }

private:
	std::unique_ptr<ICallable> Callable;
};

/** A non-owning view of a callable, for parameters; must not outlive what it refers to. */
template <typename Ret, typename... ParamTypes>
class TFunctionRef<Ret(ParamTypes...)>
{
public:
	/* Takes only the address. A temporary lambda passed as an argument lives until the full call
	   expression ends, but one bound to a named TFunctionRef is gone after that statement. */
	template <typename FunctorType>
		requires UE::Core::Private::CCallableAs<FunctorType, Ret, ParamTypes...>
	TFunctionRef(FunctorType&& Functor)
		: Object(const_cast<void*>(static_cast<const void*>(std::addressof(Functor))))
		, Invoker(&Invoke<std::remove_reference_t<FunctorType>>)
	{
	}

	/** Refers to the wrapper itself, which must be set. */
	template <typename WrapperType>
		requires(UE::Core::Private::TIsFunctionWrapper<std::decay_t<WrapperType>> && !std::is_same_v<std::decay_t<WrapperType>, TFunctionRef>)
	TFunctionRef(WrapperType&& Wrapper)
		: Object(const_cast<void*>(static_cast<const void*>(std::addressof(Wrapper))))
		, Invoker(&Invoke<std::remove_reference_t<WrapperType>>)
	{
		/* Checked once here, since operator() calls through without a check of its own. */
		checkf(static_cast<bool>(Wrapper), TEXT("A TFunctionRef cannot refer to an unbound function"));
	}

	/* A copy refers to the same callable, not to the TFunctionRef it was copied from. */
	TFunctionRef(const TFunctionRef&) = default;
	TFunctionRef& operator=(const TFunctionRef&) = delete;

	Ret operator()(ParamTypes... Params) const { return Invoker(Object, Forward<ParamTypes>(Params)...); }

private:
	/* One instance exists per callable type; its address in Invoker is what remembers the type.
	   FunctorType keeps its const, restoring what the constructor cast away. */
	template <typename FunctorType>
	static Ret Invoke(void* Object, ParamTypes... Params)
	{
		return std::invoke(*static_cast<FunctorType*>(Object), Forward<ParamTypes>(Params)...);
	}

	void* Object;
	Ret (*Invoker)(void*, ParamTypes...);
};
