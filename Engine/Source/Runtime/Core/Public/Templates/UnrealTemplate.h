/*
 * Supplies the move, forward, swap and exchange primitives, a scope guard for a variable, and a
 * macro that deletes copying and moving.
 */
#pragma once

#include "HAL/Platform.h"

#include <type_traits>
#include <utility>

/** std::move that refuses const objects and rvalues, where a move would silently be a copy or pointless. */
template <typename T>
constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj)
{
	static_assert(std::is_lvalue_reference_v<T>, "MoveTemp called on an rvalue");
	static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

/* The lenient form for generic code: a const object passes through as a const rvalue, which
   usually ends up copied. */
template <typename T>
constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj)
{
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template <typename T>
constexpr T&& Forward(std::remove_reference_t<T>& Obj)
{
	return static_cast<T&&>(Obj);
}

/* Chosen when the argument is itself an rvalue; the other overload takes named parameters. */
template <typename T>
constexpr T&& Forward(std::remove_reference_t<T>&& Obj)
{
	return static_cast<T&&>(Obj);
}

template <typename T>
constexpr void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

template <typename T, typename U = T>
constexpr T Exchange(T& Obj, U&& NewValue)
{
	/* The old value is moved out before the assignment overwrites it, and is what the caller
	   receives. */
	T OldValue = MoveTemp(Obj);
	Obj = Forward<U>(NewValue);
	return OldValue;
}

/** Sets a variable for the lifetime of the guard and restores it afterwards. */
template <typename RefType, typename AssignedType = RefType>
struct TGuardValue
{
	/* OriginalValue is copied in the initialiser list, before the body overwrites the variable.
	   The variable must outlive the guard, which writes to it on destruction. */
	TGuardValue(RefType& ReferenceValue, const AssignedType& NewValue)
		: RefValue(ReferenceValue)
		, OriginalValue(ReferenceValue)
	{
		RefValue = NewValue;
	}
	~TGuardValue() { RefValue = OriginalValue; }

	TGuardValue(const TGuardValue&) = delete;
	TGuardValue& operator=(const TGuardValue&) = delete;

	const AssignedType& GetOriginalValue() const { return OriginalValue; }

private:
	RefType& RefValue;
	AssignedType OriginalValue;
};

/* The last line already ends in a semicolon, so uses need none. */
#define UE_NONCOPYABLE(TypeName) \
	TypeName(TypeName&&) = delete; \
	TypeName(const TypeName&) = delete; \
	TypeName& operator=(const TypeName&) = delete; \
	TypeName& operator=(TypeName&&) = delete;
