/*
 * Ties an actor to the current save through an identifier. Serialization fills in Guid,
 * SaveToDestroyed adds it to the save's DestroyedActors, and BeginPlay destroys the owner if it
 * finds it there. Without a current save or a valid Guid, neither the recording nor the check does
 * anything.
 */
#include "Components/SaveActorComponent.h"

#include "GameFramework/Actor.h"
#include "Saving/SaveGameMain.h"
#include "Saving/SaveSystemService.h"
#include "Serialization/StructuredArchive.h"

namespace
{
	USaveGameMain* GetValidCurrentSave(const UObject* WorldContextObject)
	{
		const USaveSystemService* SaveService = GetSaveSystemService(WorldContextObject);
		return SaveService && IsValid(SaveService->CurrentSave) ? SaveService->CurrentSave.Get() : nullptr;
	}
}

USaveActorComponent::USaveActorComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

void USaveActorComponent::SaveToDestroyed()
{
	USaveGameMain* CurrentSave = GetValidCurrentSave(this);
	// The zero identifier is shared by every component without one: recording it would destroy them all.
	if (!CurrentSave || !Guid.IsValid())
	{
		return;
	}

	CurrentSave->DestroyedActors.Add(Guid);
}

void USaveActorComponent::Serialize(FArchive& Ar)
{
	Super::Serialize(Ar);

	// Runs after Super, so an identifier already stored in the archive has been read by now and is
	// kept.
	AssignGuid(Ar.IsPersistent());
}

void USaveActorComponent::Serialize(FStructuredArchive::FRecord Record)
{
	Super::Serialize(Record);

	AssignGuid(Record.GetUnderlyingArchive().IsPersistent());
}

void USaveActorComponent::AssignGuid(bool bPersistentArchive)
{
	// Instances start as copies of their template, so an identifier left on it would be shared by
	// them and one destroyed actor would count for all.
	if (IsTemplate())
	{
		Guid.Invalidate();
		return;
	}

	if (bPersistentArchive && !Guid.IsValid())
	{
		Guid = FGuid::NewGuid();
	}
}

void USaveActorComponent::BeginPlay()
{
	Super::BeginPlay();

	const USaveGameMain* CurrentSave = GetValidCurrentSave(this);
	if (!CurrentSave || !Guid.IsValid())
	{
		return;
	}

	if (CurrentSave->DestroyedActors.Contains(Guid))
	{
		if (AActor* Owner = GetOwner())
		{
			Owner->Destroy();
		}
	}
}

void USaveActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}
