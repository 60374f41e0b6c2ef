#pragma once

#include "CoreMinimal.h"

class APlayerController;

/** What the demo story must have produced; each failure is one readable line. */
namespace DemoChecks
{
	void CheckAfterPlay(const APlayerController* Controller, TArray<FString>& OutFailures);
	void CheckAfterExit(TArray<FString>& OutFailures);
}
