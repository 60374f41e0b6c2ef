#pragma once

#include <type_traits>

/** operator< as a predicate; TLess<> compares any two types. */
template <typename T = void>
struct TLess
{
	bool operator()(const T& A, const T& B) const { return A < B; }
};

template <>
struct TLess<void>
{
	template <typename T, typename U>
	bool operator()(const T& A, const U& B) const
	{
		return A < B;
	}
};

template <typename T = void>
struct TGreater
{
	bool operator()(const T& A, const T& B) const { return B < A; }
};

template <>
struct TGreater<void>
{
	template <typename T, typename U>
	bool operator()(const T& A, const U& B) const
	{
		return B < A;
	}
};

/** Hands the predicate the pointed-to values when the elements are pointers, as the engine's sort does. */
template <typename ElementType, typename PredicateType>
struct TDereferenceWrapper
{
	const PredicateType& Predicate;

	explicit TDereferenceWrapper(const PredicateType& InPredicate)
		: Predicate(InPredicate)
	{
	}

	bool operator()(const ElementType& A, const ElementType& B) const
	{
		if constexpr (std::is_pointer_v<ElementType>)
		{
			return Predicate(*A, *B);
		}
		else
		{
			return Predicate(A, B);
		}
	}
};
