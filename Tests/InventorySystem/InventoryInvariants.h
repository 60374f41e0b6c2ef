#pragma once

#include "CoreMinimal.h"

#include <gtest/gtest.h>

class UContainerItemBase;
class UEquipmentContainer;
class UGridItemsContainer;
class UItemData;
class UListItemsContainer;
class UTetrisItemsContainer;

// What must hold after every operation on a container; a failure names the first thing broken. Known stacks are every
// stack a test made, so a container that claims one it does not show is caught as well.

::testing::AssertionResult IsConsistentList(UListItemsContainer* List);
::testing::AssertionResult IsConsistentGrid(UGridItemsContainer* Grid, const TArray<UContainerItemBase*>& KnownStacks);
::testing::AssertionResult IsConsistentTetris(UTetrisItemsContainer* Tetris, const TArray<UContainerItemBase*>& KnownStacks);
::testing::AssertionResult IsConsistentEquipment(UEquipmentContainer* Equipment);

/** Units of each kind over the stacks. */
TMap<UItemData*, int64> CountUnits(const TArray<UContainerItemBase*>& Stacks);
