/*
 * Runs a climb-up handler on a real character and climbing component, with its ClimbUp event
 * replaced by one that logs the montage. A search takes the height of an edge, turns it into a
 * ratio of the capsule's height and looks for a montage keyed near that ratio. On a match the
 * character is moved until the edge sits at the key, and the finish of that move clears the
 * handler's state. The tests read the result from the log, the current montage, the delegate
 * binding and the character's location.
 */
#include "ClimbingTestFixture.h"

#include "Animation/AnimMontage.h"
#include "ClimbUpHandler.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
	const FName NAME_OnSmoothLocationFinished(TEXT("OnSmoothLocationFinished"));
}

/** A climber whose capsule's half-height is 64, centred at Z 1000, so that an edge at Z has ratio (Z - 936) / 128. */
class FClimbUpHandlerTest : public FClimbingTest
{
protected:
	void SetUp() override
	{
		FClimbingTest::SetUp();
		UClass* ClimbUpClass = FContentClassBuilder(TEXT("/Game/Tests/BP_ClimbUp"), UClimbUpHandler::StaticClass())
			.Override(TEXT("ClimbUp"), [this](UClimbUpHandler*, UAnimMontage* Montage) { Note("ClimbUp " + Name(Montage)); })
			.Build();
		ASSERT_NE(ClimbUpClass, nullptr);
		Character = SpawnCharacter(FVector(10.0, 20.0, 1000.0));
		// Sets the span the ratios rest on: the capsule reaches from 1000 - 64 = 936 up to 1064, a
		// height of 128.
		Character->GetCapsuleComponent()->InitCapsuleSize(20.f, 64.f);
		Climbing = AddClimbing(Character, [&](UClimbingComponent* New) { ClimbUp = AddHandler<UClimbUpHandler>(New, EClimbingType::ClimbUp, TEXT("ClimbUp"), ClimbUpClass); });
		Climbing->EnableClimbingMode(EClimbingType::ClimbUp);
		// Drops the lines logged by the set-up, so that a test sees only its own.
		TakeLog();
	}

	// The inverse of the ratio: 0.5 gives 936 + 64 = 1000, the capsule's centre.
	static float EdgeAt(float Ratio) { return 936.f + 128.f * Ratio; }
	// A reference into the property, so that a test can write the montage as well as read it.
	static UAnimMontage*& CurrentMontage(UClimbUpHandler* Handler) { return PropertyValue<UAnimMontage*>(Handler, TEXT("CurrentClimbUpMontage")); }
	bool IsBound() const { return Climbing->OnSmoothLocationFinished.Contains(ClimbUp, NAME_OnSmoothLocationFinished); }

	ACharacter* Character = nullptr;
	UClimbingComponent* Climbing = nullptr;
	UClimbUpHandler* ClimbUp = nullptr;
};

TEST_F(FClimbUpHandlerTest, TheFirstMontageWithinTheToleranceInMapOrderIsPlayedAndTheEdgeBroughtToItsHeight)
{
	struct FCase
	{
		const char* Name;
		std::vector<float> Keys;
		float Tolerance;
		float Ratio;
		int32 ExpectedIndex; // into Keys; INDEX_NONE for no climb-up
	};
	// In the first case 0.56 is 0.06 from key 0.5 and only 0.01 from 0.55, yet the first key wins
	// because the search stops at the first match. The second case uses 0.75, 0.25 and 0.5, which
	// floats hold exactly, so it tests an inclusive limit without rounding.
	const FCase Cases[] = {
		{"the earlier key wins over a nearer one", {0.5f, 0.55f}, 0.1f, 0.56f, 0},
		{"exactly the tolerance away", {0.75f}, 0.25f, 0.5f, 0},
		{"the second key when the first is too far", {0.25f, 0.5f}, 0.1f, 0.5f, 1},
		{"a negative tolerance matches nothing", {0.5f}, -0.1f, 0.5f, INDEX_NONE},
		{"no key near", {0.2f}, 0.1f, 0.5f, INDEX_NONE},
		{"no montages", {}, 0.1f, 0.5f, INDEX_NONE},
	};
	UAnimMontage* Earlier = NewObject<UAnimMontage>(GetTransientPackage(), FName(TEXT("AM_Earlier")));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A climb-up in the previous case moved the character, and the ratio is measured from
		// where it stands.
		Character->SetActorLocation(FVector(10.0, 20.0, 1000.0));
		ClimbUp->ClimbUpMontages.Reset();
		std::vector<UAnimMontage*> Montages;
		for (const float Key : Case.Keys)
		{
			// The case's index and the key keep the names apart; NewObject with a name already
			// used in the same outer would reuse that object.
			Montages.push_back(NewObject<UAnimMontage>(ClimbUp, FName(*FString::Printf(TEXT("AM_%d_%d"), int32(&Case - Cases), int32(Key * 100)))));
			ClimbUp->ClimbUpMontages.Add(Key, Montages.back());
		}
		ClimbUp->ClimbUpErrorTolerance = Case.Tolerance;
		// A montage that no case can choose, so a search that wrongly clears or replaces the
		// current one shows up.
		CurrentMontage(ClimbUp) = Earlier;
		const float EdgeZ = EdgeAt(Case.Ratio);

		const bool bStarted = ClimbUp->FindAndStartClimbUp(EdgeZ);

		EXPECT_EQ(bStarted, Case.ExpectedIndex != INDEX_NONE);
		if (Case.ExpectedIndex == INDEX_NONE)
		{
			EXPECT_THAT(TakeLog(), IsEmpty());
			EXPECT_EQ(CurrentMontage(ClimbUp), Earlier) << "a failed search changes nothing";
			EXPECT_EQ(Character->GetActorLocation(), FVector(10.0, 20.0, 1000.0));
			EXPECT_FALSE(IsBound());
			continue;
		}
		// At a smoothing speed of 0 the move, the finish and the handler's clean-up all happen before it returns.
		EXPECT_THAT(TakeLog(), ElementsAre("ClimbUp " + Name(Montages[Case.ExpectedIndex]), "LocationFinished"));
		EXPECT_EQ(CurrentMontage(ClimbUp), nullptr);
		EXPECT_FALSE(IsBound());
		const FVector Location = Character->GetActorLocation();
		EXPECT_EQ(FVector(Location.X, Location.Y, 0.0), FVector(10.0, 20.0, 0.0));
		// In the first case the edge is at 936 + 0.56 * 128 = 1007.68 and the key is 0.5, so the
		// capsule's centre ends at 1007.68.
		EXPECT_NEAR(Climbing->GetEdgeToCharacterRatio(EdgeZ), Case.Keys[Case.ExpectedIndex], 1e-4) << "the edge sits at the montage's height";
	}
}

TEST_F(FClimbUpHandlerTest, TwoStartsBeforeTheMoveFinishesLeaveTwoBindingsThatTheFinishRemovesInTurn)
{
	UAnimMontage* Montage = NewObject<UAnimMontage>(GetTransientPackage(), FName(TEXT("AM_Hang")));
	ClimbUp->ClimbUpMontages.Add(0.5f, Montage);
	// A positive speed spreads the move over frames, so the second start comes while the first is
	// still pending.
	Climbing->LocationSmoothSpeed = 10.f;

	ASSERT_TRUE(ClimbUp->FindAndStartClimbUp(EdgeAt(0.55f)));
	ASSERT_TRUE(ClimbUp->FindAndStartClimbUp(EdgeAt(0.55f)));
	EXPECT_EQ(CurrentMontage(ClimbUp), Montage);
	EXPECT_THAT(TakeLog(), ElementsAre("ClimbUp AM_Hang", "ClimbUp AM_Hang"));

	// The move is 6.4 units and a sixth of the rest is covered each frame, so it comes within the
	// two units that end smoothing after about seven frames.
	Tick(120);
	EXPECT_THAT(TakeLog(), ElementsAre("LocationFinished"));
	EXPECT_EQ(CurrentMontage(ClimbUp), nullptr);
	EXPECT_FALSE(IsBound()) << "the handler ran once per binding";
	EXPECT_NEAR(Character->GetActorLocation().Z, 1000.0 + 0.05 * 128.0, 2.0);
}

TEST_F(FClimbUpHandlerTest, AHandlerWithoutAComponentMeasuresAndMovesNothing)
{
	UClimbUpHandler* Loose = NewObject<UClimbUpHandler>(GetTransientPackage(), ClimbUp->GetClass(), FName(TEXT("Loose")));
	// With an entry in the map, the false result cannot come from having nothing to search.
	Loose->ClimbUpMontages.Add(0.5f, nullptr);
	EXPECT_FALSE(Loose->FindAndStartClimbUp(EdgeAt(0.5f)));
	EXPECT_THAT(TakeLog(), IsEmpty());
}
