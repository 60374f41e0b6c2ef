#include "HeadlessGameSession.h"

#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"

namespace
{
	UEnhancedPlayerInput* GetFirstPlayerInput()
	{
		const UGameEngine* GameEngine = Cast<UGameEngine>(GEngine);
		UWorld* World = GameEngine && GameEngine->GameInstance ? GameEngine->GameInstance->GetWorld() : nullptr;
		APlayerController* Controller = UGameplayStatics::GetPlayerController(World, 0);
		return Controller ? Cast<UEnhancedPlayerInput>(Controller->PlayerInput) : nullptr;
	}

	int32 FrameOf(double Time)
	{
		return FMath::RoundToInt(Time / FHeadlessGameSession::FrameSeconds);
	}

	/** A device's state as the script leaves it: pressed keys stay down, moved axes keep their value every frame. */
	class FInputReplay
	{
	public:
		explicit FInputReplay(const FInputScript& InScript) : Script(InScript) {}

		void InjectFrame(int32 Frame, UEnhancedPlayerInput* Input, TArray<FInputScriptEvent>& OutInjected)
		{
			OutInjected.Reset();
			for (; NextEvent < Script.Events.Num() && FrameOf(Script.Events[NextEvent].Time) <= Frame; ++NextEvent)
			{
				const FInputScriptEvent& Event = Script.Events[NextEvent];
				OutInjected.Add(Event);
				if (Event.Key.IsAxis1D())
				{
					HeldAxes.Add(Event.Key, Event.Value);
				}
				else if (Input)
				{
					Input->InputKey(FInputKeyParams(Event.Key, Event.Value > 0.f ? IE_Pressed : IE_Released, FVector(Event.Value, 0.0, 0.0)));
				}
			}
			for (auto It = HeldAxes.CreateIterator(); It; ++It)
			{
				if (Input)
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

	private:
		const FInputScript& Script;
		int32 NextEvent = 0;
		TMap<FKey, float> HeldAxes;
	};
}

FHeadlessGameSession::~FHeadlessGameSession()
{
	Exit();
}

bool FHeadlessGameSession::Start(const TCHAR* CommandLine, FString& OutError)
{
	bRunning = true;
	if (EngineLoop.PreInit(CommandLine) != 0 || EngineLoop.Init() != 0)
	{
		OutError = TEXT("the game did not start (see the configuration in Config/)");
		Exit();
		return false;
	}
	return true;
}

void FHeadlessGameSession::Play(const FInputScript& Script, FOnFrame OnFrame)
{
	if (!bRunning)
	{
		return;
	}
	const int32 LastFrame = (Script.Events.IsEmpty() ? 0 : FrameOf(Script.Events.Last().Time)) + SettleFrames;
	FInputReplay Replay(Script);
	TArray<FInputScriptEvent> Injected;
	for (int32 Frame = 0; Frame <= LastFrame; ++Frame)
	{
		Replay.InjectFrame(Frame, GetFirstPlayerInput(), Injected);
		OnFrame(Frame * double(FrameSeconds), Injected);
		EngineLoop.Tick(FrameSeconds);
	}
}

void FHeadlessGameSession::Exit()
{
	if (bRunning)
	{
		bRunning = false;
		EngineLoop.Exit();
	}
}
