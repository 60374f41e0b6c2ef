#pragma once

#include "CoreMinimal.h"

#include <memory>

/**
 * The combat component's shape in plain C++: its own set of separately allocated attacks, ticked virtually. Defined in a
 * file of its own so that the optimiser cannot see through the virtual calls, as it cannot see through the engine's.
 */
struct FPlainAttack
{
	virtual ~FPlainAttack() = default;
	virtual void Tick(float DeltaTime) = 0;
};

struct FPlainCombatComponent
{
	virtual ~FPlainCombatComponent();
	virtual void TickComponent(float DeltaTime);

	TSet<FPlainAttack*> ActiveAttacks;
};

std::unique_ptr<FPlainCombatComponent> NewPlainCombatComponent(int32 NumAttacks);
