#pragma once

#include "CoreMinimal.h"

class UObject;
class UWorld;

namespace UE::InventorySystem::Private
{
	/** Items and containers live inside components or assets: the world of their outer, and none for a bare package. */
	UWorld* GetWorldThroughOuter(const UObject& Object);
}
