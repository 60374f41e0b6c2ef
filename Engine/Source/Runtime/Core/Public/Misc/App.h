#pragma once

#include "CoreTypes.h"

struct CORE_API FApp
{
	/** The primary game module's game name; empty until one is registered. */
	static const TCHAR* GetProjectName();
	static void SetProjectName(const TCHAR* InProjectName);
};
