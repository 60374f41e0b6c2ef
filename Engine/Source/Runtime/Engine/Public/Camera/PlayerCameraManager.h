#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Actor.h"
#include "PlayerCameraManager.generated.h"

class APlayerController;

/** The camera of one player controller; it decides how far the view may turn. */
UCLASS(notplaceable, transient, BlueprintType, Blueprintable)
class ENGINE_API APlayerCameraManager : public AActor
{
	GENERATED_BODY()

public:
	APlayerCameraManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(transient)
	TObjectPtr<APlayerController> PCOwner;

	/** Limits of the view rotation, in degrees. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float ViewPitchMin = -89.9f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float ViewPitchMax = 89.9f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float ViewYawMin = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float ViewYawMax = 359.999f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float ViewRollMin = -89.9f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float ViewRollMax = 89.9f;

	virtual void InitializeFor(APlayerController* PC);

	/** Adds OutDeltaRot to OutViewRotation, clears it and clamps the result to the view limits. */
	virtual void ProcessViewRotation(float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot);
	/** Each leaves the axis in [0, 360). */
	virtual void LimitViewPitch(FRotator& ViewRotation, float InViewPitchMin, float InViewPitchMax);
	virtual void LimitViewYaw(FRotator& ViewRotation, float InViewYawMin, float InViewYawMax);
	virtual void LimitViewRoll(FRotator& ViewRotation, float InViewRollMin, float InViewRollMax);
};
