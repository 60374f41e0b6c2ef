/*
 * Drives a shimmy handler along a straight ledge spline and checks where it places, turns and
 * pushes the character. The fixture enables shimmy climbing but leaves the spline unset, so each
 * test chooses when and from where to call SetupSplineComponent, which derives the side from the
 * character's location. Input goes through the component to the handler; the fixture's Move
 * reports a stop and the movement input that came of it. The tests cover both sides, reversals,
 * the spline's ends, unusable splines and the end of a climb.
 */
#include "ClimbingTestFixture.h"

#include "Components/SplineComponent.h"
#include "ShimmyClimbHandler.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/**
 * A level ledge spline along X at Z 200 from key 0 at X 0 to key 2 at X 400 (so key k lies at X 200k), and a climber
 * with a capsule half-height of 64 on the spline's -Y side, 50 units from it with the top of its capsule at the
 * spline's height: at (200k, -50, 136).
 */
class FShimmyClimbHandlerTest : public FClimbingTest
{
protected:
	void SetUp() override
	{
		FClimbingTest::SetUp();
		// The event looks at the spline while it runs, so the log tells whether the spline was
		// still there at that moment.
		UClass* ShimmyClass = FContentClassBuilder(TEXT("/Game/Tests/BP_Shimmy"), UShimmyClimbHandler::StaticClass())
			.Override(TEXT("ReceiveEndClimb"), [this](UShimmyClimbHandler* Self) { Note(std::string("EndClimb, spline ") + (Spline(Self) ? "set" : "dropped")); })
			.Build();
		ASSERT_NE(ShimmyClass, nullptr);
		Ledge = MakeSpline({FVector(0.0, 0.0, 200.0), FVector(200.0, 0.0, 200.0), FVector(400.0, 0.0, 200.0)});
		// X 100 is key 0.5, which leaves ledge on both sides of the character for movement either
		// way.
		Character = SpawnCharacter(FVector(100.0, -50.0, 136.0));
		Character->GetCapsuleComponent()->InitCapsuleSize(20.f, 64.f);
		// The handler and its move type go in through the setup callback, so they are in place
		// before the component registers.
		Climbing = AddClimbing(Character, [&](UClimbingComponent* New) {
			Shimmy = AddHandler<UShimmyClimbHandler>(New, EClimbingType::ShimmyClimb, TEXT("Shimmy"), ShimmyClass);
			HandleMoveTypes(New).Add(EClimbingType::ShimmyClimb);
		});
		Climbing->EnableClimbingMode(EClimbingType::ShimmyClimb);
		// Drops the lines logged by enabling the mode, so each test starts with an empty log.
		TakeLog();
	}

	USplineComponent* MakeSpline(const TArray<FVector>& Points)
	{
		AActor* Owner = World->SpawnActor<AActor>(FVector::ZeroVector, FRotator::ZeroRotator);
		USplineComponent* NewSpline = NewObject<USplineComponent>(Owner, FName(TEXT("Ledge")));
		Owner->SetRootComponent(NewSpline);
		NewSpline->RegisterComponent();
		// World space needs the component's transform, so the points are set once the spline is
		// its owner's root.
		NewSpline->SetSplinePoints(Points, ESplineCoordinateSpace::World);
		return NewSpline;
	}

	static TObjectPtr<USplineComponent>& Spline(UShimmyClimbHandler* Handler) { return PropertyValue<TObjectPtr<USplineComponent>>(Handler, TEXT("ClimbingSpline")); }
	static int32 Side(UShimmyClimbHandler* Handler) { return PropertyValue<int32>(Handler, TEXT("Side")); }

	/** One input through the component; whether it stopped the character, and the movement input it added. */
	std::pair<bool, FVector> Move(double X, double Y = 0.0)
	{
		// Input left from an earlier call is discarded, and the velocity is given a small non-zero
		// value, so that a zero velocity afterwards can only mean the handler stopped the
		// character. No frame runs in between, so the new input is still pending when it is read.
		Character->ConsumeMovementInputVector();
		Character->GetCharacterMovement()->Velocity = FVector(0.0, 0.0, 1.0);
		Climbing->HandleMovement(FVector2D(X, Y));
		return {Character->GetVelocity().IsZero(), Character->GetPendingMovementInputVector()};
	}

	USplineComponent* Ledge = nullptr;
	ACharacter* Character = nullptr;
	UClimbingComponent* Climbing = nullptr;
	UShimmyClimbHandler* Shimmy = nullptr;
};

TEST_F(FShimmyClimbHandlerTest, SetUpOnEitherSideTheCharacterStandsFiftyUnitsBesideTheLedgeFacingIt)
{
	struct FCase
	{
		const char* Name;
		FVector CharacterLocation;
		int32 ExpectedSide;
		FVector ExpectedAtKey1_5;
		double ExpectedYaw;
	};
	// Key 1.5 lies at X 300. The expected Y is 50 times the side, and Z is the ledge's 200 less
	// the half-height of 64, giving 136. The starting distance of 80 doesn't carry over into the
	// result, and a character exactly on the spline counts as side -1.
	const FCase Cases[] = {
		{"on the -Y side", FVector(100.0, -50.0, 136.0), -1, FVector(300.0, -50.0, 136.0), 90.0},
		{"on the +Y side", FVector(100.0, 80.0, 136.0), 1, FVector(300.0, 50.0, 136.0), -90.0},
		{"on the spline itself", FVector(100.0, 0.0, 200.0), -1, FVector(300.0, -50.0, 136.0), 90.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Character->SetActorLocation(Case.CharacterLocation);
		Shimmy->SetupSplineComponent(Ledge);
		EXPECT_EQ(Side(Shimmy), Case.ExpectedSide);
		FVector Location = FVector::ZeroVector;
		Shimmy->GetCharacterLocationAtSpline(1.5f, Location);
		EXPECT_TRUE(Location.Equals(Case.ExpectedAtKey1_5, 1e-3)) << TCHAR_TO_UTF8(*Location.ToString());
		FRotator Rotation = FRotator::ZeroRotator;
		Shimmy->GetCharacterRotationAtSpline(1.5f, Rotation);
		// Brings the yaw into the range around zero, so that 270 and -90 compare as equal.
		EXPECT_NEAR(FRotator::NormalizeAxis(Rotation.Yaw), Case.ExpectedYaw, 1e-6);
		EXPECT_NEAR(Rotation.Pitch, 0.0, 1e-9);
	}
}

TEST_F(FShimmyClimbHandlerTest, TheFirstInputAndEveryReversalStopTheCharacterAndAimAQuarterKeyAhead)
{
	// Off its line by 30 units, the character aims at the point a quarter key ahead: (50, -50) from (100, -80).
	Character->SetActorLocation(FVector(100.0, -80.0, 136.0));
	Shimmy->SetupSplineComponent(Ledge);
	// The character is at key 0.5, so the aims are key 0.25 at X 50 and key 0.75 at X 150. From
	// (100, -80) that gives offsets of (-50, 30) and (50, 30), which normalise to about (-0.857,
	// 0.514) and (0.857, 0.514).
	const FVector TowardsLower = FVector(-50.0, 30.0, 0.0).GetSafeNormal();
	const FVector TowardsHigher = FVector(50.0, 30.0, 0.0).GetSafeNormal();

	// Side -1: input to the right walks towards lower keys.
	auto [bStopped, Input] = Move(1.0);
	EXPECT_TRUE(bStopped);
	EXPECT_TRUE(Input.Equals(TowardsLower, 1e-3)) << TCHAR_TO_UTF8(*Input.ToString());
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.0, 1e-6) << "turned to face the ledge";

	// Half the input still yields a vector of full length: only the sign of X counts, not its
	// size.
	std::tie(bStopped, Input) = Move(0.5);
	EXPECT_FALSE(bStopped) << "the same direction goes on";
	EXPECT_TRUE(Input.Equals(TowardsLower, 1e-3));

	std::tie(bStopped, Input) = Move(-1.0);
	EXPECT_TRUE(bStopped);
	EXPECT_TRUE(Input.Equals(TowardsHigher, 1e-3));

	// The scale is what shortens the input, here to length 0.5.
	Shimmy->ClimbingSpeedScale = 0.5f;
	std::tie(bStopped, Input) = Move(-1.0);
	EXPECT_TRUE(Input.Equals(TowardsHigher * 0.5, 1e-3));
}

TEST_F(FShimmyClimbHandlerTest, NoSidewaysInputAndTheSplineEndsStopTheCharacterWithoutInput)
{
	Shimmy->SetupSplineComponent(Ledge);
	// The first case is input along Y only; the second shows that a sideways value of almost zero
	// counts as none.
	for (const FVector2D NoSideways : {FVector2D(0.0, 1.0), FVector2D(1e-8, 0.0)})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*NoSideways.ToString()));
		const auto [bStopped, Input] = Move(NoSideways.X, NoSideways.Y);
		EXPECT_TRUE(bStopped);
		EXPECT_EQ(Input, FVector::ZeroVector);
	}

	struct FCase
	{
		const char* Name;
		FVector Location;
		double TowardsEnd;
	};
	// Both locations lie 30 units beyond an end of the ledge. On side -1 positive input leads to
	// lower keys, so 1 pushes past the start and -1 past the end.
	for (const FCase& Case : {FCase{"the start", FVector(-30.0, -50.0, 136.0), 1.0}, FCase{"the end", FVector(430.0, -50.0, 136.0), -1.0}})
	{
		SCOPED_TRACE(Case.Name);
		Character->SetActorLocation(Case.Location);
		Shimmy->SetupSplineComponent(Ledge);
		// A change of direction stops the character anyway, so this first call uses that up; the
		// stop seen by the second call is due to the spline's end.
		Move(Case.TowardsEnd);
		const auto [bStopped, Input] = Move(Case.TowardsEnd);
		EXPECT_TRUE(bStopped);
		EXPECT_EQ(Input, FVector::ZeroVector);
	}
}

TEST_F(FShimmyClimbHandlerTest, WithoutAUsableSplineOrSideTheShimmyDoesNothingOrCountsNoInput)
{
	// Assigned directly, without set-up, the side is 0: every input is no input.
	Spline(Shimmy) = Ledge;
	auto [bStopped, Input] = Move(1.0);
	EXPECT_TRUE(bStopped);
	EXPECT_EQ(Input, FVector::ZeroVector);

	// Unlike the case above, an unusable spline makes the handler return early: the velocity stays
	// as it was, so bStopped is false.
	for (USplineComponent* Unusable : {MakeSpline({FVector(0.0, 0.0, 200.0)}), static_cast<USplineComponent*>(nullptr)})
	{
		SCOPED_TRACE(Unusable ? "one point" : "none");
		Shimmy->SetupSplineComponent(Unusable);
		EXPECT_EQ(Side(Shimmy), 0);
		std::tie(bStopped, Input) = Move(1.0);
		EXPECT_FALSE(bStopped);
		EXPECT_EQ(Input, FVector::ZeroVector);
		// Recognisable values, so that any write to the output parameter would show.
		FVector Location(1.0, 2.0, 3.0);
		Shimmy->GetCharacterLocationAtSpline(0.5f, Location);
		EXPECT_EQ(Location, FVector(1.0, 2.0, 3.0)) << "left unwritten";
	}
}

TEST_F(FShimmyClimbHandlerTest, EndClimbRaisesItsEventBeforeDroppingTheSpline)
{
	Shimmy->SetupSplineComponent(Ledge);
	Climbing->DisableClimbingMode();
	// The type has already changed when the handler ends its climb, and the component's own
	// disable event comes last, with walking restored.
	EXPECT_THAT(TakeLog(), ElementsAre("TypeChanged None", "EndClimb, spline set", "ReceiveDisable, mode walking"));
	EXPECT_EQ(Spline(Shimmy), nullptr);

	// Enabling the mode again doesn't bring the spline back; the handler ignores input until
	// SetupSplineComponent is called again.
	Climbing->EnableClimbingMode(EClimbingType::ShimmyClimb);
	const auto [bStopped, Input] = Move(1.0);
	EXPECT_FALSE(bStopped);
	EXPECT_EQ(Input, FVector::ZeroVector);
}
