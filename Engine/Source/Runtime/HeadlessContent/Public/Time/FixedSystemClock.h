#pragma once

#include "CoreMinimal.h"
#include "Misc/DateTime.h"

/** A wall clock standing still at one local time (UTC reads the same) while it lives: what FDateTime::Now gives in tests. */
class HEADLESSCONTENT_API FFixedSystemClock final : public UE::Core::ISystemClock
{
public:
	explicit FFixedSystemClock(const FDateTime& InLocalNow);
	~FFixedSystemClock() override;
	FFixedSystemClock(const FFixedSystemClock&) = delete;
	FFixedSystemClock& operator=(const FFixedSystemClock&) = delete;

	FDateTime LocalNow() const override { return Now; }
	FDateTime UtcNow() const override { return Now; }

private:
	FDateTime Now;
};
