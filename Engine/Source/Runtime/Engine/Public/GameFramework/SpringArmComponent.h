#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "SpringArmComponent.generated.h"

/**
 * An arm from its origin back along its rotation: children attached to its end socket (SocketName) sit
 * TargetArmLength behind the origin. With bUsePawnControlRotation the arm turns with its pawn's control rotation,
 * keeping its own rotation on the axes it does not inherit. The end follows on every tick.
 */
UCLASS(ClassGroup = Camera, meta = (BlueprintSpawnableComponent))
class ENGINE_API USpringArmComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	USpringArmComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The end socket's name. */
	static const FName SocketName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	float TargetArmLength = 300.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bUsePawnControlRotation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bInheritPitch = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bInheritYaw = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bInheritRoll = true;

	/** The rotation the arm points its end along: the pawn's control rotation where used and inherited. */
	FRotator GetTargetRotation() const;

	//~ Begin UActorComponent Interface
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	//~ End UActorComponent Interface

	//~ Begin USceneComponent Interface
	virtual FTransform GetSocketTransform(FName InSocketName) const override;
	//~ End USceneComponent Interface
};
