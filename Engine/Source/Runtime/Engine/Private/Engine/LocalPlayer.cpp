/*
 * Ties a local player to its controller id, subsystems and player controller from the time it is
 * added until it is removed.
 */
#include "Engine/LocalPlayer.h"

#include "Engine/GameInstance.h"
#include "GameFramework/PlayerController.h"

void ULocalPlayer::PlayerAdded(int32 InControllerId)
{
	ControllerId = InControllerId;
	SubsystemCollection.Initialize(this);
}

void ULocalPlayer::PlayerRemoved()
{
	SubsystemCollection.Deinitialize();
	// A controller that now points at another player keeps that link.
	if (PlayerController && PlayerController->Player == this)
	{
		PlayerController->Player = nullptr;
	}
	PlayerController = nullptr;
}

UGameInstance* ULocalPlayer::GetGameInstance() const
{
	return Cast<UGameInstance>(GetOuter());
}
