#pragma once

#include "CoreMinimal.h"

/**
 * Boots and runs the engine without a window: the headless game and the tests that start the whole game use it.
 *
 *   FEngineLoop EngineLoop;
 *   EngineLoop.PreInit(TEXT("-Project=/path/Talvenor.uproject"));
 *   EngineLoop.Init();
 *   EngineLoop.Tick(1.f / 30.f);   // as many frames as wanted
 *   EngineLoop.Exit();
 */
class LAUNCH_API FEngineLoop
{
public:
	/** Sets the command line, reads the project's config and the player's scalability levels, loads every registered module and the config's gameplay tags. */
	int32 PreInit(const TCHAR* CmdLine);
	/** Creates GEngine and starts the game in the default map; non-zero when the map could not be loaded. */
	int32 Init();
	/** One frame of DeltaSeconds: the core ticker, then the engine and its world. */
	void Tick(float DeltaSeconds);
	/** Ends play, shuts the game instance down, unloads the modules and destroys every object. */
	void Exit();
};
