/*
 * Lets a scoped enum act as a bit set by casting to its underlying integer type, working on the
 * bits, and casting back. The macro generates operators for one enum at the place it is expanded,
 * while the function templates below do their own casts and so work on an enum without it.
 * Everything is constexpr, so masks can be built and tested at compile time.
 */
#pragma once

#include <type_traits>

// Bitwise operators for an enum class used as a set of flags (unused ones are fine, e.g. in an anonymous namespace).
#define ENUM_CLASS_FLAGS(Enum) \
	[[maybe_unused]] inline constexpr Enum& operator|=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline constexpr Enum& operator&=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline constexpr Enum& operator^=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline constexpr Enum operator|(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline constexpr Enum operator&(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline constexpr Enum operator^(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline constexpr bool operator!(Enum E) { return !(std::underlying_type_t<Enum>)E; } \
	[[maybe_unused]] inline constexpr Enum operator~(Enum E) { return (Enum)~(std::underlying_type_t<Enum>)E; }

template <typename Enum>
constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
	using UnderlyingType = std::underlying_type_t<Enum>;
	// Comparing with Contains demands every requested bit: Flags 5 and Contains 3 share only bit
	// 1, so the result is false. An empty Contains gives true.
	return ((UnderlyingType)Flags & (UnderlyingType)Contains) == (UnderlyingType)Contains;
}

template <typename Enum>
constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
	using UnderlyingType = std::underlying_type_t<Enum>;
	// One shared bit is enough, so 5 and 3 give true here. An empty Contains gives false.
	return ((UnderlyingType)Flags & (UnderlyingType)Contains) != 0;
}

template <typename Enum>
constexpr void EnumAddFlags(Enum& Flags, Enum FlagsToAdd)
{
	using UnderlyingType = std::underlying_type_t<Enum>;
	Flags = (Enum)((UnderlyingType)Flags | (UnderlyingType)FlagsToAdd);
}

template <typename Enum>
constexpr void EnumRemoveFlags(Enum& Flags, Enum FlagsToRemove)
{
	using UnderlyingType = std::underlying_type_t<Enum>;
	// Inverting the mask clears just the named bits; removing a flag that is not set changes
	// nothing.
	Flags = (Enum)((UnderlyingType)Flags & ~(UnderlyingType)FlagsToRemove);
}
