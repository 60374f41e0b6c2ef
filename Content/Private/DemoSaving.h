#pragma once

#include "CoreMinimal.h"

class APlayerControllerBase;
class FContentClassBuilder;
class UObject;

/** The demo's save service: one slot, read when the service is first used and written asynchronously at checkpoints. */
namespace DemoSaving
{
	/** Puts where the player is into the current save and writes it to the slot; the service announces the save. */
	void SaveCheckpoint(const UObject* WorldContextObject, FName Checkpoint);
	/** The controller's functions that tell of the saves the service announces... */
	FContentClassBuilder& AddSaveAnnouncements(FContentClassBuilder& Controller);
	/** ...bound at its begin-play. */
	void BindSaveAnnouncements(APlayerControllerBase* Controller);
}
