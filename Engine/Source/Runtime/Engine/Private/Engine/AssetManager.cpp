/*
 * Marks the initial scan as complete as soon as loading is started.
 */
#include "Engine/AssetManager.h"

void UAssetManager::StartInitialLoading()
{
	bHasCompletedInitialScan = true;
}
