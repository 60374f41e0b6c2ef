#pragma once

#include "CoreMinimal.h"

/** What the test types did, in order, as short lines such as "A.Recorder BeginPlay". */
namespace EngineTestEvents
{
	ENGINETESTMODULE_API void Record(const FString& Event);
	/** The lines recorded since the last call. */
	ENGINETESTMODULE_API TArray<FString> Take();
}
