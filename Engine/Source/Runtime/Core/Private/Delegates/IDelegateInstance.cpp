/*
 * Issues delegate IDs counting up from 1, shared process-wide.
 */
#include "Delegates/IDelegateInstance.h"

uint64 FDelegateHandle::GenerateNewID()
{
	static uint64 NextID = 0;
	return ++NextID;
}
