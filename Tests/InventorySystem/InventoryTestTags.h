#pragma once

#include "NativeGameplayTags.h"

// A type tree with a parent above the weapon tag and a child below it, so slot tests see the hierarchy.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Item);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Item_Weapon);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Item_Weapon_Sword);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Item_Potion);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Slot_MainHand);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Slot_OffHand);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Slot_Belt);
