#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Animation/AnimTypes.h"
#include "AnimSequenceBase.generated.h"

/** An animation with a length and notifies on its timeline. Nothing is sampled: the stand-in has no skeleton. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UAnimSequenceBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TArray<FAnimNotifyEvent> Notifies;

	UFUNCTION(BlueprintPure, Category = "Animation")
	virtual float GetPlayLength() const { return SequenceLength; }

protected:
	UPROPERTY(VisibleAnywhere, Category = "Length")
	float SequenceLength = 0.f;
};
