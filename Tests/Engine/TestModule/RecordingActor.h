/*
 * Declares an actor, a component and a listener that report what the engine does to them, so tests
 * can compare the order of steps. The actor owns its recording component, while the listener hears
 * nothing until it is bound to a component's delegates.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "RecordingActor.generated.h"

/** Records its lifecycle as "<Actor>.<Component> <Step>". */
UCLASS()
class ENGINETESTMODULE_API URecordingComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	URecordingComponent();

	UPROPERTY(EditAnywhere)
	float Heat = 0.f;

	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;

	/* Records only the change from inactive to active, not repeated calls. */
	void Activate(bool bReset = false) override;

private:
	void Record(const TCHAR* Step) const;
};

/** Records its lifecycle as "<Actor> <Step>"; its root is a recording component named Recorder. */
UCLASS()
class ENGINETESTMODULE_API ARecordingActor : public AActor
{
	GENERATED_BODY()

public:
	ARecordingActor();

	/* Logged by PostInitializeComponents, so a value shows up there only if it is set before that
	   step; otherwise the line says SpawnValue=0. */
	UPROPERTY(EditAnywhere, meta = (ExposeOnSpawn = true))
	int32 SpawnValue = 0;

	/** Destroyed from this actor's OnDestroyed. */
	UPROPERTY()
	TObjectPtr<AActor> DestroyWithMe;

	URecordingComponent* GetRecorder() const { return Recorder; }

	void PostInitializeComponents() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;

	/* Must stay a UFUNCTION, as dynamic delegates find their handlers by name through reflection. */
	UFUNCTION()
	void HandleDestroyed(AActor* DestroyedActor);

protected:
	void BeginPlay() override;

private:
	void Record(const FString& Step) const;

	/* The property keeps the component visible to the garbage collector. */
	UPROPERTY()
	TObjectPtr<URecordingComponent> Recorder;
};

/** Records the activation delegates it is bound to. */
UCLASS()
class ENGINETESTMODULE_API UActivationListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleActivated(UActorComponent* Component, bool bReset);

	UFUNCTION()
	void HandleDeactivated(UActorComponent* Component);
};
