/*
 * Keeps one shared list of entries that Add appends to and Take empties.
 */
#include "UMGTestLog.h"

static TArray<FString>& Entries()
{
	static TArray<FString> Log;
	return Log;
}

void UMGTestLog::Add(const FString& Entry)
{
	Entries().Add(Entry);
}

TArray<FString> UMGTestLog::Take()
{
	TArray<FString> Taken = MoveTemp(Entries());
	Entries().Reset();
	return Taken;
}
