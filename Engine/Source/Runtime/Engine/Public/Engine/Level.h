#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Level.generated.h"

class AActor;

/** The actors of a world, in the order they were spawned; a destroyed actor leaves an empty slot until the world compacts the list. */
UCLASS()
class ENGINE_API ULevel : public UObject
{
	GENERATED_BODY()

public:
	TArray<AActor*> Actors;
};
