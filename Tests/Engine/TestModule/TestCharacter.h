#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "TestCharacter.generated.h"

/** Records landings, movement mode changes, jump apexes and falls out of the world, and stays alive when it falls out. */
UCLASS()
class ENGINETESTMODULE_API ATestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	int32 FellOutOfWorldCount = 0;

	void Landed(const FHitResult& Hit) override;
	void OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode) override;
	void FellOutOfWorld(const UDamageType& DmgType) override;
	void NotifyJumpApex() override;

protected:
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
};
