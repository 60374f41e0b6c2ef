/*
 * Writes what the character's movement and input callbacks see into the shared EngineTestEvents
 * log, so a test can compare the order and content of the lines. Most overrides record a line and
 * also pass the call on to ACharacter; falling out of the world is only counted.
 */
#include "TestCharacter.h"

#include "Components/InputComponent.h"
#include "EngineTestEvents.h"
#include "GameFramework/CharacterMovementComponent.h"

namespace
{
	const TCHAR* ModeName(EMovementMode Mode)
	{
		switch (Mode)
		{
		case MOVE_Walking: return TEXT("Walking");
		case MOVE_Falling: return TEXT("Falling");
		case MOVE_None: return TEXT("None");
		default: return TEXT("Other");
		}
	}
}

void ATestCharacter::Landed(const FHitResult& Hit)
{
	// Mode and vertical speed are read before Super::Landed, so the line shows the state in which
	// the landing was reported.
	EngineTestEvents::Record(FString::Printf(TEXT("Landed on %s in %s falling %s"), Hit.GetActor() ? *Hit.GetActor()->GetName() : TEXT("None"),
		ModeName(GetCharacterMovement()->MovementMode), GetCharacterMovement()->Velocity.Z < 0.0 ? TEXT("down") : TEXT("not down")));
	Super::Landed(Hit);
}

void ATestCharacter::OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode)
{
	EngineTestEvents::Record(FString::Printf(TEXT("Mode %s -> %s"), ModeName(PrevMovementMode), ModeName(GetCharacterMovement()->MovementMode)));
	Super::OnMovementModeChanged(PrevMovementMode, PreviousCustomMode);
}

void ATestCharacter::FellOutOfWorld(const UDamageType& /*DmgType*/)
{
	// Super is left out on purpose: the engine's version destroys the actor, which would end the
	// count.
	++FellOutOfWorldCount;
}

void ATestCharacter::NotifyJumpApex()
{
	EngineTestEvents::Record(FString::Printf(TEXT("Apex at %.0f"), GetActorLocation().Z));
	Super::NotifyJumpApex();
}

void ATestCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	EngineTestEvents::Record(TEXT("SetupPlayerInputComponent ") + PlayerInputComponent->GetClass()->GetName());
}
