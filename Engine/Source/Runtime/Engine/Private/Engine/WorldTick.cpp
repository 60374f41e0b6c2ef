/*
 * Advances a world by one frame: player input, then, unless paused, the clock, the tick groups up
 * to post-physics, the timers and the remaining groups. Tick functions are gathered from the
 * actors and kept until the registration serial changes, then sorted into one list per group. Each
 * target is checked again just before it ticks, since earlier ones may have destroyed it or
 * switched it off.
 */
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
	// A nested call from inside a tick returns at once, as does one on a world being torn down.
	if (bInTick || bIsTearingDown || !PersistentLevel)
	{
		return;
	}
	// A negative, infinite or NaN step becomes 0, so the clock cannot run backwards: -0.1 gives 0,
	// while 0.016 is kept.
	const float Delta = FMath::IsFinite(DeltaSeconds) && DeltaSeconds > 0.f ? DeltaSeconds : 0.f;
	// Read before input is handled, so a pause that input starts or ends takes effect in the next
	// frame.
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
		PrepareTickGroups();
		for (int32 Group = TG_PrePhysics; Group <= TG_PostPhysics; ++Group)
		{
			RunTickGroup(static_cast<ETickingGroup>(Group), TickType, DeltaSeconds);
		}
	}
	// Timers advance even before play has begun, unlike the tick groups.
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
	// A copy, since a player's tick may add or remove controllers.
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

void UWorld::PrepareTickGroups()
{
	// The flag covers the first frame, when nothing has been gathered whatever the serials say.
	if (!bTicksGathered || GatheredTickSerial != FTickFunction::GetRegistrationSerial())
	{
		GatherTickFunctions();
	}
	// Sorted every frame, since a tick function's group may change while it stays registered.
	SortTicksIntoGroups(TG_PrePhysics);
}

void UWorld::GatherTickFunctions()
{
	RegisteredTicks.Reset();
	TArray<UActorComponent*> Components;
	for (AActor* Actor : PersistentLevel->Actors)
	{
		if (!IsValid(Actor))
		{
			continue;
		}
		// The actor goes in ahead of its components, and sorting keeps that order within a group.
		if (Actor->PrimaryActorTick.IsTickFunctionRegistered())
		{
			RegisteredTicks.Add({&Actor->PrimaryActorTick, Actor, nullptr});
		}
		Actor->GetComponents(Components);
		for (UActorComponent* Component : Components)
		{
			if (IsValid(Component) && Component->PrimaryComponentTick.IsTickFunctionRegistered())
			{
				RegisteredTicks.Add({&Component->PrimaryComponentTick, Actor, Component});
			}
		}
	}
	GatheredTickSerial = FTickFunction::GetRegistrationSerial();
	bTicksGathered = true;
}

void UWorld::SortTicksIntoGroups(ETickingGroup FirstGroup)
{
	// Earlier groups are left alone, because in the middle of a frame they have already run. A
	// function that moves to an earlier group therefore waits for the next frame.
	for (int32 Group = FirstGroup; Group < TG_MAX; ++Group)
	{
		TickGroupLists[Group].Reset();
	}
	for (const FTickTarget& Tick : RegisteredTicks)
	{
		const ETickingGroup Group = Tick.TickFunction->TickGroup;
		if (Group >= FirstGroup && Group < TG_MAX)
		{
			TickGroupLists[Group].Add(Tick);
		}
	}
}

// Whatever registers while a group runs (an actor spawned, a component registered) ticks from the next group on;
// each actor's components tick right after it.
void UWorld::RunTickGroup(ETickingGroup Group, ELevelTick TickType, float DeltaSeconds)
{
	// Checked only before the loop, so the list is not rebuilt while it is being walked.
	if (GatheredTickSerial != FTickFunction::GetRegistrationSerial())
	{
		GatherTickFunctions();
		SortTicksIntoGroups(Group);
	}
	for (const FTickTarget& Tick : TickGroupLists[Group])
	{
		AActor* Actor = Tick.Actor;
		// The group is compared again because a function may have changed group since the lists
		// were sorted.
		if (!IsValid(Actor) || !Actor->HasActorBegunPlay() || !ShouldTick(*Tick.TickFunction, Group))
		{
			continue;
		}
		if (UActorComponent* Component = Tick.Component)
		{
			if (IsValid(Component) && Component->IsRegistered() && Component->HasBegunPlay())
			{
				Component->TickComponent(DeltaSeconds, TickType, &Component->PrimaryComponentTick);
			}
		}
		else
		{
			Actor->TickActor(DeltaSeconds, TickType, Actor->PrimaryActorTick);
		}
	}
}

void UWorld::CompactActorList()
{
	// Drops the slots that DestroyActor emptied. It must stay after the groups and timers, because
	// removal shifts the actors that follow.
	PersistentLevel->Actors.RemoveAll([](const AActor* Actor) { return Actor == nullptr; });
}
