/*
 * Counts how many recreate contexts have been destroyed, so that tests can read the total.
 */
#include "ComponentRecreateRenderStateContext.h"

namespace
{
	int32 NumRecreations = 0;
}

FGlobalComponentRecreateRenderStateContext::~FGlobalComponentRecreateRenderStateContext()
{
	++NumRecreations;
}

int32 FGlobalComponentRecreateRenderStateContext::GetNumRecreationsForTesting()
{
	return NumRecreations;
}
