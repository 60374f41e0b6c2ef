/*
 * Default subsystem hooks: creation is allowed, and setup and teardown do nothing.
 */
#include "Subsystems/Subsystem.h"

bool USubsystem::ShouldCreateSubsystem(UObject* /*Outer*/) const
{
	return true;
}

void USubsystem::Initialize(FSubsystemCollectionBase& /*Collection*/)
{
}

void USubsystem::Deinitialize()
{
}
