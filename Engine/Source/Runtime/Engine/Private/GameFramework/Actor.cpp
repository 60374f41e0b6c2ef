/*
 * Takes an actor from spawn to teardown. PostSpawnInitialize places the root and registers
 * components; FinishSpawning then runs the construction scripts and the initialize steps, and
 * begins play if the world already has. bActorInitialized and ActorHasBegunPlay record how far the
 * actor got: DispatchBeginPlay needs the first to be set, and RouteEndPlay undoes the stages that
 * were reached.
 */
#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Level.h"
#include "Engine/SimpleConstructionScript.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ULevel* AActor::GetLevel() const
{
	return Cast<ULevel>(GetOuter());
}

UGameInstance* AActor::GetWorldGameInstance() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetGameInstance() : nullptr;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	if (const UWorld* World = GetWorld())
	{
		return World->GetTimerManager();
	}
	// One manager shared by all actors without a world, so the returned reference is valid even
	// then.
	static FTimerManager DetachedTimerManager;
	return DetachedTimerManager;
}

bool AActor::ActorHasTag(FName Tag) const
{
	// None matches nothing, even if Tags holds a None entry.
	return !Tag.IsNone() && Tags.Contains(Tag);
}

void AActor::PostSpawnInitialize(const FTransform& UserTransform, AActor* InOwner, APawn* InInstigator, bool bDeferConstruction)
{
	SetOwner(InOwner);
	SetInstigator(InInstigator);
	if (RootComponent)
	{
		// The root's own location and rotation are replaced, but its scale is multiplied: a root
		// scale of 2 spawned with scale 3 ends up at 6. This comes before registration, so
		// components register at the spawn location.
		RootComponent->SetWorldTransform(FTransform(UserTransform.GetRotation(), UserTransform.GetLocation(), RootComponent->GetRelativeScale3D() * UserTransform.GetScale3D()));
	}
	RegisterAllComponents();
	// A deferred spawn stops here, with components registered but no script run. The caller must
	// then call FinishSpawning itself to complete the actor.
	if (!bDeferConstruction)
	{
		FinishSpawning(UserTransform, true);
	}
}

void AActor::FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform)
{
	// A second call does nothing. The flag is set before the scripts run, so a script that calls
	// back into this method cannot construct the actor twice.
	if (bHasFinishedSpawning || !IsValid(this))
	{
		return;
	}
	bHasFinishedSpawning = true;
	// A deferred spawn may finish at another place than it began. Only location and rotation are
	// applied; the scale set in PostSpawnInitialize stays.
	if (!bIsDefaultTransform && RootComponent)
	{
		RootComponent->SetWorldLocationAndRotation(UserTransform.GetLocation(), UserTransform.Rotator());
	}
	ExecuteConstruction(UserTransform);
	PostActorConstruction();
}

// Base classes first, so a content class can attach its components to those of the content class it derives from.
void AActor::ExecuteConstruction(const FTransform& RootTransform)
{
	TArray<const UClass*> ContentClasses;
	// The walk goes from derived to base and stops at the first native class. Inserting at the
	// front reverses it: C derived from B derived from a native class gives B, C.
	for (const UClass* Class = GetClass(); Class && Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint); Class = Class->GetSuperClass())
	{
		ContentClasses.Insert(Class, 0);
	}
	for (const UClass* Class : ContentClasses)
	{
		if (const USimpleConstructionScript* Script = USimpleConstructionScript::FindForClass(Class))
		{
			Script->ExecuteScriptOnActor(this, RootTransform);
		}
	}
}

void AActor::PostActorConstruction()
{
	// Each step can run overridden code that destroys the actor, so validity is tested again
	// before the next one.
	if (IsValid(this))
	{
		PreInitializeComponents();
	}
	if (IsValid(this))
	{
		InitializeComponents();
	}
	if (IsValid(this))
	{
		PostInitializeComponents();
	}
	if (IsValid(this))
	{
		UpdateOverlaps();
	}
	// In a world that has not begun play, the actor stays initialized but unstarted until
	// something calls DispatchBeginPlay.
	const UWorld* World = GetWorld();
	if (IsValid(this) && World && World->HasBegunPlay())
	{
		DispatchBeginPlay();
	}
}

void AActor::PreInitializeComponents()
{
}

void AActor::InitializeComponents()
{
	// A copy, because activating or initializing a component may add or remove owned components
	// during the loop.
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (!IsValid(Component) || !Component->IsRegistered())
		{
			continue;
		}
		if (Component->bAutoActivate && !Component->IsActive())
		{
			Component->Activate(true);
		}
		if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::PostInitializeComponents()
{
	// Overrides must call this version: without the flag DispatchBeginPlay returns early, and
	// RouteEndPlay skips EndPlay and the uninitialize step.
	bActorInitialized = true;
}

void AActor::UpdateOverlaps()
{
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		if (IsValid(Primitive))
		{
			Primitive->UpdateOverlaps();
		}
	}
}

void AActor::UninitializeComponents()
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component->HasBeenInitialized())
		{
			Component->UninitializeComponent();
		}
	}
}

void AActor::DispatchBeginPlay()
{
	UWorld* World = GetWorld();
	if (ActorHasBegunPlay != EActorBeginPlayState::HasNotBegunPlay || !bActorInitialized || !IsValid(this) || !World)
	{
		return;
	}
	// This middle state makes a nested DispatchBeginPlay return at the guard above, so BeginPlay
	// is not entered twice.
	ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
	BeginPlay();
	ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
	// A destroy requested during BeginPlay waits until the state is HasBegunPlay; in the middle
	// state RouteEndPlay would skip EndPlay.
	if (bActorWantsDestroyDuringBeginPlay)
	{
		World->DestroyActor(this);
	}
}

void AActor::BeginPlay()
{
	// Component ticks are left out here, because the loop registers each one just before that
	// component's own BeginPlay.
	RegisterAllActorTickFunctions(true, false);
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (IsValid(Component) && Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->RegisterAllComponentTickFunctions(true);
			Component->BeginPlay();
		}
	}
	ReceiveBeginPlay();
	ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
}

bool AActor::Destroy()
{
	UWorld* World = GetWorld();
	return World && World->DestroyActor(this);
}

void AActor::Destroyed()
{
	// Play ends before the broadcast, so OnDestroyed listeners see an actor that is already
	// uninitialized.
	RouteEndPlay(EEndPlayReason::Destroyed);
	OnDestroyed.Broadcast(this);
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay)
	{
		// Reset before the loop, so a component that triggers EndPlay again does not start a
		// second pass.
		ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
		const TArray<UActorComponent*> Components = OwnedComponents;
		for (UActorComponent* Component : Components)
		{
			if (Component->HasBegunPlay())
			{
				Component->EndPlay(EndPlayReason);
			}
		}
	}
	if (UWorld* World = GetWorld())
	{
		// Without this, a timer could still call into the actor after its play has ended.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}

void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Teardown mirrors startup in reverse: end play, then uninitialize. An actor that was never
	// initialized skips both but still has its tick functions unregistered.
	if (bActorInitialized)
	{
		if (ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay)
		{
			EndPlay(EndPlayReason);
		}
		UninitializeComponents();
	}
	bActorInitialized = false;
	RegisterAllActorTickFunctions(false, true);
}

void AActor::FellOutOfWorld(const UDamageType& /*DmgType*/)
{
	Destroy();
}

void AActor::Tick(float DeltaSeconds)
{
	ReceiveTick(DeltaSeconds);
}

void AActor::TickActor(float DeltaTime, ELevelTick /*TickType*/, FActorTickFunction& /*ThisTickFunction*/)
{
	if (IsValid(this))
	{
		Tick(DeltaTime);
	}
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	if (PrimaryActorTick.bCanEverTick && !IsTemplate())
	{
		PrimaryActorTick.SetTickFunctionEnable(bEnabled);
	}
}

bool AActor::IsActorTickEnabled() const
{
	return PrimaryActorTick.IsTickFunctionEnabled();
}

void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
	if (bRegister)
	{
		PrimaryActorTick.RegisterTickFunction();
	}
	else
	{
		PrimaryActorTick.UnRegisterTickFunction();
	}
	if (bDoComponents)
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			Component->RegisterAllComponentTickFunctions(bRegister);
		}
	}
}

// An owner chain that would loop back to this actor is refused.
void AActor::SetOwner(AActor* NewOwner)
{
	// If A owns B, A.SetOwner(B) walks B, then A, and returns with A's old owner kept. Naming the
	// actor as its own owner is refused in the same way, while null clears the owner.
	for (const AActor* Check = NewOwner; Check; Check = Check->Owner)
	{
		if (Check == this)
		{
			return;
		}
	}
	Owner = IsValid(NewOwner) ? NewOwner : nullptr;
}

void AActor::SetInstigator(APawn* InInstigator)
{
	Instigator = IsValid(InInstigator) ? InInstigator : nullptr;
}

AController* AActor::GetInstigatorController() const
{
	return Instigator ? Instigator->GetController() : nullptr;
}
