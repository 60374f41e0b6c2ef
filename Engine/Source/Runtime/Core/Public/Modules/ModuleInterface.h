#pragma once

#include "CoreTypes.h"

/** What a module implements: called once when loaded and once at shutdown. */
class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	virtual void StartupModule() {}
	virtual void ShutdownModule() {}
	virtual bool IsGameModule() const { return false; }
};
