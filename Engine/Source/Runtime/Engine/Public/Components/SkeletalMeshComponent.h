#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Templates/SubclassOf.h"
#include "SkeletalMeshComponent.generated.h"

class UAnimInstance;

/**
 * A character's visible, animated body. Registering makes its anim instance (of AnimClass, or the plain instance
 * when none is set) once, and every tick of the component updates it, so montages move on with the world.
 */
UCLASS(ClassGroup = (Rendering, Common), meta = (BlueprintSpawnableComponent))
class ENGINE_API USkeletalMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Animation)
	TSubclassOf<UAnimInstance> AnimClass;

	UPROPERTY(Transient)
	TObjectPtr<UAnimInstance> AnimScriptInstance;

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	void OnRegister() override;
};
