/*
 * Keeps one process-wide copy of the command line.
 */
#include "Misc/CommandLine.h"

#include "Containers/UnrealString.h"

namespace
{
	FString& CommandLineStorage()
	{
		static FString CommandLine;
		return CommandLine;
	}
}

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	CommandLineStorage() = NewCommandLine ? FString(NewCommandLine) : FString();
	return true;
}

// The pointer refers to the stored string, so do not keep it across a later Set.
const TCHAR* FCommandLine::Get()
{
	return *CommandLineStorage();
}
