/*
 * Declares the abstract sink that takes a message together with its verbosity and category.
 */
#pragma once

#include "Logging/LogVerbosity.h"

class FName;

/** Receives formatted log lines. */
class CORE_API FOutputDevice
{
public:
	virtual ~FOutputDevice() = default;
	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
};
