#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "AlphaBlend.generated.h"

/** A blend in or out over time. Only its duration matters to the stand-in: nothing is drawn, so no curve is kept. */
USTRUCT(BlueprintType)
struct ENGINE_API FAlphaBlend
{
	GENERATED_BODY()

public:
	FAlphaBlend() = default;
	explicit FAlphaBlend(float NewBlendTime) { SetBlendTime(NewBlendTime); }

	float GetBlendTime() const { return BlendTime; }
	/** A negative or NaN time is no blend at all. */
	void SetBlendTime(float InBlendTime) { BlendTime = InBlendTime > 0.f ? InBlendTime : 0.f; }

protected:
	UPROPERTY(EditAnywhere, Category = "Blend")
	float BlendTime = 0.2f;
};
