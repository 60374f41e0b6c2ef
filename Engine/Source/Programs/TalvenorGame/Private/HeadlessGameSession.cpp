/*
 * Boots the engine, then turns a timed script into per-frame input and ticks the engine at a fixed
 * step until the script has settled. In each frame the due events are taken, the observer is told,
 * the events are injected, the held axes are repeated and the engine ticks last, so input acts in
 * the frame it belongs to. A restart event shuts the engine down and boots it again in the middle
 * of that loop, while the script position and the frame count run on. The running flag ties start,
 * play and exit together.
 */
#include "HeadlessGameSession.h"

#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/MapPackage.h"
#include "Engine/World.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/PlayerController.h"
#include "GameMapsSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/Paths.h"
#include "SlateInputDelivery.h"

namespace
{
	// Looked up afresh for each use, because a restart replaces the game instance and its
	// controller. Null when any link of the chain is absent.
	UEnhancedPlayerInput* GetFirstPlayerInput()
	{
		const UGameEngine* GameEngine = Cast<UGameEngine>(GEngine);
		UWorld* World = GameEngine && GameEngine->GameInstance ? GameEngine->GameInstance->GetWorld() : nullptr;
		APlayerController* Controller = UGameplayStatics::GetPlayerController(World, 0);
		return Controller ? Cast<UEnhancedPlayerInput>(Controller->PlayerInput) : nullptr;
	}

	// Rounds to the nearest frame: 0.5 s becomes frame 30 and 0.02 s (1.2 frames) becomes frame 1.
	int32 FrameOf(double Time)
	{
		return FMath::RoundToInt(Time / FHeadlessGameSession::FrameSeconds);
	}

	/**
	 * A device's state as the script leaves it: pressed keys stay down, moved axes keep their value every frame. Each
	 * event goes to the interface first; the player's input gets what the interface did not take.
	 */
	class FInputReplay
	{
	public:
		explicit FInputReplay(const FInputScript& InScript) : Script(InScript) {}

		// NextEvent only moves forward, so each event is handed out once. The loop stops at the
		// first event that is not yet due, which relies on the script being in time order.
		void TakeDueEvents(int32 Frame, TArray<FInputScriptEvent>& OutDue)
		{
			OutDue.Reset();
			for (; NextEvent < Script.Events.Num() && FrameOf(Script.Events[NextEvent].Time) <= Frame; ++NextEvent)
			{
				OutDue.Add(Script.Events[NextEvent]);
			}
		}

		void Inject(const FInputScriptEvent& Event, UEnhancedPlayerInput* Input)
		{
			if (Event.Key.IsAxis1D())
			{
				// Only stored here and sent by InjectHeldAxes; of two values for one axis in the
				// same frame, the later wins.
				HeldAxes.Add(Event.Key, Event.Value);
			}
			else if (Event.Value > 0.f)
			{
				Press(Event.Key, Input);
			}
			else
			{
				Release(Event.Key, Input);
			}
		}

		void InjectHeldAxes(UEnhancedPlayerInput* Input)
		{
			for (auto It = HeldAxes.CreateIterator(); It; ++It)
			{
				if (!Interface.MoveAxis(It->Key, It->Value) && Input)
				{
					Input->InputKey(FInputKeyParams(It->Key, IE_Axis, FVector(It->Value, 0.0, 0.0)));
				}
				// An axis back at rest has been told so once.
				if (It->Value == 0.f)
				{
					It.RemoveCurrent();
				}
			}
		}

		/** A game that starts again starts with the devices at rest. */
		void ReleaseAll()
		{
			HeldAxes.Reset();
			KeysTakenByInterface.Reset();
			Interface = FSlateInputDelivery();
		}

	private:
		void Press(const FKey& Key, UEnhancedPlayerInput* Input)
		{
			if (Interface.Press(Key))
			{
				KeysTakenByInterface.Add(Key);
			}
			else if (Input)
			{
				Input->InputKey(FInputKeyParams(Key, IE_Pressed, FVector(1.0, 0.0, 0.0)));
			}
		}

		/** A key the interface took on its press keeps its release from the player too. */
		void Release(const FKey& Key, UEnhancedPlayerInput* Input)
		{
			// Removed before the test below, so the entry is cleared even when the interface
			// handles the release; a stale one would swallow a later release.
			const bool bTakenOnPress = KeysTakenByInterface.Remove(Key) > 0;
			if (!Interface.Release(Key) && !bTakenOnPress && Input)
			{
				Input->InputKey(FInputKeyParams(Key, IE_Released, FVector(0.0, 0.0, 0.0)));
			}
		}

		// Held by reference, so the script must outlive the replay.
		const FInputScript& Script;
		int32 NextEvent = 0;
		TMap<FKey, float> HeldAxes;
		FSlateInputDelivery Interface;
		TSet<FKey> KeysTakenByInterface;
	};
}

FHeadlessGameSession::~FHeadlessGameSession()
{
	Exit();
}

bool FHeadlessGameSession::Start(const TCHAR* CommandLine, FString& OutError)
{
	// Set before booting, so that the Exit on the failure path really shuts down a half-started
	// engine.
	bRunning = true;
	StartCommandLine = CommandLine;
	// The order matters: the map is saved after PreInit and before Init. The first failing step
	// stops the rest.
	if (EngineLoop.PreInit(CommandLine) != 0 || !SaveDefaultMap(OutError) || EngineLoop.Init() != 0)
	{
		if (OutError.IsEmpty())
		{
			OutError = TEXT("the game did not start (see the configuration in Config/)");
		}
		Exit();
		return false;
	}
	return true;
}

bool FHeadlessGameSession::SaveDefaultMap(FString& OutError)
{
	// Set on every start, even when the map is already saved, because Exit clears it.
	UE::MapPackage::SetMapsContentDir(FPaths::ProjectSavedDir() + TEXT("Content/"));
	if (bDefaultMapSaved)
	{
		return true;
	}
	const FString MapPath = UGameMapsSettings::GetGameDefaultMap();
	UWorld* Edited = LoadObject<UWorld>(nullptr, *MapPath);
	bDefaultMapSaved = Edited && UE::MapPackage::SaveMap(Edited, UE::MapPackage::GetMapFilename(MapPath));
	if (Edited)
	{
		Edited->CleanupWorld();
	}
	if (!bDefaultMapSaved)
	{
		OutError = FString::Printf(TEXT("the map '%s' could not be saved to %s"), *MapPath, *UE::MapPackage::GetMapFilename(MapPath));
	}
	return bDefaultMapSaved;
}

bool FHeadlessGameSession::Play(const FInputScript& Script, FOnFrame OnFrame, FString& OutError)
{
	if (!bRunning)
	{
		OutError = TEXT("the game is not running");
		return false;
	}
	// With the last event at 2 s this is 120 + 60 = 180; an empty script still plays the settle
	// frames.
	const int32 LastFrame = (Script.Events.IsEmpty() ? 0 : FrameOf(Script.Events.Last().Time)) + SettleFrames;
	FInputReplay Replay(Script);
	TArray<FInputScriptEvent> Due;
	for (int32 Frame = 0; Frame <= LastFrame; ++Frame)
	{
		Replay.TakeDueEvents(Frame, Due);
		OnFrame(Frame * double(FrameSeconds), Due);
		for (const FInputScriptEvent& Event : Due)
		{
			if (Event.Type == EInputScriptEventType::Restart)
			{
				// Start assigns StartCommandLine from the pointer it receives, so it is given a
				// copy and not the member's own buffer.
				const FString CommandLine = StartCommandLine;
				Exit();
				Replay.ReleaseAll();
				if (!Start(*CommandLine, OutError))
				{
					return false;
				}
			}
			else
			{
				Replay.Inject(Event, GetFirstPlayerInput());
			}
		}
		Replay.InjectHeldAxes(GetFirstPlayerInput());
		EngineLoop.Tick(FrameSeconds);
	}
	return true;
}

void FHeadlessGameSession::Exit()
{
	// Makes a second call, such as the destructor's after an explicit exit, do nothing.
	if (bRunning)
	{
		bRunning = false;
		EngineLoop.Exit();
		UE::MapPackage::SetMapsContentDir(FString());
	}
}
