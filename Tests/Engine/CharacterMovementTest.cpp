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

		/** Ticks until the character stops falling, at most Frames times. */
		void TickUntilLanded(ACharacter* Character, int32 Frames = 100)
		{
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
	Tick();
	EXPECT_THAT(Events(), ::testing::IsEmpty()) << "at X = 120 the capsule stands on the edge";
	Hero->AddMovementInput(FVector(0.2, 0.0, 0.0));
	Tick();
	EXPECT_THAT(Events(), ElementsAre("Mode Walking -> Falling")) << "the floor ends at X = 100";

	ATestCharacter* Runner = SpawnCharacter(FVector(0.0, 0.0, 88.0));
	Runner->AddMovementInput(FVector(3.0, 4.0, 0.0));
	Tick();
	EXPECT_TRUE(Runner->GetVelocity().Equals(FVector(360.0, 480.0, 0.0), 1e-9)) << "input is clamped to unit length, times MaxWalkSpeed";
}

TEST_F(FCharacterMovementTest, JumpingCountsJumpsUntilLanding)
{
	ATestCharacter* Hero = SpawnCharacter(FVector(0.0, 0.0, 88.0));
	EXPECT_TRUE(Hero->CanJump());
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
			Hero->SetActorLocation(FVector(0.0, 0.0, StandingZ + 500.0));
		}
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
		Hero->Destroy();
	}
}

TEST_F(FCharacterMovementTest, ContentDecidesWhetherAJumpMayStartAndTheLastInputStaysReadable)
{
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
	Tick(2);
	EXPECT_EQ(Hero->GetPendingMovementInputVector(), FVector::ZeroVector);
	EXPECT_EQ(Hero->GetLastMovementInputVector(), FVector::ZeroVector) << "the frame after, nothing was added";
	Hero->AddMovementInput(FVector(0.0, 1.0, 0.0), 0.5f);
	Tick();
	EXPECT_EQ(Hero->GetLastMovementInputVector(), FVector(0.0, 0.5, 0.0)) << "kept after the movement consumed it";
}
