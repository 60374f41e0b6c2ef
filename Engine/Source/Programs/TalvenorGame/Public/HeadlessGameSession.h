#pragma once

#include "CoreMinimal.h"
#include "InputScript.h"
#include "LaunchEngineLoop.h"

/**
 * The headless game: boots the engine from a project's Config/, replays an input script into the first player's
 * input at a fixed frame rate, and shuts down. It performs no gameplay of its own. As the editor would have, its first
 * start saves the content's default map to a file under the saved directory, which every start then loads.
 */
class FHeadlessGameSession
{
public:
	static constexpr float FrameSeconds = 1.f / 60.f;
	/** Frames played after the script's last event, so that what it started can finish. */
	static constexpr int32 SettleFrames = 60;

	/** Told before each frame of the game time it starts at and of the script's events it is about to play. */
	using FOnFrame = TFunctionRef<void(double GameSeconds, const TArray<FInputScriptEvent>& Due)>;

	FHeadlessGameSession() = default;
	FHeadlessGameSession(const FHeadlessGameSession&) = delete;
	FHeadlessGameSession& operator=(const FHeadlessGameSession&) = delete;
	~FHeadlessGameSession();

	/** The launcher's command line ("-Project=<dir> [-SavedDir=<dir>]"); false with the reason when the game does not start. */
	bool Start(const TCHAR* CommandLine, FString& OutError);
	/** A restart of the script starts the game again with the same command line; false with the reason when it does not. */
	bool Play(const FInputScript& Script, FOnFrame OnFrame, FString& OutError);
	/** Ends the game; safe to call twice. */
	void Exit();

private:
	bool SaveDefaultMap(FString& OutError);

	FEngineLoop EngineLoop;
	FString StartCommandLine;
	bool bRunning = false;
	bool bDefaultMapSaved = false;
};
