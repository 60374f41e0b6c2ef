#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GeneralProjectSettings.generated.h"

/** The project's name and version as the Game config gives them. */
UCLASS(config = Game, defaultconfig)
class ENGINESETTINGS_API UGeneralProjectSettings : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(config, EditAnywhere, Category = About)
	FString ProjectName;

	UPROPERTY(config, EditAnywhere, Category = About)
	FString ProjectVersion;
};
