/*
 * Names the standard unique pointer and its factory in the engine's style.
 */
#pragma once

#include <memory>

/** Sole ownership of one object. */
template <typename T>
using TUniquePtr = std::unique_ptr<T>;

template <typename T, typename... ArgTypes>
TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return std::make_unique<T>(static_cast<ArgTypes&&>(Args)...);
}
