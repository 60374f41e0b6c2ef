/*
 * Construction adds nothing to what the base class sets up.
 */
#include "GameFramework/Info.h"

AInfo::AInfo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
