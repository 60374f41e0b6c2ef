#pragma once

#include "CoreMinimal.h"

/** The demo's timeline: what happened, when, printed as it happens and kept for the final check. */
namespace DemoStory
{
	void SetTime(double Seconds);
	void Log(const FString& Line);
	/** How many logged lines start with the prefix. */
	int32 Count(const FString& Prefix);
}
