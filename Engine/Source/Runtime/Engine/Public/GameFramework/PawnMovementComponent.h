#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/MovementComponent.h"
#include "PawnMovementComponent.generated.h"

class APawn;

/** Moves a pawn from the movement input the pawn gathers. */
UCLASS(abstract)
class ENGINE_API UPawnMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UPawnMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	APawn* GetPawnOwner() const { return PawnOwner; }

	/** Adds to the pawn's pending movement input. */
	virtual void AddInputVector(FVector WorldVector, bool bForce = false);
	/** The pawn's pending input, which starts over. */
	FVector ConsumeInputVector();

protected:
	UPROPERTY(Transient, DuplicateTransient)
	TObjectPtr<APawn> PawnOwner;
};
