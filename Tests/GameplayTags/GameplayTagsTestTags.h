#pragma once

#include "Containers/StringConv.h"
#include "GameplayTagContainer.h"
#include "NativeGameplayTags.h"

#include <initializer_list>
#include <ostream>

// The tree most tests match against. "Swordfish" shares a name prefix with "Sword" but is its sibling,
// so a match that compared strings instead of registered parents would show.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Weapon_Sword_Long);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Weapon_Sword_Short);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Weapon_Swordfish);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Weapon_Bow);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Damage_Fire);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Damage_Ice);
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Test_Status_Stunned);

/** The registered tag of that name; "" and unknown names give the invalid tag. */
inline FGameplayTag Tag(const TCHAR* Name)
{
	return FGameplayTag::RequestGameplayTag(FName(Name));
}

inline FGameplayTagContainer Tags(std::initializer_list<const TCHAR*> Names)
{
	FGameplayTagContainer Container;
	for (const TCHAR* Name : Names)
	{
		Container.AddTag(Tag(Name));
	}
	return Container;
}

inline void PrintTo(const FString& String, std::ostream* Stream)
{
	*Stream << '"' << TCHAR_TO_UTF8(*String) << '"';
}

inline void PrintTo(const FGameplayTag& GameplayTag, std::ostream* Stream)
{
	PrintTo(GameplayTag.ToString(), Stream);
}

inline void PrintTo(const FGameplayTagContainer& Container, std::ostream* Stream)
{
	PrintTo(Container.ToStringSimple(), Stream);
}

inline std::string ToUtf8(const TCHAR* Text)
{
	return TCHAR_TO_UTF8(Text);
}
