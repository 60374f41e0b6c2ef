#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

/** A sphere collision volume. */
UCLASS(ClassGroup = "Collision", meta = (BlueprintSpawnableComponent))
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** A negative radius counts as zero. */
	void InitSphereRadius(float InSphereRadius);
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);

	/** The radius follows the smallest axis of the component's scale. */
	UFUNCTION(BlueprintPure, Category = "Components|Sphere")
	float GetScaledSphereRadius() const;
	UFUNCTION(BlueprintPure, Category = "Components|Sphere")
	float GetUnscaledSphereRadius() const { return SphereRadius; }

	//~ Begin UPrimitiveComponent Interface
	FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;
	//~ End UPrimitiveComponent Interface

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape, meta = (ClampMin = "0", AllowPrivateAccess = "true"))
	float SphereRadius = 32.f;
};
