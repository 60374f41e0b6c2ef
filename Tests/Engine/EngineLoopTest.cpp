/*
 * Boots, ticks and shuts down a whole engine loop against a throwaway project and checks what
 * happens and in which order. The fixture writes the project's config files, and each test calls
 * PreInit and then Init. Recording classes and delegates add text lines to a shared event list,
 * which Events drains for comparison. The config names the map and game mode only by path, so a
 * test that wants the game to start registers them between PreInit and Init. The frame-order test
 * keeps its own list of steps instead of using the events.
 */
#include "Components/InputComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "Containers/Ticker.h"
#include "CoreTestPrinters.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "EngineTestEvents.h"
#include "EngineTestServices.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameplayTagsManager.h"
#include "GeneralProjectSettings.h"
#include "Kismet/GameplayStatics.h"
#include "LaunchEngineLoop.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "RecordingActor.h"
#include "TestCharacter.h"
#include "TimerManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

using ::testing::ElementsAre;

namespace
{
	/** A project of its own on disk, booted through the engine loop the way the headless game boots. */
	class FEngineLoopTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			const std::string Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
			// The process id and the test name keep apart the directories of tests that run at the
			// same time.
			ProjectDir = std::filesystem::temp_directory_path() / ("EngineLoopTest-" + std::to_string(getpid()) + "-" + Name);
			WriteConfig("DefaultEngine.ini",
				"[/Script/EngineSettings.GameMapsSettings]\n"
				"GameDefaultMap=/Game/Maps/LoopMap.LoopMap\n"
				"GameInstanceClass=/Script/EngineTestModule.TestGameInstance\n"
				"GlobalDefaultGameMode=/Game/Modes/BP_LoopMode.BP_LoopMode_C\n");
			WriteConfig("DefaultInput.ini",
				"[/Script/Engine.InputSettings]\n"
				"DefaultPlayerInputClass=/Script/EngineTestModule.RecordingPlayerInput\n"
				"DefaultInputComponentClass=/Script/EnhancedInput.EnhancedInputComponent\n");
			WriteConfig("DefaultGame.ini",
				"[/Script/EngineSettings.GeneralProjectSettings]\n"
				"ProjectName=LoopProject\n"
				"ProjectVersion=1.2.3\n");
			WriteConfig("DefaultGameplayTags.ini",
				"[/Script/GameplayTags.GameplayTagsSettings]\n"
				"+GameplayTagList=(Tag=\"Loop.Booted\")\n");
			// Drops lines left from before, so that a test sees only its own events.
			EngineTestEvents::Take();
		}

		void TearDown() override
		{
			// The delegate is global, so a handler left on it would also run for games started by
			// later tests. Removing a handle that was never set does nothing.
			FWorldDelegates::OnStartGameInstance.Remove(StartHandle);
			// Exit leaves GEngine null, as the first test checks, so a loop that a test has
			// already shut down is not shut down again here.
			if (GEngine)
			{
				EngineLoop.Exit();
			}
			FContentRegistry::Get().Reset();
			// The object system goes only after the engine has exited, because the engine and its
			// world are objects themselves.
			UE::CoreUObject::ShutdownObjectSystem();
			// The command line still names this project. It is cleared before the config system is
			// initialized again, so that the reload does not go back to the directory removed
			// below.
			FCommandLine::Set(TEXT(""));
			FConfigCacheIni::InitializeConfigSystem();
			std::filesystem::remove_all(ProjectDir);
			EngineTestEvents::Take();
		}

		void WriteConfig(const char* FileName, const char* Text)
		{
			// A fatal assertion returns from the function it stands in, so this helper has to
			// return void.
			ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Text), *FString((ProjectDir / "Config" / FileName).string().c_str())));
		}

		int32 PreInit()
		{
			// The project is passed as a command line argument, so the config files must be on
			// disk before this call.
			return EngineLoop.PreInit(*(FString(TEXT("-Project=")) + FString(ProjectDir.string().c_str())));
		}

		/** The map and game mode the project's config names: a floor, a player start, and a character as the default pawn. */
		static void RegisterContent()
		{
			// Content registered as BP_LoopMode provides the class BP_LoopMode_C, which
			// GlobalDefaultGameMode names in the config.
			FContentClassBuilder(TEXT("/Game/Modes/BP_LoopMode"), AGameModeBase::StaticClass()).Default(TEXT("DefaultPawnClass"), ATestCharacter::StaticClass()).Register();
			// The floor is centred at Z = -50 with a half height of 50, so its top is at Z = 0.
			// The player start at Z = 200 leaves the pawn a fall before it lands.
			FMapContentBuilder(TEXT("/Game/Maps/LoopMap"))
				.Actor(AStaticMeshActor::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)), {{TEXT("StaticMeshComponent.BoxExtent"), TEXT("(X=500,Y=500,Z=50)")}})
				.Actor(APlayerStart::StaticClass(), FTransform(FRotator(0.0, 90.0, 0.0), FVector(0.0, 0.0, 200.0)))
				.Actor(ARecordingActor::StaticClass(), FTransform::Identity)
				.Register();
		}

		// Taking the events also clears them, so each call returns only what was recorded since
		// the last one.
		static std::vector<std::string> Events()
		{
			std::vector<std::string> Lines;
			for (const FString& Event : EngineTestEvents::Take())
			{
				Lines.emplace_back(TCHAR_TO_UTF8(*Event));
			}
			return Lines;
		}

		std::filesystem::path ProjectDir;
		FEngineLoop EngineLoop;
		FDelegateHandle StartHandle;
	};
}

TEST_F(FEngineLoopTest, TheGameStartsInTheDefaultMapWithThePlayersPawnPossessed)
{
	ASSERT_EQ(PreInit(), 0);
	EXPECT_TRUE(UGameplayTagsManager::Get().RequestGameplayTag(FName(TEXT("Loop.Booted"))).IsValid());
	EXPECT_EQ(GetDefault<UGeneralProjectSettings>()->ProjectName, TEXT("LoopProject"));
	EXPECT_EQ(GetDefault<UGeneralProjectSettings>()->ProjectVersion, TEXT("1.2.3"));
	RegisterContent();
	// The world's state and the pawn are read while the delegate runs, so the recorded line shows
	// how far the start had come at that moment.
	StartHandle = FWorldDelegates::OnStartGameInstance.AddLambda([](UGameInstance* GameInstance)
		{
			const APawn* Pawn = UGameplayStatics::GetPlayerPawn(GameInstance->GetWorld(), 0);
			EngineTestEvents::Record(FString::Printf(TEXT("OnStartGameInstance %s playing=%d pawn=%s"), *GameInstance->GetClass()->GetName(),
				GameInstance->GetWorld()->HasBegunPlay() ? 1 : 0, Pawn ? *Pawn->GetClass()->GetName() : TEXT("None")));
		});
	ASSERT_EQ(EngineLoop.Init(), 0);
	// The order is checked as a whole: the pawn's input is set up before the recording actor
	// begins play, and the delegate comes last, when the pawn already exists.
	EXPECT_THAT(Events(), ElementsAre("Late Initialize", "Early Initialize", "Player Initialize",
		"RecordingActor_0.Recorder InitializeComponent", "RecordingActor_0 PostInitializeComponents SpawnValue=0",
		"SetupPlayerInputComponent InputComponent", "Mode None -> Walking",
		"RecordingActor_0 BeginPlay", "RecordingActor_0.Recorder BeginPlay",
		"OnStartGameInstance TestGameInstance playing=1 pawn=TestCharacter"));

	UGameInstance* GameInstance = CastChecked<UGameEngine>(GEngine)->GameInstance;
	UWorld* World = GameInstance->GetWorld();
	EXPECT_EQ(World->GetName(), TEXT("LoopMap"));
	EXPECT_EQ(World->GetAuthGameMode()->GetClass()->GetName(), TEXT("BP_LoopMode_C"));
	APlayerController* PlayerController = UGameplayStatics::GetPlayerController(World, 0);
	ATestCharacter* Hero = Cast<ATestCharacter>(UGameplayStatics::GetPlayerCharacter(World, 0));
	ASSERT_NE(PlayerController, nullptr);
	ASSERT_NE(Hero, nullptr);
	EXPECT_EQ(PlayerController->GetLocalPlayer(), GameInstance->GetFirstGamePlayer());
	EXPECT_EQ(Hero->GetController(), PlayerController);
	EXPECT_EQ(Hero->GetActorLocation(), FVector(0.0, 0.0, 200.0)) << "the pawn starts at the player start";
	EXPECT_NEAR(PlayerController->GetControlRotation().Yaw, 90.0, 1e-9);
	EXPECT_EQ(PlayerController->InputComponent->GetClass(), UInputComponent::StaticClass()) << "a configured class that is not there falls back";
	EXPECT_EQ(GEngine->GetWorldFromContextObject(Hero, EGetWorldErrorMode::ReturnNull), World);

	// Init ended with the movement mode at Walking, so the loop's IsFalling test could stop it at
	// once. One tick first lets the pawn start to fall. The limit of 20 further frames, 2 seconds
	// of game time, makes a pawn that never lands fail the test instead of hanging it.
	EngineLoop.Tick(0.1f);
	for (int32 Frame = 0; Frame < 20 && Hero->GetCharacterMovement()->IsFalling(); ++Frame)
	{
		EngineLoop.Tick(0.1f);
	}
	const std::vector<std::string> Played = Events();
	EXPECT_EQ(Played.front(), "Input TestCharacter_0.PawnInputComponent0 PlayerController_0.PC_InputComponent0");
	EXPECT_THAT(Played, ::testing::Contains("Landed on StaticMeshActor_0 in Falling falling down"));
	// With the floor's top at Z = 0, the actor's centre is expected at Z = 90.15.
	EXPECT_NEAR(Hero->GetActorLocation().Z, 88.0 + 2.15, 0.01) << "a walking capsule hovers just above the floor";

	// Exit is called here, not left to TearDown, so that the shutdown events can be compared.
	EngineLoop.Exit();
	// The three Deinitialize lines come in the reverse order of the Initialize lines seen at
	// start.
	EXPECT_THAT(Events(), ElementsAre("RecordingActor_0.Recorder EndPlay", "RecordingActor_0 EndPlay 4",
		"Player Deinitialize", "Early Deinitialize", "Late Deinitialize"));
	EXPECT_EQ(GEngine, nullptr);
}

// RegisterContent is left out on purpose, so GameDefaultMap names a map that does not exist. Init
// then reports failure, and the tick after it must add no event. What was initialized before the
// map was looked for is still deinitialized by Exit.
TEST_F(FEngineLoopTest, AMissingDefaultMapLeavesTheGameUnstarted)
{
	ASSERT_EQ(PreInit(), 0);
	StartHandle = FWorldDelegates::OnStartGameInstance.AddLambda([](UGameInstance*) { EngineTestEvents::Record(TEXT("OnStartGameInstance")); });
	EXPECT_NE(EngineLoop.Init(), 0);
	EngineLoop.Tick(0.1f);
	EngineLoop.Exit();
	EXPECT_THAT(Events(), ElementsAre("Late Initialize", "Early Initialize", "Player Initialize", "Player Deinitialize", "Early Deinitialize", "Late Deinitialize"));
}

namespace
{
	/** What runs during a frame, as the frame-order test records it. */
	enum class EFrameStep : uint8
	{
		// The values index the names in PrintTo and are stored as integers in SpawnValue, so a new
		// step needs its name at the same position.
		CoreTicker,
		PrePhysicsTick,
		PostPhysicsTick,
		Timer,
		PostUpdateWorkTick,
	};

	// GoogleTest finds this overload through the enum's namespace and uses it to show steps by
	// name in failure messages.
	void PrintTo(EFrameStep Step, std::ostream* Os)
	{
		constexpr const char* Names[] = {"CoreTicker", "PrePhysicsTick", "PostPhysicsTick", "Timer", "PostUpdateWorkTick"};
		*Os << Names[static_cast<int32>(Step)];
	}
}

TEST_F(FEngineLoopTest, AFrameTicksTheCoreTickerOnceThenTheWorldWithItsTimersBetweenPhysicsAndPostUpdateWork)
{
	ASSERT_EQ(PreInit(), 0);
	RegisterContent();
	ASSERT_EQ(EngineLoop.Init(), 0);
	UWorld* World = CastChecked<UGameEngine>(GEngine)->GameInstance->GetWorld();
	std::vector<EFrameStep> Steps;
	// One class serves all three actors: each tick reads the step to record from the actor's own
	// SpawnValue. The lambda holds Steps by reference, so the world must not tick once the test
	// body has returned.
	UClass* StepActorClass = FContentClassBuilder(TEXT("/Game/Tests/BP_FrameStep"), ARecordingActor::StaticClass())
		.Override(TEXT("ReceiveTick"), [&Steps](ARecordingActor* Self, float) { Steps.push_back(static_cast<EFrameStep>(Self->SpawnValue)); })
		.Build();
	ASSERT_NE(StepActorClass, nullptr);
	// Spawned against the order of their groups, so only the groups can put them in order.
	const std::pair<EFrameStep, ETickingGroup> Actors[] = {{EFrameStep::PostUpdateWorkTick, TG_PostUpdateWork},
		{EFrameStep::PostPhysicsTick, TG_PostPhysics}, {EFrameStep::PrePhysicsTick, TG_PrePhysics}};
	for (const auto& [Step, Group] : Actors)
	{
		ARecordingActor* Actor = World->SpawnActor<ARecordingActor>(StepActorClass);
		ASSERT_NE(Actor, nullptr);
		Actor->SpawnValue = static_cast<int32>(Step);
		Actor->PrimaryActorTick.TickGroup = Group;
	}
	FTimerHandle Timer;
	// A looping 0.2 second timer runs once in each 0.25 second frame here: it is due at 0.2 in the
	// first and at 0.4 in the second, which ends at 0.5.
	World->GetTimerManager().SetTimer(Timer, [&Steps] { Steps.push_back(EFrameStep::Timer); }, 0.2f, true);
	const FTSTicker::FDelegateHandle Ticker = FTSTicker::GetCoreTicker().AddTicker(TEXT("FrameStep"), 0.f, [&Steps](float)
		{
			Steps.push_back(EFrameStep::CoreTicker);
			// Returning true keeps the ticker registered for the next frame. The zero delay lets
			// it run every time the core ticker is ticked.
			return true;
		});
	// This world has none of the recording actors or timers, so a step recorded during its tick
	// could only come from the core ticker. That is why its row expects an empty list.
	UWorld* OtherWorld = UWorld::CreateWorld(EWorldType::Game, TEXT("OtherWorld"));

	struct FRow
	{
		const char* What;
		std::function<void()> Run;
		std::vector<EFrameStep> Expected;
	};
	const std::vector<EFrameStep> EngineFrame = {EFrameStep::CoreTicker, EFrameStep::PrePhysicsTick, EFrameStep::PostPhysicsTick, EFrameStep::Timer,
		EFrameStep::PostUpdateWorkTick};
	const FRow Rows[] = {
		{"an engine frame", [this] { EngineLoop.Tick(0.25f); }, EngineFrame},
		{"another world's tick leaves the core ticker alone", [OtherWorld] { OtherWorld->Tick(LEVELTICK_All, 0.25f); }, {}},
		{"the next engine frame", [this] { EngineLoop.Tick(0.25f); }, EngineFrame},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.What);
		// Each row must see only its own steps, or the second engine frame would be compared with
		// the first one's steps in front.
		Steps.clear();
		Row.Run();
		EXPECT_EQ(Steps, Row.Expected);
	}
	// The core ticker is shared by the whole process and outlives this test, while its lambda
	// refers to the local Steps.
	FTSTicker::RemoveTicker(Ticker);
}
