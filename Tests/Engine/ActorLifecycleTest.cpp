/*
 * Checks the order in which actors and components are initialized, begin play, tick and are
 * destroyed. Recording actors and components append a line to a shared event list at these steps,
 * and Events() hands back the lines gathered since it was last called, so a bare call to it throws
 * away set-up noise. The expected lists are exact, so an extra, missing or reordered line fails a
 * test.
 */
#include "Content/ContentClassBuilder.h"
#include "EngineTestFixture.h"
#include "EngineUtils.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/WorldSettings.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
	/** A content class of the recording actor whose ReceiveBeginPlay records too. */
	UClass* MakeContentRecorderClass()
	{
		return FContentClassBuilder(TEXT("/Game/Tests/BP_Recorder"), ARecordingActor::StaticClass())
			.Override(TEXT("ReceiveBeginPlay"), [](ARecordingActor* Self) { EngineTestEvents::Record(Self->GetName() + TEXT(" ReceiveBeginPlay")); })
			.Register();
	}
}

TEST_F(FEngineTest, SpawnInitializesAndBeginPlayRunsComponentsBeforeTheContentEventInSpawnOrder)
{
	UClass* RecorderClass = MakeContentRecorderClass();
	ASSERT_NE(RecorderClass, nullptr);
	Spawn(TEXT("A"), RecorderClass);
	Spawn(TEXT("B"), RecorderClass);
	EXPECT_THAT(Events(), ElementsAre("A.Recorder InitializeComponent", "A PostInitializeComponents SpawnValue=0",
		"B.Recorder InitializeComponent", "B PostInitializeComponents SpawnValue=0"));

	World->BeginPlay();
	EXPECT_TRUE(World->HasBegunPlay());
	EXPECT_THAT(Events(), ElementsAre("A BeginPlay", "A.Recorder BeginPlay", "A ReceiveBeginPlay", "B BeginPlay", "B.Recorder BeginPlay", "B ReceiveBeginPlay"));

	// Play has already begun, so spawning runs initialization and begin play in one go before it
	// returns.
	ARecordingActor* Late = Spawn(TEXT("C"), RecorderClass);
	EXPECT_TRUE(Late->HasActorBegunPlay());
	EXPECT_THAT(Events(), ElementsAre("C.Recorder InitializeComponent", "C PostInitializeComponents SpawnValue=0", "C BeginPlay", "C.Recorder BeginPlay", "C ReceiveBeginPlay"));

	World->BeginPlay();
	EXPECT_THAT(Events(), IsEmpty()) << "play begins once";
}

TEST_F(FEngineTest, DeferredSpawnSetsExposedValuesBeforeInitialization)
{
	World->BeginPlay();
	ARecordingActor* Actor = World->SpawnActorDeferred<ARecordingActor>(ARecordingActor::StaticClass(), FTransform(FVector(10.0, 0.0, 0.0)));
	ASSERT_NE(Actor, nullptr);
	// Components are registered already, but initialization waits for FinishSpawning, which leaves
	// room to set values in between.
	EXPECT_TRUE(Actor->GetRecorder()->IsRegistered());
	EXPECT_THAT(Events(), IsEmpty());

	Actor->SpawnValue = 7;
	Actor->GetRecorder()->bAutoActivate = true;
	// This transform replaces the one given to the deferred spawn: the actor ends at X = 20, not
	// 10.
	Actor->FinishSpawning(FTransform(FVector(20.0, 0.0, 0.0)));
	const std::string Name = Utf8(Actor->GetName());
	EXPECT_THAT(Events(), ElementsAre(Name + ".Recorder Activate", Name + ".Recorder InitializeComponent", Name + " PostInitializeComponents SpawnValue=7",
		Name + " BeginPlay", Name + ".Recorder BeginPlay"));
	EXPECT_EQ(Actor->GetActorLocation(), FVector(20.0, 0.0, 0.0));

	Actor->FinishSpawning(FTransform::Identity);
	EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(FEngineTest, ActivationBroadcastsOnlyChanges)
{
	ARecordingActor* Actor = Spawn(TEXT("A"));
	World->BeginPlay();
	Events();
	UActivationListener* Listener = NewObject<UActivationListener>();
	URecordingComponent* Extra = NewObject<URecordingComponent>(Actor, TEXT("Extra"));
	Extra->bAutoActivate = true;
	Extra->OnComponentActivated.AddDynamic(Listener, &UActivationListener::HandleActivated);
	Extra->OnComponentDeactivated.AddDynamic(Listener, &UActivationListener::HandleDeactivated);

	// The owner has begun play, so registering catches up at once: activation, initialization,
	// then begin play. The listener hears of the activation before the component's own Activate
	// line is recorded.
	Extra->RegisterComponent();
	EXPECT_THAT(Events(), ElementsAre("Extra activated (reset)", "A.Extra Activate", "A.Extra InitializeComponent", "A.Extra BeginPlay"));

	// The second call of each pair finds the state already reached, so it neither broadcasts nor
	// records.
	Extra->Deactivate();
	Extra->Deactivate();
	EXPECT_FALSE(Extra->IsActive());
	EXPECT_FALSE(Extra->IsComponentTickEnabled());
	Extra->SetActive(true);
	Extra->Activate();
	EXPECT_TRUE(Extra->IsActive());
	EXPECT_TRUE(Extra->IsComponentTickEnabled());
	EXPECT_THAT(Events(), ElementsAre("Extra deactivated", "Extra activated", "A.Extra Activate"));
}

TEST_F(FEngineTest, ActorsTickGroupByGroupWithTheirComponentsRightAfterThem)
{
	ARecordingActor* A = Spawn(TEXT("A"));
	ARecordingActor* B = Spawn(TEXT("B"));
	ARecordingActor* C = Spawn(TEXT("C"));
	// Only the actor is moved to the later group. Its recorder stays in the earlier one, which is
	// why A.Recorder ticks first and A last.
	A->PrimaryActorTick.TickGroup = TG_PostPhysics;
	C->PrimaryActorTick.bStartWithTickEnabled = false;
	C->GetRecorder()->SetComponentTickEnabled(false);
	Events();
	Tick();
	EXPECT_THAT(Events(), IsEmpty()) << "nothing ticks before play begins";

	World->BeginPlay();
	Events();
	Tick();
	EXPECT_THAT(Events(), ElementsAre("A.Recorder Tick", "B Tick", "B.Recorder Tick", "A Tick"));

	// A's recorder goes on ticking though A is off, C ticks without its disabled recorder, and B's
	// recorder now comes last in its later group.
	A->SetActorTickEnabled(false);
	C->SetActorTickEnabled(true);
	B->GetRecorder()->PrimaryComponentTick.TickGroup = TG_PostUpdateWork;
	Tick();
	EXPECT_THAT(Events(), ElementsAre("A.Recorder Tick", "B Tick", "C Tick", "B.Recorder Tick"));
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), FrameTime);
	// Time counts every tick, the one before BeginPlay included, hence 3 frames.
	EXPECT_DOUBLE_EQ(World->GetTimeSeconds(), 3.0 * FrameTime);
}

TEST_F(FEngineTest, WhatRegistersWhileAGroupRunsTicksFromTheNextGroupOn)
{
	// Captured by reference, because the actor it will point to is spawned only after the class
	// has been built.
	ARecordingActor* Doomed = nullptr;
	UClass* SpawnerClass = FContentClassBuilder(TEXT("/Game/Tests/BP_Spawner"), ARecordingActor::StaticClass())
		.Override(TEXT("ReceiveTick"), [this, &Doomed](ARecordingActor* Self, float)
			{
				// SpawnValue serves as a tick counter: it is 0 on the first tick, which does the
				// work, and above 0 on later ones, which return here.
				if (Self->SpawnValue++ > 0)
				{
					return;
				}
				Spawn(TEXT("SameGroup"));
				Spawn(TEXT("LaterGroup"))->PrimaryActorTick.TickGroup = TG_PostPhysics;
				// Doomed comes after the spawner in the running group, so destroying it here must
				// take away a tick that was still due.
				Doomed->Destroy();
			})
		.Build();
	Spawn(TEXT("Spawner"), SpawnerClass);
	Doomed = Spawn(TEXT("Doomed"));
	World->BeginPlay();
	const auto Ticks = []
	{
		std::vector<std::string> Lines = Events();
		// Keeps only tick lines, since the spawns in mid-frame also record initialization and
		// begin play.
		std::erase_if(Lines, [](const std::string& Line) { return !Line.ends_with(" Tick"); });
		return Lines;
	};
	Ticks();

	Tick();
	// SameGroup missed its group, which was already running. LaterGroup itself is still in time
	// for its later group, but its recorder belongs to the running one and waits for the next
	// frame.
	EXPECT_THAT(Ticks(), ElementsAre("Spawner Tick", "Spawner.Recorder Tick", "LaterGroup Tick"));
	Tick();
	EXPECT_THAT(Ticks(), ElementsAre("Spawner Tick", "Spawner.Recorder Tick", "SameGroup Tick", "SameGroup.Recorder Tick", "LaterGroup.Recorder Tick", "LaterGroup Tick"));
}

TEST_F(FEngineTest, BadDeltaTimesCountAsZero)
{
	// Time must stay at 0 through all three, so one bad delta reaching the clock would also spoil
	// the checks after it.
	for (const float Delta : {-1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
	{
		World->Tick(LEVELTICK_All, Delta);
		EXPECT_EQ(World->GetTimeSeconds(), 0.0);
		EXPECT_EQ(World->GetDeltaSeconds(), 0.f);
	}
}

TEST_F(FEngineTest, DestroyEndsPlayRaisesOnDestroyedOnceAndMarksGarbage)
{
	ARecordingActor* A = Spawn(TEXT("A"));
	World->BeginPlay();
	Events();

	EXPECT_TRUE(A->Destroy());
	// Components end play before their actor, and are destroyed only after OnDestroyed has been
	// raised.
	EXPECT_THAT(Events(), ElementsAre("A.Recorder EndPlay", "A EndPlay 0", "A OnDestroyed A", "A.Recorder OnComponentDestroyed"));
	EXPECT_FALSE(IsValid(A));
	EXPECT_FALSE(IsValid(A->GetRecorder()));
	EXPECT_FALSE(TActorIterator<ARecordingActor>(World));

	A->Destroy();
	EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(FEngineTest, ActorsCanBeDestroyedFromOnDestroyedAndFromBeginPlay)
{
	ARecordingActor* A = Spawn(TEXT("A"));
	ARecordingActor* B = Spawn(TEXT("B"));
	World->BeginPlay();
	Events();
	// Makes A's OnDestroyed destroy B, so B's whole teardown is nested inside A's, before A's
	// recorder is destroyed.
	A->DestroyWithMe = B;
	A->Destroy();
	EXPECT_THAT(Events(), ElementsAre("A.Recorder EndPlay", "A EndPlay 0", "A OnDestroyed A",
		"B.Recorder EndPlay", "B EndPlay 0", "B OnDestroyed B", "B.Recorder OnComponentDestroyed", "A.Recorder OnComponentDestroyed"));
	EXPECT_FALSE(IsValid(B));

	UClass* DestroysItself = FContentClassBuilder(TEXT("/Game/Tests/BP_DestroysItself"), ARecordingActor::StaticClass())
		.Override(TEXT("ReceiveBeginPlay"), [](ARecordingActor* Self)
			{
				// Inside begin play the destruction is put off: the actor is still valid on the
				// next line, and teardown runs once begin play is over.
				Self->Destroy();
				EngineTestEvents::Record(Self->GetName() + (IsValid(Self) ? TEXT(" destroy waits") : TEXT(" destroyed at once")));
			})
		.Register();
	ARecordingActor* Doomed = Spawn(TEXT("D"), DestroysItself);
	EXPECT_EQ(Doomed, nullptr) << "an actor destroyed while spawning is not returned";
	EXPECT_THAT(Events(), ElementsAre("D.Recorder InitializeComponent", "D PostInitializeComponents SpawnValue=0", "D BeginPlay", "D.Recorder BeginPlay",
		"D destroy waits", "D.Recorder EndPlay", "D EndPlay 0", "D OnDestroyed D", "D.Recorder OnComponentDestroyed"));

	EXPECT_FALSE(World->GetWorldSettings()->Destroy());
	EXPECT_TRUE(IsValid(World->GetWorldSettings()));
}

TEST_F(FEngineTest, DestroyComponentEndsItsPlayAndLeavesTheOwner)
{
	ARecordingActor* A = Spawn(TEXT("A"));
	URecordingComponent* Extra = NewObject<URecordingComponent>(A, TEXT("Extra"));
	Extra->SetupAttachment(A->GetRecorder());
	Extra->RegisterComponent();
	World->BeginPlay();
	Events();

	Extra->DestroyComponent();
	EXPECT_THAT(Events(), ElementsAre("A.Extra EndPlay", "A.Extra OnComponentDestroyed"));
	EXPECT_FALSE(IsValid(Extra));
	EXPECT_FALSE(A->GetRecorder()->GetAttachChildren().Contains(Extra));
	TArray<URecordingComponent*> Remaining;
	A->GetComponents(Remaining);
	EXPECT_EQ(Remaining, TArray<URecordingComponent*>({A->GetRecorder()}));
	Tick();
	EXPECT_THAT(Events(), ElementsAre("A Tick", "A.Recorder Tick"));
}

TEST_F(FEngineTest, EverythingInsideTheWorldFindsIt)
{
	ARecordingActor* A = Spawn(TEXT("A"));
	EXPECT_EQ(A->GetWorld(), World);
	EXPECT_EQ(A->GetRecorder()->GetWorld(), World);
	EXPECT_EQ(A->GetLevel(), World->PersistentLevel);
	EXPECT_EQ(GameInstance->GetFirstGamePlayer()->GetWorld(), World);
	EXPECT_EQ(A->GetGameInstance<UGameInstance>(), GameInstance);
	EXPECT_EQ(GetDefault<ARecordingActor>()->GetWorld(), nullptr);
	EXPECT_TRUE(World->IsGameWorld());
	EXPECT_EQ(Utf8(A->GetPathName()), "/Engine/Transient.TestWorld:PersistentLevel.A");
}
