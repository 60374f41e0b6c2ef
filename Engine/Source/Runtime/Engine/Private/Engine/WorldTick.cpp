#include "Components/ActorComponent.h"
#include "CoreGlobals.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "TimerManager.h"

namespace
{
	bool ShouldTick(const FTickFunction& TickFunction, ETickingGroup Group)
	{
		return TickFunction.TickGroup == Group && TickFunction.IsTickFunctionRegistered() && TickFunction.IsTickFunctionEnabled();
	}
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	if (bInTick || bIsTearingDown || !PersistentLevel)
	{
		return;
	}
	const float Delta = FMath::IsFinite(DeltaSeconds) && DeltaSeconds > 0.f ? DeltaSeconds : 0.f;
	const bool bPaused = IsPaused();
	bInTick = true;
	++GFrameCounter;
	DeltaTimeSeconds = Delta;
	if (bBegunPlay)
	{
		TickPlayerInput(Delta);
	}
	if (!bPaused)
	{
		TimeSeconds += Delta;
		TickGameplay(TickType, Delta);
	}
	CompactActorList();
	bInTick = false;
}

// Timers fire after the physics groups and before post-update work.
void UWorld::TickGameplay(ELevelTick TickType, float DeltaSeconds)
{
	if (bBegunPlay)
	{
		for (int32 Group = TG_PrePhysics; Group <= TG_PostPhysics; ++Group)
		{
			RunTickGroup(static_cast<ETickingGroup>(Group), TickType, DeltaSeconds);
		}
	}
	TimerManager->Tick(DeltaSeconds);
	if (bBegunPlay)
	{
		for (int32 Group = TG_PostUpdateWork; Group < TG_MAX; ++Group)
		{
			RunTickGroup(static_cast<ETickingGroup>(Group), TickType, DeltaSeconds);
		}
	}
}

bool UWorld::IsPaused() const
{
	return IsValid(AuthorityGameMode) && AuthorityGameMode->IsPaused();
}

void UWorld::TickPlayerInput(float DeltaSeconds)
{
	const TArray<TWeakObjectPtr<APlayerController>> PlayerControllers = PlayerControllerList;
	for (const TWeakObjectPtr<APlayerController>& Weak : PlayerControllers)
	{
		APlayerController* PlayerController = Weak.Get();
		if (PlayerController && PlayerController->HasActorBegunPlay() && PlayerController->Player)
		{
			PlayerController->PlayerTick(DeltaSeconds);
		}
	}
}

// Actors spawned while the group runs tick from the next group on; each actor's components tick right after it.
void UWorld::RunTickGroup(ETickingGroup Group, ELevelTick TickType, float DeltaSeconds)
{
	const int32 NumActors = PersistentLevel->Actors.Num();
	for (int32 Index = 0; Index < NumActors; ++Index)
	{
		AActor* Actor = PersistentLevel->Actors[Index];
		if (!IsValid(Actor) || !Actor->HasActorBegunPlay())
		{
			continue;
		}
		if (ShouldTick(Actor->PrimaryActorTick, Group))
		{
			Actor->TickActor(DeltaSeconds, TickType, Actor->PrimaryActorTick);
		}
		TArray<UActorComponent*> Components;
		Actor->GetComponents(Components);
		for (UActorComponent* Component : Components)
		{
			if (IsValid(Component) && Component->IsRegistered() && Component->HasBegunPlay() && ShouldTick(Component->PrimaryComponentTick, Group))
			{
				Component->TickComponent(DeltaSeconds, TickType, &Component->PrimaryComponentTick);
			}
		}
	}
}

void UWorld::CompactActorList()
{
	PersistentLevel->Actors.RemoveAll([](const AActor* Actor) { return Actor == nullptr; });
}
