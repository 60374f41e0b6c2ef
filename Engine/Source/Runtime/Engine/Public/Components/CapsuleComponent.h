#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

/** An upright capsule: the size characters move and land with. */
UCLASS(ClassGroup = "Collision", meta = (BlueprintSpawnableComponent))
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The half height is never less than the radius; a registered capsule takes its new size in the collision scene at once. */
	void InitCapsuleSize(float InRadius, float InHalfHeight);

	/** The radius follows the smaller horizontal scale, the half height the vertical one. */
	float GetScaledCapsuleRadius() const;
	float GetScaledCapsuleHalfHeight() const;

	//~ Begin UPrimitiveComponent Interface
	FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;
	//~ End UPrimitiveComponent Interface

private:
	/** From the centre to the top or bottom, caps included; never less than the radius. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape, meta = (ClampMin = "0", AllowPrivateAccess = "true"))
	float CapsuleHalfHeight = 44.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape, meta = (ClampMin = "0", AllowPrivateAccess = "true"))
	float CapsuleRadius = 22.f;
};
