/*
 * Stores a fixed set of values, either in a std::tuple or, for exactly two types, as plain Key and
 * Value members that maps and pairs can name directly. Both forms offer Get<Index>(), and the free
 * get() overloads together with the std::tuple_size and std::tuple_element specialisations build
 * on it to make structured bindings work. Only the two-element form has a type hash, and only the
 * general form has ApplyAfter and an rvalue Get.
 */
#pragma once

#include "Templates/TypeHash.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

template <typename... Types>
struct TTuple
{
	std::tuple<Types...> Values;

	TTuple() = default;

	// The count must match exactly and be above zero, so an empty tuple is left with just its
	// default constructor.
	template <typename... ArgTypes>
		requires(sizeof...(ArgTypes) == sizeof...(Types) && sizeof...(Types) > 0)
	explicit TTuple(ArgTypes&&... Args)
		: Values(std::forward<ArgTypes>(Args)...)
	{
	}

	template <std::size_t Index>
	decltype(auto) Get() &
	{
		return std::get<Index>(Values);
	}
	template <std::size_t Index>
	decltype(auto) Get() const&
	{
		return std::get<Index>(Values);
	}
	template <std::size_t Index>
	decltype(auto) Get() &&
	{
		return std::get<Index>(std::move(Values));
	}

	// The elements reach Func as lvalues even when Func is a temporary, so the tuple still owns
	// its values afterwards unless Func moves from them.
	template <typename FuncType>
	decltype(auto) ApplyAfter(FuncType&& Func)
	{
		return std::apply(std::forward<FuncType>(Func), Values);
	}

	friend bool operator==(const TTuple& A, const TTuple& B) { return A.Values == B.Values; }
	friend bool operator<(const TTuple& A, const TTuple& B) { return A.Values < B.Values; }
};

/** A pair with the engine's member names; TPair<K, V> is this two-element tuple. */
template <typename KeyType, typename ValueType>
struct TTuple<KeyType, ValueType>
{
	KeyType Key;
	ValueType Value;

	TTuple() = default;

	// Not explicit, unlike the general form, so a braced {Key, Value} converts to a pair.
	template <typename KeyArg, typename ValueArg>
	TTuple(KeyArg&& InKey, ValueArg&& InValue)
		: Key(std::forward<KeyArg>(InKey))
		, Value(std::forward<ValueArg>(InValue))
	{
	}

	template <std::size_t Index>
	auto& Get() &
	{
		static_assert(Index < 2);
		if constexpr (Index == 0) { return Key; } else { return Value; }
	}
	template <std::size_t Index>
	const auto& Get() const&
	{
		static_assert(Index < 2);
		if constexpr (Index == 0) { return Key; } else { return Value; }
	}

	friend bool operator==(const TTuple& A, const TTuple& B) { return A.Key == B.Key && A.Value == B.Value; }
	friend bool operator<(const TTuple& A, const TTuple& B)
	{
		// Lexicographic order built from < alone: (1, 5) < (2, 0) is settled by the keys, and
		// Value counts only when neither key is less than the other.
		return A.Key < B.Key || (!(B.Key < A.Key) && A.Value < B.Value);
	}
	friend uint32 GetTypeHash(const TTuple& Pair) { return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value)); }
};

template <typename KeyType, typename ValueType>
using TPair = TTuple<KeyType, ValueType>;

// Decay makes the tuple hold copies or moved values, not references to the arguments.
template <typename... Types>
TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	return TTuple<std::decay_t<Types>...>(std::forward<Types>(Args)...);
}

// Structured bindings: `auto& [Key, Value] = Pair;`
template <std::size_t Index, typename... Types>
decltype(auto) get(TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}
template <std::size_t Index, typename... Types>
decltype(auto) get(const TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}

template <typename... Types>
struct std::tuple_size<TTuple<Types...>> : std::integral_constant<std::size_t, sizeof...(Types)>
{
};

template <std::size_t Index, typename... Types>
struct std::tuple_element<Index, TTuple<Types...>>
{
	using type = std::tuple_element_t<Index, std::tuple<Types...>>;
};
