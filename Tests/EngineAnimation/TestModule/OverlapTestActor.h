#pragma once

#include "CoreMinimal.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/Actor.h"
#include "AnimTestRecorders.h"
#include "OverlapTestActor.generated.h"

#include <functional>

/** An actor whose root is an overlap capsule; it logs "Begin Self Other" and "End Self Other" for every event it gets. */
UCLASS()
class AOverlapTestActor : public AActor
{
	GENERATED_BODY()

public:
	AOverlapTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCapsuleComponent> Volume;

	FAnimTestLog* Log = nullptr;
	/** Runs after this actor logged a begin event, with the other actor. */
	std::function<void(AActor*)> OnBegin;

	void PostInitializeComponents() override;

	UFUNCTION()
	void HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);
};
