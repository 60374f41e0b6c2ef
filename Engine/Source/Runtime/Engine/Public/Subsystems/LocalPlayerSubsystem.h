#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "LocalPlayerSubsystem.generated.h"

class ULocalPlayer;

/** A subsystem of one local player: made when the player is added, gone when it is removed. */
UCLASS(Abstract)
class ENGINE_API ULocalPlayerSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	template<class T = ULocalPlayer>
	T* GetLocalPlayer() const
	{
		return Cast<T>(GetOuter());
	}
};
