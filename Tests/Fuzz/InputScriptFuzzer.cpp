// Parses arbitrary text as the headless game's input script: it gives events in time order, or an error that names
// the file and line and an empty script.
#include "FuzzInput.h"
#include "InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	const FString FileName(TEXT("Fuzz.input"));
	FInputScript Script;
	FString Error;
	if (!FInputScript::Parse(UE::Fuzz::ToText(Data, Size), FileName, Script, Error))
	{
		UE::Fuzz::Check(Script.Events.IsEmpty());
		UE::Fuzz::Check(Error.StartsWith(FileName + TEXT(":")) && Error.Contains(TEXT(": error: ")));
		return 0;
	}
	for (int32 Index = 0; Index < Script.Events.Num(); ++Index)
	{
		const FInputScriptEvent& Event = Script.Events[Index];
		UE::Fuzz::Check(FMath::IsFinite(Event.Time) && FMath::IsFinite(Event.Value) && Event.Key.IsValid() && Event.Line > 0);
		UE::Fuzz::Check(Index == 0 || Script.Events[Index - 1].Time <= Event.Time);
	}
	return 0;
}
