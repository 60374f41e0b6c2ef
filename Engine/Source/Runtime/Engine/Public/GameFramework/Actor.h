#pragma once

#include "CoreMinimal.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Actor.generated.h"

class AActor;
class AController;
class APawn;
class FTimerManager;
class UActorComponent;
class UDamageType;
struct FHitResult;
class UGameInstance;
class UInputComponent;
class ULevel;
class USceneComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);

/**
 * Something placed or spawned in a world. Spawning constructs it, registers its components, runs its content
 * components, then PreInitializeComponents, InitializeComponents and PostInitializeComponents, and begins its play
 * when the world already has. Destroy ends its play, raises OnDestroyed and marks it and its components as garbage.
 */
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditDefaultsOnly, Category = Tick)
	FActorTickFunction PrimaryActorTick;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Actor)
	TArray<FName> Tags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Spawn)
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::Undefined;

	/** Raised once, from Destroy, after the actor has ended play. */
	UPROPERTY(BlueprintAssignable, Category = Game)
	FActorDestroyedSignature OnDestroyed;

	/** The bindings of a pawn or controller that takes player input. */
	UPROPERTY(DuplicateTransient)
	TObjectPtr<UInputComponent> InputComponent;

	ULevel* GetLevel() const;
	template<class T>
	T* GetGameInstance() const
	{
		return Cast<T>(GetWorldGameInstance());
	}
	/** The world's timer manager; a manager that never ticks when the actor is in no world. */
	FTimerManager& GetWorldTimerManager() const;
	FString GetActorNameOrLabel() const { return GetName(); }
	bool ActorHasTag(FName Tag) const;

	// Lifecycle

	/**
	 * The rest of spawning for an actor spawned with deferred construction; does nothing a second time. Unless it is
	 * the default transform, the root moves to UserTransform's location and rotation, keeping its scale.
	 */
	void FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform = false);
	virtual void PreInitializeComponents();
	/** Activates and initializes the registered components. */
	void InitializeComponents();
	/** Overrides must call the base: it marks the actor initialized. */
	virtual void PostInitializeComponents();
	/** Brings the overlaps of every primitive component up to date; a spawned actor gets its first ones after PostInitializeComponents. */
	void UpdateOverlaps();
	void UninitializeComponents();
	/** Begins play once: the components' BeginPlay, then ReceiveBeginPlay. */
	void DispatchBeginPlay();
	bool HasActorBegunPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay; }
	bool IsActorBeginningPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay; }
	bool IsActorInitialized() const { return bActorInitialized; }
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	/** Once only; from inside BeginPlay it waits until BeginPlay is over. False for an actor in no world. */
	bool Destroy();
	/** Called while being destroyed, after ending play: raises OnDestroyed. */
	virtual void Destroyed();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	/** Ends play if it began and uninitializes the components; the second call does nothing. */
	void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);
	/** The actor went below the world's KillZ. */
	virtual void FellOutOfWorld(const UDamageType& DmgType);

	// Ticking

	virtual void Tick(float DeltaSeconds);
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const;
	void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);

	// Components

	USceneComponent* GetRootComponent() const { return RootComponent; }
	/** False when the component belongs to another actor. */
	bool SetRootComponent(USceneComponent* NewRootComponent);
	/** Every component the actor owns, registered ones first in the order they registered. */
	void GetComponents(TArray<UActorComponent*>& OutComponents) const;
	template<class T>
	void GetComponents(TArray<T*>& OutComponents) const
	{
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	/** The first component of the class, in the order of GetComponents. */
	UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;
	template<class T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	UActorComponent* GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const { return FindComponentByClass(ComponentClass); }
	template<class T>
	T* GetComponentByClass() const
	{
		return FindComponentByClass<T>();
	}
	/** Components made at run time, as opposed to those of the class. */
	void AddInstanceComponent(UActorComponent* Component);
	const TArray<UActorComponent*>& GetInstanceComponents() const { return InstanceComponents; }
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	/** The root first, each scene component after its parent, then the rest in the order they were made. */
	void RegisterAllComponents();
	void UnregisterAllComponents();

	// Transform: the root component's, or the origin without one

	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FTransform GetActorTransform() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	/**
	 * False without a root component. A sweep moves a colliding root only as far as the first blocking hit, which
	 * OutSweepHitResult receives. Nothing is simulated, so the teleport type changes nothing here.
	 */
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation);
	bool SetActorTransform(const FTransform& NewTransform);
	/** The root component's velocity. */
	virtual FVector GetVelocity() const;

	// Attachment of the root component

	bool AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);

	// Ownership

	AActor* GetOwner() const { return Owner; }
	template<class T>
	T* GetOwner() const
	{
		return Cast<T>(Owner);
	}
	virtual void SetOwner(AActor* NewOwner);
	APawn* GetInstigator() const { return Instigator; }
	template<class T>
	T* GetInstigator() const
	{
		return Cast<T>(Instigator);
	}
	void SetInstigator(APawn* InInstigator);
	AController* GetInstigatorController() const;

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

protected:
	/** Begins the components' play and raises ReceiveBeginPlay; overrides call the base. */
	virtual void BeginPlay();

private:
	enum class EActorBeginPlayState : uint8
	{
		HasNotBegunPlay,
		BeginningPlay,
		HasBegunPlay,
	};

	friend class UWorld;

	UGameInstance* GetWorldGameInstance() const;
	/** Spawning up to the point deferred construction stops at. */
	void PostSpawnInitialize(const FTransform& UserTransform, AActor* InOwner, APawn* InInstigator, bool bDeferConstruction);
	/** Creates and registers the components of the content classes in the class chain. */
	void ExecuteConstruction(const FTransform& RootTransform);
	void PostActorConstruction();
	void RegisterComponentWithParents(UActorComponent* Component, TArray<UActorComponent*>& InOutRegistered);

	UPROPERTY()
	TObjectPtr<USceneComponent> RootComponent;

	UPROPERTY()
	TObjectPtr<AActor> Owner;

	UPROPERTY()
	TObjectPtr<APawn> Instigator;

	TArray<UActorComponent*> OwnedComponents;
	TArray<UActorComponent*> InstanceComponents;
	EActorBeginPlayState ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
	bool bActorInitialized = false;
	bool bActorIsBeingDestroyed = false;
	bool bActorWantsDestroyDuringBeginPlay = false;
	bool bHasFinishedSpawning = false;
};
