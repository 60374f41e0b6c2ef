/*
 * Installs itself as the system clock for as long as it lives.
 */
#include "Time/FixedSystemClock.h"

FFixedSystemClock::FFixedSystemClock(const FDateTime& InLocalNow)
	: Now(InLocalNow)
{
	UE::Core::SetSystemClock(this);
}

FFixedSystemClock::~FFixedSystemClock()
{
	UE::Core::SetSystemClock(nullptr);
}
