/*
 * Adds nothing to the engine's initial asset loading yet.
 */
#include "Framework/ExtendedAssetManager.h"

void UExtendedAssetManager::StartInitialLoading()
{
	Super::StartInitialLoading();
}
