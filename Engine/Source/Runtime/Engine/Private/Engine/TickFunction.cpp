/*
 * Tracks whether a tick function is registered and enabled, and counts registration changes in one
 * global serial. A world compares that serial with the one it last gathered at to learn that its
 * tick list is stale.
 */
#include "Engine/EngineBaseTypes.h"

namespace
{
	uint32 GTickRegistrationSerial = 0;
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	bTickEnabled = bInEnabled;
	bEnableStateSet = true;
}

bool FTickFunction::IsTickFunctionEnabled() const
{
	return bEnableStateSet ? bTickEnabled : bStartWithTickEnabled;
}

void FTickFunction::RegisterTickFunction()
{
	if (!bCanEverTick || bRegistered)
	{
		return;
	}
	// An enable state set before registration is kept.
	if (!bEnableStateSet)
	{
		SetTickFunctionEnable(bStartWithTickEnabled);
	}
	bRegistered = true;
	++GTickRegistrationSerial;
}

void FTickFunction::UnRegisterTickFunction()
{
	if (bRegistered)
	{
		bRegistered = false;
		++GTickRegistrationSerial;
	}
}

uint32 FTickFunction::GetRegistrationSerial()
{
	return GTickRegistrationSerial;
}
