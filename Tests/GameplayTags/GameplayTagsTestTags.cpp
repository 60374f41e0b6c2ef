/*
 * Defines the native tags that the tests share, each registered during static initialization;
 * Test.Weapon.Sword is left out on purpose of the tests that need a tag existing only as a parent.
 */
#include "GameplayTagsTestTags.h"

UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Weapon_Sword_Long, "Test.Weapon.Sword.Long");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Weapon_Sword_Short, "Test.Weapon.Sword.Short");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Weapon_Swordfish, "Test.Weapon.Swordfish");
UE_DEFINE_GAMEPLAY_TAG_COMMENT(TAG_Test_Weapon_Bow, "Test.Weapon.Bow", "Ranged");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Damage_Fire, "Test.Damage.Fire");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Damage_Ice, "Test.Damage.Ice");
UE_DEFINE_GAMEPLAY_TAG(TAG_Test_Status_Stunned, "Test.Status.Stunned");
