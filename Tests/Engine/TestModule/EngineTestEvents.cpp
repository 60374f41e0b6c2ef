/*
 * Keeps one list for the whole process; Take moves it out, leaving it empty.
 */
#include "EngineTestEvents.h"

namespace
{
	TArray<FString>& GetEvents()
	{
		static TArray<FString> Events;
		return Events;
	}
}

void EngineTestEvents::Record(const FString& Event)
{
	GetEvents().Add(Event);
}

TArray<FString> EngineTestEvents::Take()
{
	return MoveTemp(GetEvents());
}
