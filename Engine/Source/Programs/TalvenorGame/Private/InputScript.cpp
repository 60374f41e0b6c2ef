/*
 * Reads an input script, a text with one timed event per line, into a list the replay can walk
 * from front to back. Each line loses its comment, is split at white space and is checked field by
 * field; the first problem found ends the parse with the file name and line number in the error. A
 * failed parse or load leaves the script empty, so callers never see half of one. Times may repeat
 * but not go back.
 */
#include "InputScript.h"

#include "Misc/FileHelper.h"
#include "Misc/LexString.h"

namespace
{
	bool IsOnDevice(const FKey& Key, const FString& Device)
	{
		if (Device == TEXT("gamepad"))
		{
			return Key.IsGamepadKey();
		}
		if (Device == TEXT("mouse"))
		{
			return Key.IsMouseButton();
		}
		// The keyboard has no test of its own: it gets every key that is neither a gamepad key nor
		// a mouse button.
		return !Key.IsGamepadKey() && !Key.IsMouseButton();
	}

	FString ParseTime(const FString& Field, double& OutTime)
	{
		// The finite test also turns away NaN, which would pass the comparison with zero.
		if (!LexTryParseString(OutTime, *Field) || !FMath::IsFinite(OutTime) || OutTime < 0.0)
		{
			return FString::Printf(TEXT("'%s' is not a time in seconds"), *Field);
		}
		return FString();
	}

	/** "<seconds> game <directive>": what the game itself is asked to do. */
	FString ParseDirective(const TArray<FString>& Fields, FInputScriptEvent& OutEvent)
	{
		if (Fields.Num() != 3)
		{
			return FString::Printf(TEXT("expected \"<seconds> game <directive>\", found %d fields"), Fields.Num());
		}
		if (Fields[2] != TEXT("Restart"))
		{
			return FString::Printf(TEXT("unknown game directive '%s' (Restart)"), *Fields[2]);
		}
		OutEvent.Type = EInputScriptEventType::Restart;
		return ParseTime(Fields[0], OutEvent.Time);
	}

	/** Empty when the line is a well-formed event; the reason otherwise. */
	FString ParseEvent(const TArray<FString>& Fields, FInputScriptEvent& OutEvent)
	{
		// Directives are recognised first, since they have three fields and would fail the count
		// of four below.
		if (Fields.Num() >= 2 && Fields[1] == TEXT("game"))
		{
			return ParseDirective(Fields, OutEvent);
		}
		if (Fields.Num() != 4)
		{
			return FString::Printf(TEXT("expected \"<seconds> <device> <key or axis> <value>\", found %d fields"), Fields.Num());
		}
		if (FString Problem = ParseTime(Fields[0], OutEvent.Time); !Problem.IsEmpty())
		{
			return Problem;
		}
		const FString& Device = Fields[1];
		if (Device != TEXT("keyboard") && Device != TEXT("mouse") && Device != TEXT("gamepad"))
		{
			return FString::Printf(TEXT("unknown device '%s' (keyboard, mouse or gamepad)"), *Device);
		}
		OutEvent.Key = FKey(*Fields[2]);
		if (!OutEvent.Key.IsValid())
		{
			return FString::Printf(TEXT("unknown key '%s'"), *Fields[2]);
		}
		if (!IsOnDevice(OutEvent.Key, Device))
		{
			return FString::Printf(TEXT("'%s' is not a %s key"), *Fields[2], *Device);
		}
		// An event carries a single float, which cannot hold both parts of a 2D axis.
		if (OutEvent.Key.IsAxis2D())
		{
			return FString::Printf(TEXT("'%s' is a 2D axis: give each of its axes on a line of its own"), *Fields[2]);
		}
		if (!LexTryParseString(OutEvent.Value, *Fields[3]) || !FMath::IsFinite(OutEvent.Value))
		{
			return FString::Printf(TEXT("'%s' is not a number"), *Fields[3]);
		}
		// An axis may take any finite value, but a key with 0.5 is refused because the replay
		// knows only down and up.
		if (!OutEvent.Key.IsAxis1D() && OutEvent.Value != 0.f && OutEvent.Value != 1.f)
		{
			return FString::Printf(TEXT("'%s' is a key: its value is 1 (press) or 0 (release)"), *Fields[2]);
		}
		return FString();
	}

	FString StripComment(const FString& Line)
	{
		// A line that starts with '#' becomes empty and is then skipped by the parser.
		int32 Hash = INDEX_NONE;
		return Line.FindChar(TEXT('#'), Hash) ? Line.Left(Hash) : Line;
	}
}

bool FInputScript::Parse(const FString& Text, const FString& FileName, FInputScript& OutScript, FString& OutError)
{
	OutScript.Events.Reset();
	TArray<FString> Lines;
	// Empty lines are kept so that Index + 1 is the line number in the file.
	Text.ParseIntoArrayLines(Lines, /*bCullEmpty*/ false);
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		TArray<FString> Fields;
		if (StripComment(Lines[Index]).ParseIntoArrayWS(Fields) == 0)
		{
			continue;
		}
		FInputScriptEvent Event;
		Event.Line = Index + 1;
		FString Problem = ParseEvent(Fields, Event);
		// An event at 0.9 after one at 1.0 is an error, while two at 1.0 are kept in file order.
		// The replay depends on this order, as it stops at the first event not yet due.
		if (Problem.IsEmpty() && !OutScript.Events.IsEmpty() && Event.Time < OutScript.Events.Last().Time)
		{
			Problem = FString::Printf(TEXT("%s comes before the previous event (%s s): events are in time order"), *Fields[0], *LexToString(OutScript.Events.Last().Time));
		}
		if (!Problem.IsEmpty())
		{
			OutError = FString::Printf(TEXT("%s:%d: error: %s"), *FileName, Event.Line, *Problem);
			OutScript.Events.Reset();
			return false;
		}
		OutScript.Events.Add(Event);
	}
	return true;
}

bool FInputScript::LoadFile(const FString& FileName, FInputScript& OutScript, FString& OutError)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *FileName))
	{
		OutScript.Events.Reset();
		OutError = FString::Printf(TEXT("%s: error: cannot read the input script"), *FileName);
		return false;
	}
	return Parse(Text, FileName, OutScript, OutError);
}
