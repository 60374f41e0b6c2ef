#pragma once

#include "CoreMinimal.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapResult.h"

#include <memory>

#include "World.generated.h"

class AActor;
class AController;
class AGameModeBase;
class APawn;
class APlayerController;
class AWorldSettings;
class UActorComponent;
class FPhysScene;
class FTimerManager;
class UGameInstance;
class ULevel;
class UPackage;
class UPlayer;
class UPrimitiveComponent;

/** How SpawnActor makes an actor. */
struct FActorSpawnParameters
{
	/** None picks a unique name; a name already in use makes the spawn fail. */
	FName Name;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	/** Stop after the native components are registered; FinishSpawning does the rest. */
	bool bDeferConstruction = false;
};

/** Notifications about worlds and the game instances that run them. */
class ENGINE_API FWorldDelegates
{
public:
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnStartGameInstance, UGameInstance*);

	/** Raised once the game instance's first map has begun play. */
	static FOnStartGameInstance OnStartGameInstance;
};

using FConstPlayerControllerIterator = TArray<TWeakObjectPtr<APlayerController>>::TConstIterator;

/**
 * A level's actors, the time and the timers they run on. Time only moves when Tick is called: each player controller
 * processes its input, then, unless the game is paused, the world advances its clock and ticks actors and components
 * group by group, firing its timers after the physics groups. The core ticker is the engine loop's, not the world's.
 */
UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld();
	~UWorld() override;

	/** A new world with its level and world settings, in the given package (the transient package when null). */
	static UWorld* CreateWorld(const EWorldType::Type InWorldType, FName WorldName = NAME_None, UPackage* InWorldPackage = nullptr);

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// Spawning

	/** Null for a class that is not a non-abstract actor class, a name in use, or a world tearing down. */
	AActor* SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template<class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return SpawnActor<T>(T::StaticClass(), SpawnParameters);
	}
	template<class T>
	T* SpawnActor(const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return SpawnActor<T>(T::StaticClass(), Location, Rotation, SpawnParameters);
	}
	template<class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return SpawnActor<T>(Class, FTransform::Identity, SpawnParameters);
	}
	template<class T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return SpawnActor<T>(Class, FTransform(Rotation, Location), SpawnParameters);
	}
	/** Null as well when Class is not a T. */
	template<class T>
	T* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Class && Class->IsChildOf(T::StaticClass()) ? static_cast<T*>(SpawnActor(Class, &Transform, SpawnParameters)) : nullptr;
	}
	/** Spawns up to the registration of the native components; set what you need, then call FinishSpawning. */
	template<class T>
	T* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
		ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined)
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Owner = Owner;
		SpawnParameters.Instigator = Instigator;
		SpawnParameters.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
		SpawnParameters.bDeferConstruction = true;
		return SpawnActor<T>(Class, Transform, SpawnParameters);
	}

	/** True when the actor is destroyed, or will be at the end of its BeginPlay; false for the world settings. */
	bool DestroyActor(AActor* Actor);

	// Play

	/** Starts play once: through the game mode when there is one, else the world settings begin every actor's play. */
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	void SetBegunPlay(bool bHasBegunPlay) { bBegunPlay = bHasBegunPlay; }
	/** One frame of DeltaSeconds; a negative or non-finite delta counts as zero. */
	void Tick(ELevelTick TickType, float DeltaSeconds);
	/** Whether the game mode holds the game paused; a world without a game mode never is. */
	bool IsPaused() const;
	double GetTimeSeconds() const { return TimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	FTimerManager& GetTimerManager() const { return *TimerManager; }
	float GetGravityZ() const;

	/** Stops ticking and spawning for good. */
	void BeginTearingDown();
	/** Every actor ends play with Reason, in spawn order. */
	void EndPlay(const EEndPlayReason::Type Reason);
	/** Ends play if needed, drops the timers and marks the world and everything in it as garbage. */
	void CleanupWorld();
	bool IsGameWorld() const { return WorldType == EWorldType::Game || WorldType == EWorldType::PIE; }
	bool bIsTearingDown = false;
	EWorldType::Type WorldType = EWorldType::None;

	// What plays in the world

	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	template<class T>
	T* GetGameInstance() const
	{
		return Cast<T>(GetGameInstance());
	}
	void SetGameInstance(UGameInstance* NewGI) { OwningGameInstance = NewGI; }

	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
	template<class T>
	T* GetAuthGameMode() const
	{
		return Cast<T>(AuthorityGameMode);
	}
	AWorldSettings* GetWorldSettings() const { return WorldSettings; }
	ULevel* PersistentLevel = nullptr;

	/** Player controllers in the order they were made. */
	FConstPlayerControllerIterator GetPlayerControllerIterator() const { return PlayerControllerList.CreateConstIterator(); }
	APlayerController* GetFirstPlayerController() const;
	template<class T>
	T* GetFirstPlayerController() const
	{
		return Cast<T>(GetFirstPlayerController());
	}
	void AddController(AController* Controller);

	/** Spawns the game mode the game instance picks for the map and lets it InitGame; false without a game instance. */
	bool SetGameMode(const FURL& InURL);
	/** Logs the player in through the game mode: a new player controller, then PostLogin (which restarts the player). */
	APlayerController* SpawnPlayActor(UPlayer* NewPlayer, FString& Error);
	void RemoveController(AController* Controller);

	// Collision

	/** The collision scene that registered primitives are kept in. */
	FPhysScene* GetPhysicsScene() const { return PhysicsScene.get(); }

	/**
	 * Traces and sweeps by channel: a component blocks when both it and the query block (the query's response to the
	 * component's object type, and the component's response to TraceChannel), overlaps when the weaker of the two is
	 * Overlap. Single queries report the first blocking hit; multi queries report the overlaps before the first block,
	 * then the block, sorted by distance, and return whether there was a block. A sweep of no length is an overlap test
	 * at Start; a non-finite position or shape finds nothing.
	 */
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	/** Every component that blocks or overlaps the shape at Pos; true when one of them blocks. */
	bool OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	/** By object type every component of a queried type is a hit: single queries report the nearest, multi ones all, nearest first. */
	bool LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

private:
	void TickPlayerInput(float DeltaSeconds);
	/** What stands still while the game is paused: the tick groups, the timers and the overlaps. */
	void TickGameplay(ELevelTick TickType, float DeltaSeconds);
	/** Gathers the registered tick functions again when any registration changed, then sorts them into their groups. */
	void PrepareTickGroups();
	void GatherTickFunctions();
	void SortTicksIntoGroups(ETickingGroup FirstGroup);
	void RunTickGroup(ETickingGroup Group, ELevelTick TickType, float DeltaSeconds);
	void CompactActorList();

	/** A registered tick function and what it ticks: an actor, or one of its components. */
	struct FTickTarget
	{
		FTickFunction* TickFunction = nullptr;
		AActor* Actor = nullptr;
		UActorComponent* Component = nullptr;
	};

	std::unique_ptr<FTimerManager> TimerManager;
	UGameInstance* OwningGameInstance = nullptr;
	AGameModeBase* AuthorityGameMode = nullptr;
	AWorldSettings* WorldSettings = nullptr;
	TArray<TWeakObjectPtr<APlayerController>> PlayerControllerList;
	std::unique_ptr<FPhysScene> PhysicsScene;
	/** In the order the actors were spawned, each actor's components right after it. */
	TArray<FTickTarget> RegisteredTicks;
	TArray<FTickTarget> TickGroupLists[TG_MAX];
	/** FTickFunction's registration serial when RegisteredTicks was gathered. */
	uint32 GatheredTickSerial = 0;
	bool bTicksGathered = false;
	double TimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.f;
	bool bBegunPlay = false;
	bool bInTick = false;
};
