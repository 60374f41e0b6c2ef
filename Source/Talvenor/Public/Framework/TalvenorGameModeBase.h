#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "TalvenorGameModeBase.generated.h"

/** The game's game mode; the pawn and controller classes a level uses are set by the content. */
UCLASS(config = Game)
class TALVENOR_API ATalvenorGameModeBase : public AGameModeBase
{
	GENERATED_BODY()
};
