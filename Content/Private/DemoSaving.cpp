// The demo's save service: it reads its slot when it is first used, before any saved actor begins play, and writes the
// current save asynchronously, announcing the save's start and completion.
#include "DemoSaving.h"

#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "DemoBindings.h"
#include "DemoStory.h"
#include "Engine/World.h"
#include "Framework/PlayerControllerBase.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/Paths.h"
#include "Saving/SaveGameMain.h"
#include "Saving/SaveSystemService.h"
#include "UObject/Package.h"

namespace
{
	const TCHAR* const SlotName = TEXT("DemoSlot");

	FString DescribeLevel(const FLevelSave& Level)
	{
		return FString::Printf(TEXT("%s/%s"), *Level.LevelName.ToString(), *Level.Checkpoint.ToString());
	}

	/**
	 * A slot that is there but cannot be read (damaged, or from a newer game) is never written over: the game plays on
	 * a new save without a slot, so whatever the file holds is kept.
	 */
	void LoadOrCreateSave(USaveSystemService* Service)
	{
		const bool bSlotExists = UGameplayStatics::DoesSaveGameExist(SlotName, 0);
		USaveGameMain* Loaded = bSlotExists ? Cast<USaveGameMain>(UGameplayStatics::LoadGameFromSlot(SlotName, 0)) : nullptr;
		// No slot gives "DemoSlot", so the first save creates it; a slot that loads also gives
		// "DemoSlot"; a slot that exists but yields no USaveGameMain gives NAME_None, which
		// WriteCurrentSave takes as a reason not to write.
		Service->CurrentSaveSlotName = !bSlotExists || Loaded ? FName(SlotName) : NAME_None;
		if (!Loaded)
		{
			Service->CurrentSave = Cast<USaveGameMain>(UGameplayStatics::CreateSaveGameObject(USaveGameMain::StaticClass()));
			return;
		}
		Service->CurrentSave = Loaded;
		Service->CachedSaveSlots.Add(Service->CurrentSaveSlotName, Loaded);
		DemoStory::Record({EDemoStoryEvent::SaveLoaded, Service->GetClass()->GetName(), DescribeLevel(Loaded->Level), double(Loaded->Coins)});
		// Broadcast last, so that listeners find the current save, its slot name and the cache
		// already filled in. A newly created save returns earlier and isn't announced as loaded.
		Service->SaveLoaded.Broadcast();
	}

	void WriteCurrentSave(USaveSystemService* Service)
	{
		// Without a save or a slot name nothing is written, and neither the start nor the
		// completion is announced.
		if (!IsValid(Service->CurrentSave) || Service->CurrentSaveSlotName.IsNone())
		{
			return;
		}
		Service->OnSaveCalled.Broadcast();
		Service->AsyncSaveStarted.Broadcast();
		// The engine serialises the save object before this call returns and writes the bytes in
		// the background, so later changes to CurrentSave don't reach this write. The callback
		// holds the service weakly because the service may be gone by the time the write ends.
		UGameplayStatics::AsyncSaveGameToSlot(Service->CurrentSave, Service->CurrentSaveSlotName.ToString(), 0,
			FAsyncSaveGameToSlotDelegate::CreateLambda([WeakService = TWeakObjectPtr<USaveSystemService>(Service)](const FString&, const int32, bool bSuccess)
			{
				// Only a slot that was written is announced as saved.
				if (bSuccess && WeakService.IsValid())
				{
					WeakService->AsyncSaveCompleted.Broadcast();
				}
			}));
	}

	// The event kind is a template argument so that one body gives two plain functions with the
	// same signature, one for each announcement. The slot name is looked up when the announcement
	// arrives, and is empty when there is no service.
	template<EDemoStoryEvent Kind>
	void RecordSaveAnnouncement(APlayerControllerBase* Controller)
	{
		const USaveSystemService* Service = GetSaveSystemService(Controller);
		DemoStory::Record({Kind, TEXT("controller"), Service ? Service->CurrentSaveSlotName.ToString() : FString()});
	}

	UClass* BuildSaveService()
	{
		return FContentClassBuilder(TEXT("/Game/Services/BP_SaveService"), USaveSystemService::StaticClass())
			.Override(TEXT("ReceiveInit"), [](USaveSystemService* Self) { LoadOrCreateSave(Self); })
			.Build();
	}

	struct FDemoSavingAssets
	{
		FDemoSavingAssets()
		{
			FContentRegistry::Get().RegisterFactory(FSoftObjectPath(TEXT("/Game/Services/BP_SaveService.BP_SaveService_C")), &BuildSaveService);
		}
	};

	const FDemoSavingAssets GDemoSavingAssets;
}

namespace DemoSaving
{
	// Does nothing without a service, a valid current save or a world. When the save has no slot,
	// the position is still updated in memory and only the write is skipped.
	void SaveCheckpoint(const UObject* WorldContextObject, FName Checkpoint)
	{
		USaveSystemService* Service = GetSaveSystemService(WorldContextObject);
		const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
		if (!Service || !IsValid(Service->CurrentSave) || !World)
		{
			return;
		}
		// Keeps just the last part of the world's package name: "/Game/Maps/Arena" would be stored
		// as "Arena". Both level fields must be set before WriteCurrentSave, which saves the
		// object as it stands.
		Service->CurrentSave->Level.LevelName = FName(*FPaths::GetBaseFilename(World->GetOutermost()->GetName()));
		Service->CurrentSave->Level.Checkpoint = Checkpoint;
		WriteCurrentSave(Service);
	}

	// Adds the functions to the class while it is being built. Their names must match those in
	// BindSaveAnnouncements, and their signatures come from the delegates they will be bound to.
	FContentClassBuilder& AddSaveAnnouncements(FContentClassBuilder& Controller)
	{
		return Controller
			.Function(TEXT("OnSaveStarted"), FAsyncSaveStarted::GetDelegateSignature(), &RecordSaveAnnouncement<EDemoStoryEvent::SaveStarted>)
			.Function(TEXT("OnSaveCompleted"), FAsyncSaveCompleted::GetDelegateSignature(), &RecordSaveAnnouncement<EDemoStoryEvent::SaveCompleted>);
	}

	void BindSaveAnnouncements(APlayerControllerBase* Controller)
	{
		if (USaveSystemService* Service = GetSaveSystemService(Controller))
		{
			BindContentFunction(Service->AsyncSaveStarted, Controller, TEXT("OnSaveStarted"));
			BindContentFunction(Service->AsyncSaveCompleted, Controller, TEXT("OnSaveCompleted"));
		}
	}
}
