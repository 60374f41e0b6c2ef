/*
 * Checks the life of a montage play: what starting returns, how position advances, and when
 * blend-out and end are reported. Calls that stop or replace a montage take effect on the queries
 * at once, while their reports wait for the next Update, so the tests look at the log both before
 * and after it. Passing a null montage to Montage_IsPlaying asks about any montage.
 */
#include "AnimTestFixture.h"

#include <limits>

using FMontagePlaybackTest = FAnimInstanceTest;

TEST_F(FMontagePlaybackTest, PlayGivesLengthOrDurationAndRefusesWhatCannotPlay)
{
	UAnimMontage* Montage = MakeMontage(TEXT("AM_Swing"), 2.f);
	UAnimMontage* Empty = MakeMontage(TEXT("AM_Empty"), 0.f);
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const float Infinity = std::numeric_limits<float>::infinity();
	struct FCase { UAnimMontage* Montage; float Rate; EMontagePlayReturnType ReturnType; float Expected; };
	// Duration divides the length by the rate, 2 / 2 = 1, while MontageLength ignores the rate. A
	// null or empty montage, or a rate that is zero, negative, NaN or infinite, returns 0 and
	// starts nothing.
	const FCase Cases[] = {
		{Montage, 1.f, EMontagePlayReturnType::MontageLength, 2.f},
		{Montage, 2.f, EMontagePlayReturnType::MontageLength, 2.f},
		{Montage, 2.f, EMontagePlayReturnType::Duration, 1.f},
		{nullptr, 1.f, EMontagePlayReturnType::MontageLength, 0.f},
		{Empty, 1.f, EMontagePlayReturnType::MontageLength, 0.f},
		{Montage, 0.f, EMontagePlayReturnType::MontageLength, 0.f},
		{Montage, -1.f, EMontagePlayReturnType::MontageLength, 0.f},
		{Montage, NaN, EMontagePlayReturnType::MontageLength, 0.f},
		{Montage, Infinity, EMontagePlayReturnType::Duration, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "rate " << Case.Rate);
		// Without this, a play left by an earlier row would make the refused rows look as if they
		// had started.
		AnimInstance->StopAllMontages(0.f);
		EXPECT_EQ(AnimInstance->Montage_Play(Case.Montage, Case.Rate, Case.ReturnType), Case.Expected);
		EXPECT_EQ(AnimInstance->Montage_IsPlaying(nullptr), Case.Expected > 0.f);
	}
}

TEST_F(FMontagePlaybackTest, MontageEndsAtItsEndAndReportsOnce)
{
	UAnimMontage* Montage = MakeMontage(TEXT("AM_Swing"), 1.f);
	int32 EndCalls = 0;
	// Starts as true so that the later check fails if the delegate never runs.
	bool bEndInterrupted = true;
	// Starting at 0.25, the first 0.5 s update reaches 0.75 and the second passes the end at 1.0.
	AnimInstance->Montage_Play(Montage, 1.f, EMontagePlayReturnType::MontageLength, 0.25f);
	FOnMontageEnded EndDelegate = FOnMontageEnded::CreateLambda([&](UAnimMontage* Ended, bool bInterrupted)
	{
		EndCalls += Ended == Montage;
		bEndInterrupted = bInterrupted;
	});
	AnimInstance->Montage_SetEndDelegate(EndDelegate, Montage);

	Update(0.5f);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Montage), 0.75f);
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), Montage);
	EXPECT_TRUE(TakeLog().empty());

	Update(0.5f);
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(Montage));
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), nullptr);
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"BlendingOut AM_Swing", "Ended AM_Swing"}));
	EXPECT_EQ(EndCalls, 1);
	EXPECT_FALSE(bEndInterrupted);

	Update(0.5f);
	EXPECT_TRUE(TakeLog().empty());
	EXPECT_EQ(EndCalls, 1);
}

// The incoming montage's 0.25 s blend-in sets how long the interrupted one takes to blend out.
// After 0.125 s only the blend-out has been reported; the end follows at 0.25 s, while the second
// montage has advanced by the same time.
TEST_F(FMontagePlaybackTest, InterruptedMontageIsReportedOnTheNextUpdateAfterItsBlend)
{
	UAnimMontage* First = MakeMontage(TEXT("AM_First"), 2.f);
	UAnimMontage* Second = MakeMontage(TEXT("AM_Second"), 2.f);
	Second->BlendIn.SetBlendTime(0.25f);
	AnimInstance->Montage_Play(First);
	Update(0.5f);

	AnimInstance->Montage_Play(Second);
	EXPECT_TRUE(TakeLog().empty()) << "nothing is reported from inside Montage_Play";
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(First));
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), Second);

	Update(0.125f);
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"BlendingOut AM_First interrupted"}));
	Update(0.125f);
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"Ended AM_First interrupted"}));
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Second));
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Second), 0.25f);
}

TEST_F(FMontagePlaybackTest, StopTargetsTheGivenMontageOrEveryOne)
{
	UAnimMontage* First = MakeMontage(TEXT("AM_First"), 2.f);
	UAnimMontage* Second = MakeMontage(TEXT("AM_Second"), 2.f);
	AnimInstance->Montage_Play(First);
	// With stopping turned off both montages play side by side, and the one started first stays
	// the current one.
	AnimInstance->Montage_Play(Second, 1.f, EMontagePlayReturnType::MontageLength, 0.f, /*bStopAllMontages*/ false);
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), First);

	AnimInstance->Montage_Stop(0.f, First);
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(First));
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Second));
	// The pending reports of the zero-length stop still come out on an update whose delta is
	// unusable, so reporting does not depend on time advancing.
	Update(std::numeric_limits<float>::quiet_NaN());
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"BlendingOut AM_First interrupted", "Ended AM_First interrupted"}));
	EXPECT_EQ(AnimInstance->Montage_GetPosition(Second), 0.f) << "a NaN delta moves nothing";

	AnimInstance->StopAllMontages(0.5f);
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(nullptr));
	// The 0.5 s blend-out needs both updates; the log is read once, after the second.
	Update(0.25f);
	Update(0.25f);
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"BlendingOut AM_Second interrupted", "Ended AM_Second interrupted"}));
}

TEST_F(FMontagePlaybackTest, HandlersMayPlayMontagesFromAnEndReport)
{
	UAnimMontage* First = MakeMontage(TEXT("AM_First"), 0.5f);
	UAnimMontage* Second = MakeMontage(TEXT("AM_Second"), 2.f);
	AnimInstance->Montage_Play(First);
	// Starts a montage while the instance is still reporting an end, so the list of plays changes
	// in the middle of an update.
	FOnMontageEnded PlayNext = FOnMontageEnded::CreateLambda([this, Second](UAnimMontage*, bool) { AnimInstance->Montage_Play(Second); });
	AnimInstance->Montage_SetEndDelegate(PlayNext);

	// The update overshoots the 0.5 s end by half a second, but that rest is not given to the new
	// play: after the next 0.5 s it stands at 0.5, not 1.0.
	Update(1.f);
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), Second);
	Update(0.5f);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Second), 0.5f);
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"BlendingOut AM_First", "Ended AM_First"}));
}

// The end is still reported, with the montage's name, though the asset was marked between two
// updates.
TEST_F(FMontagePlaybackTest, MontageMarkedAsGarbageEndsInterrupted)
{
	UAnimMontage* Montage = MakeMontage(TEXT("AM_Swing"), 2.f);
	AnimInstance->Montage_Play(Montage);
	Montage->MarkAsGarbage();
	Update(0.25f);
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"BlendingOut AM_Swing interrupted", "Ended AM_Swing interrupted"}));
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(nullptr));
}
