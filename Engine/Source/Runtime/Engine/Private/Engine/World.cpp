/*
 * Creates a world, fills it with actors and takes it apart again. CreateWorld makes the level and
 * the world settings, SpawnActor adds to the level's actor list, and DestroyActor empties slots in
 * it. To start play, the world needs a game instance for SetGameMode and then a mode for
 * SpawnPlayActor. CleanupWorld is the end: it blocks spawning, ends play and marks the actors,
 * components, level and world as garbage.
 */
#include "Engine/World.h"

#include "Collision/PhysScene.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "TimerManager.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"

FWorldDelegates::FOnStartGameInstance FWorldDelegates::OnStartGameInstance;

UWorld::UWorld()
	: TimerManager(std::make_unique<FTimerManager>())
	, PhysicsScene(std::make_unique<FPhysScene>())
{
}

// Defined here because destroying the unique pointers needs the complete timer manager and physics
// scene types.
UWorld::~UWorld() = default;

UWorld* UWorld::CreateWorld(const EWorldType::Type InWorldType, FName WorldName, UPackage* InWorldPackage)
{
	UObject* Outer = InWorldPackage ? static_cast<UObject*>(InWorldPackage) : GetTransientPackage();
	UWorld* World = NewObject<UWorld>(Outer, WorldName);
	if (!World)
	{
		return nullptr;
	}
	World->WorldType = InWorldType;
	// The level must exist before the first spawn, since SpawnActor refuses to work without one
	// and makes actors inside it.
	World->PersistentLevel = NewObject<ULevel>(World, TEXT("PersistentLevel"));
	World->WorldSettings = World->SpawnActor<AWorldSettings>();
	return World;
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract) || bIsTearingDown || !PersistentLevel)
	{
		return nullptr;
	}
	// A requested name that is already taken in the level fails the spawn.
	if (!SpawnParameters.Name.IsNone() && StaticFindObjectFast(nullptr, PersistentLevel, SpawnParameters.Name))
	{
		return nullptr;
	}
	AActor* Actor = NewObject<AActor>(PersistentLevel, Class, SpawnParameters.Name);
	if (!Actor)
	{
		return nullptr;
	}
	// Listed before it is initialized, so the actor is already in the level while its own set-up
	// runs. That set-up may destroy it, hence the validity check on return.
	PersistentLevel->Actors.Add(Actor);
	if (SpawnParameters.SpawnCollisionHandlingOverride != ESpawnActorCollisionHandlingMethod::Undefined)
	{
		Actor->SpawnCollisionHandlingMethod = SpawnParameters.SpawnCollisionHandlingOverride;
	}
	Actor->PostSpawnInitialize(Transform ? *Transform : FTransform::Identity, SpawnParameters.Owner, SpawnParameters.Instigator, SpawnParameters.bDeferConstruction);
	return IsValid(Actor) ? Actor : nullptr;
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	// A null location means the origin and a null rotation means none; the scale stays 1.
	const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator, Location ? *Location : FVector::ZeroVector);
	return SpawnActor(Class, &Transform, SpawnParameters);
}

bool UWorld::DestroyActor(AActor* ThisActor)
{
	// The world settings cannot be destroyed this way, nor can an actor of another world.
	if (!ThisActor || ThisActor->GetWorld() != this || ThisActor == WorldSettings)
	{
		return false;
	}
	if (!IsValid(ThisActor) || ThisActor->IsActorBeingDestroyed())
	{
		return true;
	}
	// Destruction is put off while the actor is inside its BeginPlay. The flag records the
	// request, and the caller gets true although the actor still exists.
	if (ThisActor->IsActorBeginningPlay())
	{
		ThisActor->bActorWantsDestroyDuringBeginPlay = true;
		return true;
	}
	// Set before Destroyed runs, so that a nested call from a handler returns early at the check
	// above.
	ThisActor->bActorIsBeingDestroyed = true;
	ThisActor->Destroyed();

	// Other actors attached to this one stay where they are.
	TArray<USceneComponent*> SceneComponents;
	ThisActor->GetComponents(SceneComponents);
	for (USceneComponent* SceneComponent : SceneComponents)
	{
		// A copy, because detaching a child changes the list being walked.
		const TArray<USceneComponent*> Children = SceneComponent->GetAttachChildren();
		for (USceneComponent* Child : Children)
		{
			if (Child->GetOwner() != ThisActor)
			{
				Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			}
		}
	}
	ThisActor->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	ThisActor->SetOwner(nullptr);
	ThisActor->UnregisterAllComponents();
	const int32 Index = PersistentLevel->Actors.IndexOfByKey(ThisActor);
	if (Index != INDEX_NONE)
	{
		// The slot is emptied and not removed, so that the indices of other actors hold for a loop
		// such as the one in EndPlay. CompactActorList drops it at the end of a tick.
		PersistentLevel->Actors[Index] = nullptr;
	}
	ThisActor->MarkAsGarbage();
	TArray<UActorComponent*> Components;
	ThisActor->GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		Component->OnComponentDestroyed(true);
		Component->MarkAsGarbage();
	}
	return true;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// With a game mode, play starts through it; otherwise the world settings give the notice
	// directly.
	if (AuthorityGameMode)
	{
		AuthorityGameMode->StartPlay();
	}
	else if (WorldSettings)
	{
		WorldSettings->NotifyBeginPlay();
	}
}

float UWorld::GetGravityZ() const
{
	return WorldSettings ? WorldSettings->GetGravityZ() : 0.f;
}

void UWorld::BeginTearingDown()
{
	bIsTearingDown = true;
}

void UWorld::EndPlay(const EEndPlayReason::Type Reason)
{
	if (!PersistentLevel)
	{
		return;
	}
	// Walked by index with the count read each time, since handlers may change the list.
	for (int32 Index = 0; Index < PersistentLevel->Actors.Num(); ++Index)
	{
		if (AActor* Actor = PersistentLevel->Actors[Index]; IsValid(Actor))
		{
			Actor->RouteEndPlay(Reason);
		}
	}
}

void UWorld::CleanupWorld()
{
	BeginTearingDown();
	if (!PersistentLevel)
	{
		MarkAsGarbage();
		return;
	}
	// Covers a world cleaned up without an earlier EndPlay, such as one whose map file failed to
	// load.
	EndPlay(EEndPlayReason::Quit);
	for (AActor* Actor : PersistentLevel->Actors)
	{
		if (!Actor)
		{
			continue;
		}
		Actor->UnregisterAllComponents();
		TArray<UActorComponent*> Components;
		Actor->GetComponents(Components);
		for (UActorComponent* Component : Components)
		{
			Component->MarkAsGarbage();
		}
		Actor->MarkAsGarbage();
	}
	PersistentLevel->Actors.Empty();
	PlayerControllerList.Empty();
	PersistentLevel->MarkAsGarbage();
	MarkAsGarbage();
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	// Entries are weak, so those whose controller has gone are passed over.
	for (const TWeakObjectPtr<APlayerController>& PlayerController : PlayerControllerList)
	{
		if (APlayerController* Found = PlayerController.Get())
		{
			return Found;
		}
	}
	return nullptr;
}

void UWorld::AddController(AController* Controller)
{
	// Other kinds of controller are ignored, and adding the same player controller twice lists it
	// once.
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.AddUnique(PlayerController);
	}
}

void UWorld::RemoveController(AController* Controller)
{
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.Remove(PlayerController);
	}
}

bool UWorld::SetGameMode(const FURL& InURL)
{
	// A mode that already exists is kept whatever the URL says, and the call then returns true.
	if (!AuthorityGameMode && OwningGameInstance)
	{
		AuthorityGameMode = OwningGameInstance->CreateGameModeForURL(InURL, this);
		if (AuthorityGameMode)
		{
			FString Error;
			AuthorityGameMode->InitGame(FPaths::GetBaseFilename(InURL.Map), FString(), Error);
		}
	}
	return AuthorityGameMode != nullptr;
}

APlayerController* UWorld::SpawnPlayActor(UPlayer* NewPlayer, FString& Error)
{
	if (!AuthorityGameMode || !NewPlayer)
	{
		Error = TEXT("there is no game mode to log the player in");
		return nullptr;
	}
	APlayerController* PlayerController = AuthorityGameMode->Login(NewPlayer, Error);
	if (!PlayerController)
	{
		return nullptr;
	}
	// The player is bound before PostLogin, so the mode receives a controller that already has its
	// player.
	PlayerController->SetPlayer(NewPlayer);
	AuthorityGameMode->PostLogin(PlayerController);
	return PlayerController;
}
