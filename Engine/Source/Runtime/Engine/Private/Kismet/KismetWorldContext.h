#pragma once

#include "CoreMinimal.h"
#include "Engine/Engine.h"

class UWorld;

namespace UE::Kismet::Private
{
	// A world can be played without an engine (a test's standalone game instance); the context answers then.
	inline UWorld* GetWorldFromContext(const UObject* WorldContextObject)
	{
		if (GEngine)
		{
			return GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
		}
		return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	}
}
