#pragma once

#include "CoreMinimal.h"

#include <gtest/gtest.h>

class UContainerItemBase;
class UEquipmentContainer;
class UGridItemsContainer;
class UItemData;
class UListItemsContainer;
class UTetrisContainerSlotMetadata;
class UTetrisItemsContainer;

// What must hold after every operation on a container; a failure names the first thing broken. Known stacks are every
// stack a test made, so a container that claims one it does not show is caught as well.

::testing::AssertionResult IsConsistentList(UListItemsContainer* List);
::testing::AssertionResult IsConsistentGrid(UGridItemsContainer* Grid, const TArray<UContainerItemBase*>& KnownStacks);
::testing::AssertionResult IsConsistentTetris(UTetrisItemsContainer* Tetris, const TArray<UContainerItemBase*>& KnownStacks);
::testing::AssertionResult IsConsistentEquipment(UEquipmentContainer* Equipment);

/** The cells a well-formed footprint covers at Origin, worked out apart from the container's own code. */
TArray<FVector2f> ExpectedFootprint(const UTetrisContainerSlotMetadata& Metadata, FVector2f Origin);

/** Units of each kind over the stacks. */
TMap<UItemData*, int64> CountUnits(const TArray<UContainerItemBase*>& Stacks);
