#pragma once

#include "CoreMinimal.h"

class ACharacter;

/** A chest on the ledge, saved with the level: opened once for good, it gives its coins and saves the game. */
namespace DemoChest
{
	/** Opens a chest within the hero's reach; false when there is none. */
	bool TryOpen(ACharacter* Hero);
}
