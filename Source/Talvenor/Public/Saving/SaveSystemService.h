#pragma once

#include "CoreMinimal.h"
#include "ServiceBase.h"
#include "SaveSystemService.generated.h"

class USaveGameMain;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FAsyncSaveStarted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FAsyncSaveCompleted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FSaveLoaded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSaveCalled);

/**
 * The game-wide save service: holds the save in use and the slots already read. The content's subclass writes and
 * reads the slots and broadcasts the notifications; saved-actor components read the current save.
 */
UCLASS(Blueprintable)
class TALVENOR_API USaveSystemService : public UServiceBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Save")
	FName CurrentSaveSlotName = NAME_None;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Save")
	TObjectPtr<USaveGameMain> CurrentSave;

	/** Save objects already read, by slot name. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Save")
	TMap<FName, USaveGameMain*> CachedSaveSlots;

	UPROPERTY(EditDefaultsOnly, BlueprintAssignable, BlueprintCallable, Category = "Save")
	FAsyncSaveStarted AsyncSaveStarted;

	UPROPERTY(EditDefaultsOnly, BlueprintAssignable, BlueprintCallable, Category = "Save")
	FAsyncSaveCompleted AsyncSaveCompleted;

	UPROPERTY(EditDefaultsOnly, BlueprintAssignable, BlueprintCallable, Category = "Save")
	FSaveLoaded SaveLoaded;

	UPROPERTY(EditDefaultsOnly, BlueprintAssignable, BlueprintCallable, Category = "Save")
	FOnSaveCalled OnSaveCalled;
};

/** The save service of the context's game instance, created on first use; null without one or of another class. */
TALVENOR_API USaveSystemService* GetSaveSystemService(const UObject* WorldContextObject);
