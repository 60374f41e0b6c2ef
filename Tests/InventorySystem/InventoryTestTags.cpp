/*
 * Defines the native gameplay tags the tests share; the dots form a hierarchy, so
 * Test.Item.Weapon.Sword also matches Test.Item.Weapon and Test.Item.
 */
#include "InventoryTestTags.h"

UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Item, "Test.Item");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Item_Weapon, "Test.Item.Weapon");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Item_Weapon_Sword, "Test.Item.Weapon.Sword");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Item_Potion, "Test.Item.Potion");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Slot_MainHand, "Test.Slot.MainHand");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Slot_OffHand, "Test.Slot.OffHand");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Slot_Belt, "Test.Slot.Belt");
