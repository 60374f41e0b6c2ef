#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

/** A box collision volume, by half extents along the component's axes. */
UCLASS(ClassGroup = "Collision", meta = (BlueprintSpawnableComponent))
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Negative extents count as zero. */
	void InitBoxExtent(const FVector& InBoxExtent);
	/** Like InitBoxExtent; a registered box updates its overlaps too when asked. */
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);

	UFUNCTION(BlueprintPure, Category = "Components|Box")
	FVector GetScaledBoxExtent() const;
	UFUNCTION(BlueprintPure, Category = "Components|Box")
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

	//~ Begin UPrimitiveComponent Interface
	FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;
	//~ End UPrimitiveComponent Interface

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape, meta = (AllowPrivateAccess = "true"))
	FVector BoxExtent = FVector(32.0, 32.0, 32.0);
};
