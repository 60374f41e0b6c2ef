/*
 * Defines the native gameplay tags that C++ code refers to by symbol instead of by string. Dots in
 * a name form a hierarchy, so Character.State.Carry also matches a query for its parent
 * Character.State.
 */
#include "TalvenorGameplayTags.h"

namespace TalvenorGameplayTags
{
	UE_DEFINE_GAMEPLAY_TAG_COMMENT(Character_Pellimer, "Character.Pellimer", "");
	UE_DEFINE_GAMEPLAY_TAG_COMMENT(Character_Enemy, "Character.Enemy", "");
	UE_DEFINE_GAMEPLAY_TAG_COMMENT(Character_Player, "Character.Player", "");
	UE_DEFINE_GAMEPLAY_TAG_COMMENT(Character_Brannok, "Character.Brannok", "");
	UE_DEFINE_GAMEPLAY_TAG_COMMENT(Character_State_Carry, "Character.State.Carry", "");
	UE_DEFINE_GAMEPLAY_TAG_COMMENT(Damage_Direction_Back, "Damage.Direction.Back", "");
	UE_DEFINE_GAMEPLAY_TAG_COMMENT(Damage_Direction_Front, "Damage.Direction.Front", "");
	UE_DEFINE_GAMEPLAY_TAG_COMMENT(Damage_Type_Fall, "Damage.Type.Fall", "");
}
