#include "Engine/EngineBaseTypes.h"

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
	if (!bEnableStateSet)
	{
		SetTickFunctionEnable(bStartWithTickEnabled);
	}
	bRegistered = true;
}

void FTickFunction::UnRegisterTickFunction()
{
	bRegistered = false;
}
