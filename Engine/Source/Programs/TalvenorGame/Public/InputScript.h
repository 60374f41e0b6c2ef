#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

/** What a line of the script asks for. */
enum class EInputScriptEventType : uint8
{
	/** A device's state changes. */
	Input,
	/** The game exits and starts again from its configuration, as a player quitting and launching it would. */
	Restart,
};

/** One change of a device's state (a key pressed (1) or released (0), or an axis moved to a value it then holds), or a restart. */
struct FInputScriptEvent
{
	/** Seconds of game time from the first frame. */
	double Time = 0.0;
	EInputScriptEventType Type = EInputScriptEventType::Input;
	FKey Key;
	float Value = 0.f;
	/** Where it was written, for people reading the replay. */
	int32 Line = 0;
};

/**
 * A player's input as a plain data file: one event per line, "<seconds> <device> <key or axis> <value>", with blank
 * lines and '#' comments ignored. Devices are keyboard, mouse and gamepad; keys and axes are the engine's key names.
 * "<seconds> game Restart" restarts the game.
 */
struct FInputScript
{
	/** In time order. */
	TArray<FInputScriptEvent> Events;

	/** False with "<file>:<line>: error: <why>" for the first malformed line; OutScript is then left empty. */
	static bool Parse(const FString& Text, const FString& FileName, FInputScript& OutScript, FString& OutError);
	static bool LoadFile(const FString& FileName, FInputScript& OutScript, FString& OutError);
};
