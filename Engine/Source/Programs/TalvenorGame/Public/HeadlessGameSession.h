#pragma once

#include "CoreMinimal.h"
#include "InputScript.h"
#include "LaunchEngineLoop.h"

/**
 * The headless game: boots the engine from a project's Config/, replays an input script into the first player's
 * input at a fixed frame rate, and shuts down. It performs no gameplay of its own.
 */
class FHeadlessGameSession
{
public:
	static constexpr float FrameSeconds = 1.f / 60.f;
	/** Frames played after the script's last event, so that what it started can finish. */
	static constexpr int32 SettleFrames = 60;

	/** Told before each frame of the game time it starts at and of the script's events it injected. */
	using FOnFrame = TFunctionRef<void(double GameSeconds, const TArray<FInputScriptEvent>& Injected)>;

	FHeadlessGameSession() = default;
	FHeadlessGameSession(const FHeadlessGameSession&) = delete;
	FHeadlessGameSession& operator=(const FHeadlessGameSession&) = delete;
	~FHeadlessGameSession();

	/** The launcher's command line ("-Project=<dir>"); false with the reason when the game does not start. */
	bool Start(const TCHAR* CommandLine, FString& OutError);
	void Play(const FInputScript& Script, FOnFrame OnFrame);
	/** Ends the game; safe to call twice. */
	void Exit();

private:
	FEngineLoop EngineLoop;
	bool bRunning = false;
};
