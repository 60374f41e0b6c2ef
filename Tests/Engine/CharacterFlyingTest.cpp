/*
 * Checks how a flying character moves: by input, by braking, against a wall and through direct
 * actor moves. The fixture builds the wall, begins play and only then spawns the character, which
 * no controller possesses. Ticks last FrameTime, which the braking numbers show to be 0.25
 * seconds.
 */
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMeshActor.h"
#include "EngineTestFixture.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "TestCharacter.h"

namespace
{
	/** A flying character in open air, with a wall whose face is at X = 300. */
	class FCharacterFlyingTest : public FEngineTest
	{
	protected:
		void SetUp() override
		{
			FEngineTest::SetUp();
			AStaticMeshActor* Wall = World->SpawnActor<AStaticMeshActor>(FVector(350.0, 0.0, 1000.0), FRotator::ZeroRotator);
			// The extent is half the size, so the face is at 350 - 50 = 300. It is changed after
			// spawning, so the physics state must be rebuilt for the collision to match.
			Wall->GetStaticMeshComponent()->BoxExtent = FVector(50.0, 500.0, 500.0);
			Wall->GetStaticMeshComponent()->RecreatePhysicsState();
			World->BeginPlay();
			Character = World->SpawnActorDeferred<ATestCharacter>(ATestCharacter::StaticClass(), FTransform(FVector(0.0, 0.0, 1000.0)));
			// Set between the two spawn steps, since without a controller the movement would
			// otherwise not run.
			Character->GetCharacterMovement()->bRunPhysicsWithNoController = true;
			Character->FinishSpawning(FTransform(FVector(0.0, 0.0, 1000.0)), true);
			Movement = Character->GetCharacterMovement();
			Movement->SetMovementMode(MOVE_Flying);
		}

		ATestCharacter* Character = nullptr;
		UCharacterMovementComponent* Movement = nullptr;
	};
}

TEST_F(FCharacterFlyingTest, FlyingMovesByTheInputInEveryAxisWithoutGravityUpToMaxFlySpeed)
{
	Movement->MaxFlySpeed = 200.f;
	Tick(4);
	EXPECT_EQ(Character->GetActorLocation(), FVector(0.0, 0.0, 1000.0)) << "no gravity and no floor";

	// Input longer than 1 is clamped, so the speed is 200 and not 600; in 0.25 seconds the
	// character rises 50.
	Character->AddMovementInput(FVector(0.0, 0.0, 3.0));
	Tick();
	EXPECT_TRUE(Character->GetActorLocation().Equals(FVector(0.0, 0.0, 1000.0 + 200.0 * FrameTime), 1e-6));
	EXPECT_EQ(Movement->GetMaxSpeed(), 200.f);
	EXPECT_EQ(Movement->MovementMode, MOVE_Flying);
}

TEST_F(FCharacterFlyingTest, WithoutInputAFlyingCharacterBrakesByItsDeceleration)
{
	Movement->Velocity = FVector(0.0, 100.0, 0.0);
	Tick();
	EXPECT_TRUE(Movement->Velocity.Equals(FVector(0.0, 100.0, 0.0), 1e-9)) << "no braking by default";

	// Each tick takes off 200 * 0.25 = 50, so the speed goes 100, 50, 0.
	Movement->BrakingDecelerationFlying = 200.f;
	Tick();
	EXPECT_TRUE(Movement->Velocity.Equals(FVector(0.0, 50.0, 0.0), 1e-9));
	Tick();
	EXPECT_EQ(Movement->Velocity, FVector::ZeroVector) << "braking stops at rest, never reverses";
}

TEST_F(FCharacterFlyingTest, AFlyingCharacterStopsAtAWallAndSlidesAlongIt)
{
	Character->SetActorLocation(FVector(250.0, 0.0, 1000.0));
	Character->AddMovementInput(FVector(1.0, 1.0, 0.0).GetSafeNormal());
	Tick();
	const FVector Location = Character->GetActorLocation();
	EXPECT_LE(Location.X, 300.0 - Character->GetCapsuleComponent()->GetScaledCapsuleRadius() + 0.01);
	EXPECT_GT(Location.Y, 0.0);
}

TEST_F(FCharacterFlyingTest, ASweptActorMoveStopsAtTheFirstBlockingHitAndReportsIt)
{
	FHitResult Hit;
	// A blocked sweep still returns true here, where the actor moved part of the way. Its centre
	// stops one capsule radius short of the face.
	EXPECT_TRUE(Character->SetActorLocation(FVector(600.0, 0.0, 1000.0), true, &Hit));
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_NEAR(Character->GetActorLocation().X, 300.0 - Character->GetCapsuleComponent()->GetScaledCapsuleRadius(), 0.5);

	// The sweep away from the wall is clear, and the reused Hit must be reset for the check below
	// to pass.
	EXPECT_TRUE(Character->SetActorLocation(FVector(0.0, 0.0, 1000.0), true, &Hit));
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Character->GetActorLocation(), FVector(0.0, 0.0, 1000.0));

	EXPECT_TRUE(Character->SetActorLocation(FVector(600.0, 0.0, 1000.0), false, &Hit, ETeleportType::TeleportPhysics));
	EXPECT_EQ(Character->GetActorLocation(), FVector(600.0, 0.0, 1000.0)) << "without a sweep it goes through";

	EXPECT_TRUE(Character->SetActorRotation(FQuat(FVector::UpVector, UE_HALF_PI)));
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.0, 1e-4);
}
