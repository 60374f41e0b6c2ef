#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Components/PrimitiveComponent.h"
#include "StaticMeshComponent.generated.h"

class UPhysicalMaterial;

/**
 * Level geometry. Until there is collision, its solid part is an axis-aligned box around the component's location,
 * BoxExtent (times the component's scale) in each direction; characters stand and land on its top.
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
};
