#pragma once

#include "CoreMinimal.h"
#include "ClimbHandlerBase.h"
#include "ClimbUpHandler.generated.h"

class UAnimMontage;

/**
 * Climbs the character up onto an edge: picks the montage made for the edge's height, asks the content to play it
 * and brings the character to the height that montage expects. The jump does not interrupt it.
 */
UCLASS(Abstract, Blueprintable, EditInlineNew)
class CLIMBINGSYSTEM_API UClimbUpHandler : public UClimbHandlerBase
{
	GENERATED_BODY()

public:
	UClimbUpHandler();

	/** Keyed by the edge-to-character ratio each montage is made for; searched in map order. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Climbing|ClimbUp")
	TMap<float, UAnimMontage*> ClimbUpMontages;

	/** How far the measured ratio may lie from a key for that key's montage to be chosen. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Climbing|ClimbUp")
	float ClimbUpErrorTolerance = 0.1f;

	/** False, with nothing changed, when no montage is made for the edge's height. */
	UFUNCTION(BlueprintCallable, Category = "Climbing|ClimbUp")
	bool FindAndStartClimbUp(float EdgeZPos);

	/** The content plays the montage. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Climbing|ClimbUp")
	void ClimbUp(UAnimMontage* AnimMontage);

protected:
	/** The climb-up in progress; null when none is. */
	UPROPERTY(BlueprintReadOnly, Category = "Climbing|ClimbUp")
	UAnimMontage* CurrentClimbUpMontage = nullptr;

	/** Bound to the component's OnSmoothLocationFinished while a climb-up is under way. */
	UFUNCTION(BlueprintNativeEvent, Category = "Climbing|ClimbUp")
	void OnSmoothLocationFinished();

	virtual void OnSmoothLocationFinished_Implementation();
};
