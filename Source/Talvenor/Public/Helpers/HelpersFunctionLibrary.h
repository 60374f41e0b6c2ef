#pragma once

#include "CoreMinimal.h"
#include "GameplayEffectTypes.h"
#include "GameplayTagContainer.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "HelpersFunctionLibrary.generated.h"

/** Static helpers for the content: tag requirements and the project's version. */
UCLASS()
class TALVENOR_API UHelpersFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Required tags all present, ignored tags all absent, and the query matched unless it is empty. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Gameplay Tags")
	static bool DoesTargetMeetTagRequirements(const FGameplayTagRequirements& SourceTagReqs, const FGameplayTagContainer& TargetTags);

	/** ProjectVersion of the project settings in the Game ini, or empty when it is not set. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Application")
	static FString GetAppVersion();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Application")
	static bool IsWithEditor();
};
