#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Components/PrimitiveComponent.h"
#include "StaticMeshComponent.generated.h"

class UPhysicalMaterial;

/**
 * Level geometry. The stand-in has no meshes: its collision is a box around the component's location, BoxExtent
 * (times the component's scale) in each direction, turned with the component.
 */
UCLASS(ClassGroup = (Rendering, Common), meta = (BlueprintSpawnableComponent))
class ENGINE_API UStaticMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Half the box's size along each axis; a zero extent makes no box. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Collision)
	FVector BoxExtent = FVector::ZeroVector;

	/** The surface hits on this component report. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Collision)
	TObjectPtr<UPhysicalMaterial> PhysMaterialOverride;

	//~ Begin UPrimitiveComponent Interface
	FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;
	//~ End UPrimitiveComponent Interface
};
