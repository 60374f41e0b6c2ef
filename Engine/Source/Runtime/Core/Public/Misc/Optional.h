#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <optional>
#include <utility>

struct FNullOpt
{
	explicit constexpr FNullOpt(int) {}
};

inline constexpr FNullOpt NullOpt{0};

// A value that may be absent. Reading an unset value through GetValue, * or -> is a checked error.
template<typename OptionalType>
struct TOptional
{
	TOptional() = default;
	TOptional(FNullOpt) {}
	TOptional(const OptionalType& InValue) : Value(InValue) {}
	TOptional(OptionalType&& InValue) : Value(std::move(InValue)) {}

	TOptional& operator=(const OptionalType& InValue) { Value = InValue; return *this; }
	TOptional& operator=(OptionalType&& InValue) { Value = std::move(InValue); return *this; }

	template<typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args) { return Value.emplace(std::forward<ArgTypes>(Args)...); }
	void Reset() { Value.reset(); }

	bool IsSet() const { return Value.has_value(); }
	explicit operator bool() const { return IsSet(); }

	OptionalType& GetValue() { check(IsSet()); return *Value; }
	const OptionalType& GetValue() const { check(IsSet()); return *Value; }
	// The value, or DefaultValue when unset.
	const OptionalType& Get(const OptionalType& DefaultValue) const { return IsSet() ? *Value : DefaultValue; }

	OptionalType& operator*() { return GetValue(); }
	const OptionalType& operator*() const { return GetValue(); }
	OptionalType* operator->() { return &GetValue(); }
	const OptionalType* operator->() const { return &GetValue(); }

	// Two unset optionals are equal; a set and an unset one never are.
	friend bool operator==(const TOptional& Lhs, const TOptional& Rhs) { return Lhs.Value == Rhs.Value; }
	friend bool operator!=(const TOptional& Lhs, const TOptional& Rhs) { return !(Lhs == Rhs); }

private:
	std::optional<OptionalType> Value;
};
