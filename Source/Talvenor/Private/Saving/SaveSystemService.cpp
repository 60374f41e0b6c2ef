/*
 * Finds the save service through the services subsystem; null if the cast fails.
 */
#include "Saving/SaveSystemService.h"

#include "ServicesSubsystem.h"

USaveSystemService* GetSaveSystemService(const UObject* WorldContextObject)
{
	return Cast<USaveSystemService>(UServicesSubsystem::K2_GetService(WorldContextObject, USaveSystemService::StaticClass()));
}
