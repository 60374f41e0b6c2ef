#pragma once

#include "CoreMinimal.h"
#include "Templates/Casts.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class UActorComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorComponentActivatedSignature, UActorComponent*, Component, bool, bReset);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorComponentDeactivateSignature, UActorComponent*, Component);

/**
 * Reusable behaviour an actor owns. A component plays only while registered: registration (with the actor's other
 * components when it spawns, or RegisterComponent later) auto-activates it and initializes it once its owner is
 * initialized, and begins its play once its owner has.
 */
UCLASS(DefaultToInstanced, BlueprintType, abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditDefaultsOnly, Category = "ComponentTick")
	FActorComponentTickFunction PrimaryComponentTick;

	/** Activate on registration, before the owner begins play. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Activation)
	bool bAutoActivate = false;

	/** InitializeComponent runs only for components that ask for it. */
	bool bWantsInitializeComponent = false;

	UPROPERTY(BlueprintAssignable, Category = "Components|Activation")
	FActorComponentActivatedSignature OnComponentActivated;

	UPROPERTY(BlueprintAssignable, Category = "Components|Activation")
	FActorComponentDeactivateSignature OnComponentDeactivated;

	void PostInitProperties() override;

	AActor* GetOwner() const;
	template<class T>
	T* GetOwner() const
	{
		return Cast<T>(GetOwner());
	}

	/** Activation enables the tick only once the tick function is registered, so bStartWithTickEnabled decides the start. */
	virtual void Activate(bool bReset = false);
	virtual void Deactivate();
	virtual void SetActive(bool bNewActive, bool bReset = false);
	bool IsActive() const { return bIsActive; }

	/** Registers with the owner's world; nothing happens without one. */
	void RegisterComponent();
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }

	virtual void InitializeComponent();
	virtual void UninitializeComponent();
	bool HasBeenInitialized() const { return bHasBeenInitialized; }

	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	bool HasBegunPlay() const { return bHasBegunPlay; }

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
	void SetComponentTickEnabled(bool bEnabled);
	bool IsComponentTickEnabled() const;
	void RegisterAllComponentTickFunctions(bool bRegister);

	/** Ends play, unregisters, leaves the owner and is marked as garbage. */
	void DestroyComponent();
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Begin Play"))
	void ReceiveBeginPlay();

protected:
	virtual void OnRegister();
	virtual void OnUnregister();

private:
	bool bIsActive = false;
	bool bRegistered = false;
	bool bHasBeenInitialized = false;
	bool bHasBegunPlay = false;
};
