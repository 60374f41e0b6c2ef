#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "SkeletalMeshComponent.generated.h"

class UAnimInstance;

/** A character's visible, animated body. */
UCLASS(ClassGroup = (Rendering, Common), meta = (BlueprintSpawnableComponent))
class ENGINE_API USkeletalMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Nothing animates the mesh yet, so there is no instance. */
	UAnimInstance* GetAnimInstance() const { return nullptr; }
};
