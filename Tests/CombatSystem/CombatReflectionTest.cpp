/*
 * Reads flags from the class objects through reflection, without creating an instance, a world or
 * the combat fixture.
 */
#include "AnimNotify_ComboSection.h"
#include "AnimNotifyState_WeaponAttack.h"
#include "UObject/UnrealType.h"
#include "Weapon.h"

#include <gtest/gtest.h>

// The notifies take their editor flags from the engine's notify classes; the content spawns weapons with their exposed properties.
TEST(FCombatReflectionTest, NotifiesInheritTheirEngineFlagsAndWeaponsExposeTheirSpawnProperties)
{
	// HasAllClassFlags needs each bit of the mask, so a single missing flag fails the check. The
	// combo-section notify is checked without CLASS_EditInlineNew.
	const EClassFlags StateFlags = CLASS_EditInlineNew | CLASS_Const | CLASS_CollapseCategories;
	EXPECT_TRUE(UAnimNotifyState_Attack::StaticClass()->HasAllClassFlags(StateFlags));
	EXPECT_TRUE(UAnimNotifyState_WeaponAttack::StaticClass()->HasAllClassFlags(StateFlags));
	EXPECT_TRUE(UAnimNotify_ComboSection::StaticClass()->HasAllClassFlags(CLASS_Const | CLASS_CollapseCategories));

	for (const TCHAR* Name : {TEXT("SlotTag"), TEXT("bIsDetachable"), TEXT("CombatComponent"), TEXT("WeaponTags")})
	{
		const FProperty* Property = FindFProperty<FProperty>(AWeapon::StaticClass(), Name);
		// Ends the test on a missing property, before the next line would dereference null.
		ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(Name);
		EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_ExposeOnSpawn)) << TCHAR_TO_UTF8(Name);
	}
	// The counterpart to the loop: ComboMontages has to be a reflected property too, but one that
	// is not offered at spawn.
	EXPECT_FALSE(FindFProperty<FProperty>(AWeapon::StaticClass(), TEXT("ComboMontages"))->HasAnyPropertyFlags(CPF_ExposeOnSpawn));
}
