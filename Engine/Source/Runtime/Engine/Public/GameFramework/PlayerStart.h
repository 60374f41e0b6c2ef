/*
 * Pairs an actor with a name tag, editable in the editor and from Blueprint, and a capsule that
 * outside C++ code reaches through the getter.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Actor.h"
#include "PlayerStart.generated.h"

class UCapsuleComponent;

/** Where the game mode puts a player's pawn when it (re)starts the player. */
UCLASS(Blueprintable, ClassGroup = Common)
class ENGINE_API APlayerStart : public AActor
{
	GENERATED_BODY()

public:
	APlayerStart(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Object)
	FName PlayerStartTag;

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

private:
	/* AllowPrivateAccess is needed because Unreal Header Tool otherwise rejects a private property
	   that is exposed to Blueprint. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Collision, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UCapsuleComponent> CapsuleComponent;
};
