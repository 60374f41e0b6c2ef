#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

/** One change of a device's state: a key pressed (1) or released (0), or an axis moved to a value it then holds. */
struct FInputScriptEvent
{
	/** Seconds of game time from the first frame. */
	double Time = 0.0;
	FKey Key;
	float Value = 0.f;
	/** Where it was written, for people reading the replay. */
	int32 Line = 0;
};

/**
 * A player's input as a plain data file: one event per line, "<seconds> <device> <key or axis> <value>", with blank
 * lines and '#' comments ignored. Devices are keyboard, mouse and gamepad; keys and axes are the engine's key names.
 */
struct FInputScript
{
	/** In time order. */
	TArray<FInputScriptEvent> Events;

	/** False with "<file>:<line>: error: <why>" for the first malformed line; OutScript is then left empty. */
	static bool Parse(const FString& Text, const FString& FileName, FInputScript& OutScript, FString& OutError);
	static bool LoadFile(const FString& FileName, FInputScript& OutScript, FString& OutError);
};
