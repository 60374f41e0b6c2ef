/*
 * Checks walking, falling, landing and jumping of characters on a small floor, with boxes added as
 * walls, ramps and ledges. The fixture begins play after placing the floor; spawning a character
 * then clears the event list, so a test reads only the mode changes and calls that come
 * afterwards. A tick lasts 0.25 seconds and the walking speed is 600, so an input of 0.2 moves a
 * character 600 * 0.2 * 0.25 = 30 per frame.
 */
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Content/ContentClassBuilder.h"
#include "Engine/StaticMeshActor.h"
#include "EngineTestFixture.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/WorldSettings.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "TestCharacter.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::ElementsAre;

namespace
{
	/** A walking capsule of half height 88 hovers between 1.9 and 2.4 above a floor whose top is at Z = 0. */
	constexpr double StandingZ = 88.0 + 2.15;

	/** A 200 x 200 floor whose top is at Z = 0, and characters that move without being possessed. */
	class FCharacterMovementTest : public FEngineTest
	{
	protected:
		void SetUp() override
		{
			FEngineTest::SetUp();
			Stone = NewObject<UPhysicalMaterial>();
			Stone->SurfaceType = SurfaceType3;
			FActorSpawnParameters SpawnParameters;
			SpawnParameters.Name = TEXT("Floor");
			Floor = World->SpawnActor<AStaticMeshActor>(FVector(0.0, 0.0, -50.0), FRotator::ZeroRotator, SpawnParameters);
			// Half sizes: the top is at -50 + 50 = 0 and the edges are at 100 on either side.
			// Extent and material are changed after spawning, so the physics state has to be
			// rebuilt.
			Floor->GetStaticMeshComponent()->BoxExtent = FVector(100.0, 100.0, 50.0);
			Floor->GetStaticMeshComponent()->PhysMaterialOverride = Stone;
			Floor->GetStaticMeshComponent()->RecreatePhysicsState();
			World->BeginPlay();
		}

		template<class T = ATestCharacter>
		T* SpawnCharacter(const FVector& Location, UClass* Class = T::StaticClass())
		{
			T* Character = World->SpawnActorDeferred<T>(Class, FTransform(Location));
			Character->GetCharacterMovement()->bRunPhysicsWithNoController = true;
			Character->FinishSpawning(FTransform(Location), true);
			Events();
			return Character;
		}

		/** A blocking box of the level, a component of its own actor. */
		UBoxComponent* SpawnBox(const TCHAR* Name, const FVector& Location, const FVector& Extent, const FRotator& Rotation = FRotator::ZeroRotator)
		{
			AActor* Actor = Spawn<AActor>(Name, AActor::StaticClass());
			UBoxComponent* Box = NewObject<UBoxComponent>(Actor, TEXT("Box"));
			// Size, profile and place are set before registration, so the collision body is made
			// with them from the start.
			Box->InitBoxExtent(Extent);
			Box->SetCollisionProfileName(TEXT("BlockAll"));
			Box->SetWorldLocationAndRotation(Location, Rotation);
			Actor->SetRootComponent(Box);
			Box->RegisterComponent();
			return Box;
		}

		/** Ticks until the character stops falling, at most Frames times. */
		void TickUntilLanded(ACharacter* Character, int32 Frames = 100)
		{
			// Returns at once for a character in walking mode, which includes one newly spawned in
			// the air, so a caller must tick once first to let the fall begin. Running out of
			// frames is not reported; the caller's own checks have to notice it.
			for (int32 Frame = 0; Frame < Frames && Character->GetCharacterMovement()->MovementMode != MOVE_Walking; ++Frame)
			{
				Tick();
			}
		}

		UPhysicalMaterial* Stone = nullptr;
		AStaticMeshActor* Floor = nullptr;
	};
}

TEST_F(FCharacterMovementTest, LandingCallsLandedWhileStillFallingThenWalks)
{
	FHitResult LandedHit;
	UClass* Recorded = FContentClassBuilder(TEXT("/Game/Tests/BP_Lander"), ATestCharacter::StaticClass())
		.Override(TEXT("OnLanded"), [&LandedHit](ACharacter* /*Self*/, const FHitResult& Hit) { LandedHit = Hit; })
		.Register();
	ATestCharacter* Hero = SpawnCharacter(FVector(0.0, 0.0, 300.0), Recorded);
	Tick();
	TickUntilLanded(Hero);

	EXPECT_THAT(Events(), ElementsAre("Mode Walking -> Falling", "Landed on Floor in Falling falling down", "Mode Falling -> Walking"));
	EXPECT_NEAR(Hero->GetActorLocation().Z, StandingZ, 0.01) << "the capsule rests just above the floor's top";
	EXPECT_EQ(Hero->GetCharacterMovement()->Velocity.Z, 0.0);
	EXPECT_TRUE(LandedHit.IsValidBlockingHit());
	EXPECT_EQ(LandedHit.GetActor(), Floor);
	EXPECT_EQ(LandedHit.GetComponent(), Floor->GetStaticMeshComponent());
	EXPECT_NEAR(LandedHit.ImpactPoint.Z, 0.0, 0.01);
	EXPECT_TRUE(LandedHit.ImpactNormal.Equals(FVector::UpVector, 1e-3));
	EXPECT_EQ(UPhysicalMaterial::DetermineSurfaceType(LandedHit.PhysMaterial.Get()), SurfaceType3);
	EXPECT_EQ(UPhysicalMaterial::DetermineSurfaceType(nullptr), SurfaceType_Default);
}

TEST_F(FCharacterMovementTest, WalkingFollowsInputAndFallsOffTheEdge)
{
	ATestCharacter* Hero = SpawnCharacter(FVector(0.0, 0.0, 88.0));
	for (int32 Frame = 1; Frame <= 3; ++Frame)
	{
		Hero->AddMovementInput(FVector(0.2, 0.0, 0.0));
		Tick();
		EXPECT_NEAR(Hero->GetActorLocation().X, 30.0 * Frame, 1e-9);
		EXPECT_NEAR(Hero->GetActorLocation().Z, StandingZ, 0.01);
	}
	// The capsule's round bottom still stands on the edge while its centre is within about 0.7 radius of it.
	Hero->AddMovementInput(FVector(0.2, 0.0, 0.0));
	// At X = 120 the centre is 20 past the edge, within 0.7 * 34 = 23.8; the next step to 150 is
	// beyond it.
	Tick();
	EXPECT_THAT(Events(), ::testing::IsEmpty()) << "at X = 120 the capsule stands on the edge";
	Hero->AddMovementInput(FVector(0.2, 0.0, 0.0));
	Tick();
	EXPECT_THAT(Events(), ElementsAre("Mode Walking -> Falling")) << "the floor ends at X = 100";

	ATestCharacter* Runner = SpawnCharacter(FVector(0.0, 0.0, 88.0));
	// The length is 5, so the input becomes (0.6, 0.8) and the velocity 600 times that.
	Runner->AddMovementInput(FVector(3.0, 4.0, 0.0));
	Tick();
	EXPECT_TRUE(Runner->GetVelocity().Equals(FVector(360.0, 480.0, 0.0), 1e-9)) << "input is clamped to unit length, times MaxWalkSpeed";
}

TEST_F(FCharacterMovementTest, JumpingCountsJumpsUntilLanding)
{
	ATestCharacter* Hero = SpawnCharacter(FVector(0.0, 0.0, 88.0));
	EXPECT_TRUE(Hero->CanJump());
	// Only asks for the jump. The next tick carries it out, raises the count and clears
	// bPressedJump.
	Hero->Jump();
	Tick();
	EXPECT_THAT(Events(), ElementsAre("Mode Walking -> Falling"));
	EXPECT_EQ(Hero->JumpCurrentCount, 1);
	EXPECT_FALSE(Hero->bPressedJump);
	EXPECT_FALSE(Hero->CanJump());
	EXPECT_GT(Hero->GetActorLocation().Z, 88.0);

	TickUntilLanded(Hero);
	EXPECT_EQ(Hero->JumpCurrentCount, 0);
	EXPECT_TRUE(Hero->CanJump());
	Hero->JumpMaxCount = 2;
	Hero->Jump();
	Tick(2);
	Hero->Jump();
	Tick();
	EXPECT_EQ(Hero->JumpCurrentCount, 2) << "a second jump in the air";
	EXPECT_GT(Hero->GetCharacterMovement()->Velocity.Z, 0.0);
}

TEST_F(FCharacterMovementTest, BelowKillZACharacterFallsOutOfTheWorldOnEveryFrame)
{
	World->GetWorldSettings()->KillZ = -100.f;
	// X = 500 is well clear of the floor, which ends at 100, so nothing stops the fall.
	// ATestCharacter counts the calls and stays alive, where a plain ACharacter is destroyed.
	ATestCharacter* Hero = SpawnCharacter(FVector(500.0, 0.0, 0.0));
	Tick(30);
	const int32 FramesBelow = Hero->FellOutOfWorldCount;
	EXPECT_GE(FramesBelow, 1);
	Tick(2);
	EXPECT_EQ(Hero->FellOutOfWorldCount, FramesBelow + 2) << "still below, so told again each frame";

	Hero->SetActorLocation(FVector(500.0, 0.0, 0.0));
	Tick(1);
	EXPECT_EQ(Hero->FellOutOfWorldCount, FramesBelow + 2) << "back above KillZ";

	// Beside the first, which it would otherwise land on.
	ACharacter* Plain = SpawnCharacter<ACharacter>(FVector(800.0, 0.0, 0.0));
	Tick(30);
	EXPECT_FALSE(IsValid(Plain)) << "by default an actor that falls out of the world is destroyed";
}

TEST_F(FCharacterMovementTest, TheApexIsToldOnceWhenAFallTurnsDownwardWhileArmed)
{
	struct FCase
	{
		const char* Name;
		bool bJump;
		bool bArmed;
		bool bApexTold;
	};
	const FCase Cases[] = {
		{"jump, armed", true, true, true},
		{"jump, not armed", true, false, false},
		{"walked off the floor, armed: at once", false, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ATestCharacter* Hero = SpawnCharacter(FVector(0.0, 0.0, StandingZ));
		TickUntilLanded(Hero);
		if (!Case.bJump)
		{
			// Lifted 500 off the floor while walking, so the next tick starts a fall with no
			// upward speed and the apex is reported right away.
			Hero->SetActorLocation(FVector(0.0, 0.0, StandingZ + 500.0));
		}
		// Armed only after the character stands, so that no fall on the way there can use up the
		// flag.
		Hero->GetCharacterMovement()->bNotifyApex = Case.bArmed;
		Events();
		if (Case.bJump)
		{
			Hero->Jump();
		}
		Tick(40);

		const std::vector<std::string> Seen = Events();
		EXPECT_EQ(std::count_if(Seen.begin(), Seen.end(), [](const std::string& Line) { return Line.starts_with("Apex"); }), Case.bApexTold ? 1 : 0);
		EXPECT_FALSE(Hero->GetCharacterMovement()->bNotifyApex) << "cleared once told, and never set by the engine";
		// The next case spawns at the same place, where this character would be in the way.
		Hero->Destroy();
	}
}

TEST_F(FCharacterMovementTest, ContentDecidesWhetherAJumpMayStartAndTheLastInputStaysReadable)
{
	// Refuses every jump from content, so the press below must leave the character walking and
	// CanJump must say no.
	UClass* Grounded = FContentClassBuilder(TEXT("/Game/Tests/BP_Grounded"), ATestCharacter::StaticClass())
		.Override(TEXT("CanJumpInternal"), [](ATestCharacter*) { return false; })
		.Build();
	ASSERT_NE(Grounded, nullptr);
	ATestCharacter* Hero = SpawnCharacter(FVector(0.0, 0.0, StandingZ), Grounded);
	TickUntilLanded(Hero);

	Hero->Jump();
	Tick();
	EXPECT_EQ(Hero->GetCharacterMovement()->MovementMode, MOVE_Walking);
	EXPECT_FALSE(Hero->CanJump());

	Hero->AddMovementInput(FVector(0.0, 1.0, 0.0), 0.5f);
	// The first tick uses up the input and the second has none, so the last input is zero again.
	// One tick, as below, would still show it.
	Tick(2);
	EXPECT_EQ(Hero->GetPendingMovementInputVector(), FVector::ZeroVector);
	EXPECT_EQ(Hero->GetLastMovementInputVector(), FVector::ZeroVector) << "the frame after, nothing was added";
	Hero->AddMovementInput(FVector(0.0, 1.0, 0.0), 0.5f);
	Tick();
	EXPECT_EQ(Hero->GetLastMovementInputVector(), FVector(0.0, 0.5, 0.0)) << "kept after the movement consumed it";
}

TEST_F(FCharacterMovementTest, WalkingClimbsARampOfBoxesOntoItsLanding)
{
	// A 20 degree ramp whose top face rises from the floor's edge at X = 100, Z = 0, and a landing level with its top.
	const double Slope = FMath::DegreesToRadians(20.0);
	const double RampLength = 600.0;
	// Middle of the top face, half the ramp's length up the slope from the floor's edge: about
	// (381.9, 0, 102.6).
	const FVector TopCentre(100.0 + 0.5 * RampLength * FMath::Cos(Slope), 0.0, 0.5 * RampLength * FMath::Sin(Slope));
	const FVector RampUp(-FMath::Sin(Slope), 0.0, FMath::Cos(Slope));
	// RampUp is the top face's normal. Going back along it by the half thickness of 10 gives the
	// box centre the spawn needs.
	SpawnBox(TEXT("Ramp"), TopCentre - RampUp * 10.0, FVector(0.5 * RampLength, 100.0, 10.0), FRotator(20.0, 0.0, 0.0));
	const double TopX = 100.0 + RampLength * FMath::Cos(Slope);
	const double TopZ = RampLength * FMath::Sin(Slope);
	// Half sizes 400 and 50 put the landing's near face at TopX, about 663.8, and its top at TopZ,
	// about 205.2.
	SpawnBox(TEXT("Landing"), FVector(TopX + 400.0, 0.0, TopZ - 50.0), FVector(400.0, 100.0, 50.0));
	ATestCharacter* Hero = SpawnCharacter(FVector(0.0, 0.0, 88.0));

	// On the slope the capsule's sphere touches the surface below and behind its centre: 34 / cos 20 above it.
	const double SlopeStandingHeight = 88.0 - 34.0 + 34.0 / FMath::Cos(Slope) + 2.15;
	// Guards against a run in which no frame lies on the slope and the height is never checked.
	bool bCheckedOnSlope = false;
	for (int32 Frame = 0; Frame < 40; ++Frame)
	{
		Hero->AddMovementInput(FVector(0.2, 0.0, 0.0));
		Tick();
		const FVector Location = Hero->GetActorLocation();
		// Leaves out both ends of the ramp, where the round bottom can also touch the floor or the
		// landing.
		if (Location.X > 200.0 && Location.X < TopX - 100.0)
		{
			SCOPED_TRACE(Frame);
			// SlopeStandingHeight is about 54 + 36.2 + 2.15 = 92.3, so at X = 400 the expected Z
			// is 300 * tan 20 + 92.3, about 201.5.
			EXPECT_NEAR(Location.Z, (Location.X - 100.0) * FMath::Tan(Slope) + SlopeStandingHeight, 0.5);
			bCheckedOnSlope = true;
		}
	}
	EXPECT_TRUE(bCheckedOnSlope);
	EXPECT_THAT(Events(), ::testing::IsEmpty()) << "walking all the way, never falling";
	EXPECT_GT(Hero->GetActorLocation().X, TopX + 100.0);
	EXPECT_NEAR(Hero->GetActorLocation().Z, TopZ + StandingZ, 0.3) << "standing on the landing";
}

TEST_F(FCharacterMovementTest, AWallStopsTheCapsuleWhichSlidesAlongIt)
{
	SpawnBox(TEXT("Wall"), FVector(70.0, 0.0, 100.0), FVector(10.0, 100.0, 100.0));
	ATestCharacter* Hero = SpawnCharacter(FVector(-60.0, -90.0, 88.0));

	// 30 along each axis a frame; the face at X = 60 stops the capsule of radius 34 just short of it.
	for (int32 Frame = 1; Frame <= 4; ++Frame)
	{
		SCOPED_TRACE(Frame);
		Hero->AddMovementInput(FVector(0.2, 0.2, 0.0));
		Tick();
		const FVector Location = Hero->GetActorLocation();
		// 60 - 34 = 26 is the limit, so X goes -30, 0, 26, 26 while Y goes on through -60, -30, 0,
		// 30.
		EXPECT_NEAR(Location.X, FMath::Min(-60.0 + 30.0 * Frame, 26.0), 0.2);
		EXPECT_NEAR(Location.Y, -90.0 + 30.0 * Frame, 0.2) << "the blocked part of the move slides along the wall";
		EXPECT_NEAR(Location.Z, StandingZ, 0.01);
	}
	EXPECT_THAT(Events(), ::testing::IsEmpty());
}

TEST_F(FCharacterMovementTest, FallingOffTheFloorLandsOnALedgeBelow)
{
	// Its top is at -250 + 50 = -200 and it spans X from 100 to 500, starting where the floor
	// ends.
	SpawnBox(TEXT("Ledge"), FVector(300.0, 0.0, -250.0), FVector(200.0, 100.0, 50.0));
	ATestCharacter* Hero = SpawnCharacter(FVector(60.0, 0.0, 88.0));
	// Steps of 30 from X = 60 pass 90 and 120, still on the floor, and then leave it.
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		Hero->AddMovementInput(FVector(0.2, 0.0, 0.0));
		Tick();
	}
	EXPECT_THAT(Events(), ElementsAre("Mode Walking -> Falling"));
	TickUntilLanded(Hero);

	EXPECT_THAT(Events(), ElementsAre("Landed on Ledge in Falling falling down", "Mode Falling -> Walking"));
	EXPECT_NEAR(Hero->GetActorLocation().Z, -200.0 + StandingZ, 0.01) << "on the ledge's top, not the floor's height";
	EXPECT_GT(Hero->GetActorLocation().X, 100.0);
}
