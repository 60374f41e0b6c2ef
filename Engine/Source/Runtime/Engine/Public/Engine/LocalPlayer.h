#pragma once

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "LocalPlayer.generated.h"

class UGameInstance;

/** A player on this machine, owned by the game instance, with subsystems of its own. */
UCLASS(transient)
class ENGINE_API ULocalPlayer : public UPlayer
{
	GENERATED_BODY()

public:
	/** Creates the player's subsystems. */
	virtual void PlayerAdded(int32 InControllerId);
	/** Deinitializes the player's subsystems and lets go of its controller. */
	virtual void PlayerRemoved();

	UGameInstance* GetGameInstance() const;
	int32 GetControllerId() const { return ControllerId; }

	template<class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
	}
	template<class TSubsystemClass>
	static TSubsystemClass* GetSubsystem(const ULocalPlayer* LocalPlayer)
	{
		return LocalPlayer ? LocalPlayer->GetSubsystem<TSubsystemClass>() : nullptr;
	}

private:
	int32 ControllerId = INDEX_NONE;
	FSubsystemCollection<ULocalPlayerSubsystem> SubsystemCollection;
};
