#pragma once

#include "CoreMinimal.h"

/** What the test widgets did, in order; tests take it between steps. */
namespace UMGTestLog
{
	UMGTESTMODULE_API void Add(const FString& Entry);
	UMGTESTMODULE_API TArray<FString> Take();
}
