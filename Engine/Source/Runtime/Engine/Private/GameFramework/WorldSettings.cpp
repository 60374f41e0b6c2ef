#include "GameFramework/WorldSettings.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"

namespace
{
	constexpr float DefaultGravityZ = -980.f;
	/** Half the extent of the world the engine supports, less one unit. */
	constexpr float HalfWorldMax1 = 1048575.f;
}

AWorldSettings::AWorldSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, KillZ(-HalfWorldMax1)
	, KillZDamageType(UDamageType::StaticClass())
{
}

float AWorldSettings::GetGravityZ() const
{
	return bGlobalGravitySet ? GlobalGravityZ : DefaultGravityZ;
}

// Actors spawned by another actor's BeginPlay are in the list by then and begin in their turn.
void AWorldSettings::NotifyBeginPlay()
{
	UWorld* World = GetWorld();
	if (!World || World->HasBegunPlay())
	{
		return;
	}
	for (int32 Index = 0; Index < World->PersistentLevel->Actors.Num(); ++Index)
	{
		if (AActor* Actor = World->PersistentLevel->Actors[Index])
		{
			Actor->DispatchBeginPlay();
		}
	}
	World->SetBegunPlay(true);
}
