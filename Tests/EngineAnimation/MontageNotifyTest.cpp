/*
 * Checks when notifies and notify states fire as a playing montage's position moves, and what they
 * are handed. Recording objects, or content classes overriding the same events, append text lines
 * to the fixture's log, which is taken after an update and compared in order. Leaving a state by
 * stop, jump, replay or garbage marking is reported on the following update, not from inside the
 * call that caused it.
 */
#include "AnimTestFixture.h"

#include "Animation/AnimNotifies/AnimNotify_PlayMontageNotify.h"
#include "Content/ContentClassBuilder.h"

#include <functional>

using FMontageNotifyTest = FAnimInstanceTest;

// Late is added before Early, so array order cannot produce the expected time order.
TEST_F(FMontageNotifyTest, NotifiesFireOnceInTimeOrderAsThePositionCrossesThem)
{
	UAnimMontage* Montage = MakeMontage(TEXT("AM_Swing"), 2.f);
	AddNotify(Montage, TEXT("Late"), 0.625f);
	AddNotify(Montage, TEXT("Early"), 0.375f);
	AddState(Montage, TEXT("Window"), 0.5f, 0.5f);
	AddState(Montage, TEXT("Blink"), 1.3f, 0.1f);
	AddNotify(Montage, TEXT("AtEnd"), 2.f);
	AnimInstance->Montage_Play(Montage);

	// One row per 0.25 s update. A state begins on the update that moves past its start and ends
	// on the first update lying wholly after it: Window covers 0.5 to 1.0, begins on the third
	// (0.5 to 0.75) and ends on the fifth (1.0 to 1.25). Blink, from 1.3 to 1.4, fits inside the
	// sixth update but still ends only on the seventh. AtEnd sits exactly on the length and fires
	// before the end reports.
	const FAnimTestLog Expected[] = {
		{},
		{"Notify Early on AM_Swing"},
		{"Begin Window 0.5", "Notify Late on AM_Swing"},
		{},
		{"End Window"},
		{"Begin Blink 0.1"},
		{"End Blink"},
		{"Notify AtEnd on AM_Swing", "BlendingOut AM_Swing", "Ended AM_Swing"},
		{},
	};
	for (int32 Step = 0; Step < int32(std::size(Expected)); ++Step)
	{
		Update(0.25f);
		EXPECT_EQ(TakeLog(), Expected[Step]) << "update " << Step + 1;
	}
}

// The update that begins the state also ticks it. Uneven steps show that the tick gets each
// update's own delta.
TEST_F(FMontageNotifyTest, NotifyStateTicksWithTheFrameDelta)
{
	UAnimMontage* Montage = MakeMontage(TEXT("AM_Swing"), 2.f);
	AddState(Montage, TEXT("Window"), 0.f, 0.5f)->bLogTicks = true;
	AnimInstance->Montage_Play(Montage);
	Update(0.25f);
	Update(0.125f);
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"Begin Window 0.5", "Tick Window 0.25", "Tick Window 0.125"}));
}

TEST_F(FMontageNotifyTest, NotifyStateEndsOnTheNextUpdateOnceItsMontageLeavesIt)
{
	struct FCase { const char* Name; std::function<void(UAnimInstance&, UAnimMontage&)> Leave; FAnimTestLog Expected; };
	// A jump closes the state without interrupting the montage, as 1.0 is outside Window's 0 to
	// 0.75. A replay closes the old play's state and begins the new one's before the old play is
	// reported interrupted.
	const FCase Cases[] = {
		{"stop", [](UAnimInstance& Anim, UAnimMontage&) { Anim.Montage_Stop(0.f); },
			{"End Window", "BlendingOut AM_Swing interrupted", "Ended AM_Swing interrupted"}},
		{"jump", [](UAnimInstance& Anim, UAnimMontage&) { Anim.Montage_JumpToSection(TEXT("Recover")); }, {"End Window"}},
		{"replay", [](UAnimInstance& Anim, UAnimMontage& Montage) { Anim.Montage_Play(&Montage); },
			{"End Window", "Begin Window 0.75", "BlendingOut AM_Swing interrupted", "Ended AM_Swing interrupted"}},
		{"garbage", [](UAnimInstance&, UAnimMontage& Montage) { Montage.MarkAsGarbage(); },
			{"End Window", "BlendingOut AM_Swing interrupted", "Ended AM_Swing interrupted"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		StartOver();
		// Every case makes an AM_Swing, so each needs its own outer to keep the names from
		// clashing.
		UPackage* CasePackage = CreatePackage(*(FString(TEXT("/Game/Tests/")) + UTF8_TO_TCHAR(Case.Name)));
		UAnimMontage* Montage = MakeMontage(TEXT("AM_Swing"), 2.f, {{TEXT("Attack"), 0.f}, {TEXT("Recover"), 1.f}}, CasePackage);
		AddState(Montage, TEXT("Window"), 0.f, 0.75f);
		AnimInstance->Montage_Play(Montage);
		Update(0.25f);
		EXPECT_EQ(TakeLog(), (FAnimTestLog{"Begin Window 0.75"}));

		Case.Leave(*AnimInstance, *Montage);
		EXPECT_TRUE(TakeLog().empty()) << "nothing ends from inside the call";
		Update(0.25f);
		EXPECT_EQ(TakeLog(), Case.Expected);
	}
}

TEST_F(FMontageNotifyTest, MontageNotifyIsReportedByNameThroughTheAnimInstance)
{
	UAnimMontage* Montage = MakeMontage(TEXT("AM_Combo"), 1.f);
	UAnimNotify_PlayMontageNotify* ComboWindow = NewObject<UAnimNotify_PlayMontageNotify>(Montage);
	ComboWindow->NotifyName = TEXT("ComboWindow");
	FAnimNotifyEvent& Event = Montage->Notifies.Emplace_GetRef();
	Event.Notify = ComboWindow;
	Event.SetTime(0.25f);
	AnimInstance->Montage_Play(Montage);
	Update(0.5f);
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"MontageNotify ComboWindow on AM_Combo"}));
}

// Window-like timing applies to content classes too: the 0.5 s state begins on the first update
// and ends on the third. The instance's own update event comes before the notifies of the same
// update.
TEST_F(FMontageNotifyTest, ContentNotifiesAndAnimInstancesRunTheirEvents)
{
	UClass* StateClass = FContentClassBuilder(TEXT("/Game/Tests/ANS_Trail"), UAnimNotifyState::StaticClass())
		.Override(TEXT("Received_NotifyBegin"), [this](UAnimNotifyState*, USkeletalMeshComponent*, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& Reference)
		{
			// Wrong arguments become a different log line, so the final comparison catches them.
			// 0.5 is exact in binary, which makes the equality test sound.
			Log.push_back(Animation && Reference.GetSourceObject() == Animation && TotalDuration == 0.5f ? "content begin" : "bad begin");
			return true;
		})
		.Override(TEXT("Received_NotifyEnd"), [this](UAnimNotifyState*, USkeletalMeshComponent*, UAnimSequenceBase*, const FAnimNotifyEventReference&)
		{
			Log.push_back("content end");
			return true;
		})
		.Register();
	UClass* AnimClass = FContentClassBuilder(TEXT("/Game/Tests/ABP_Hero"), UAnimInstance::StaticClass())
		.Override(TEXT("BlueprintUpdateAnimation"), [this](UAnimInstance*, float DeltaTimeX) { Log.push_back(DeltaTimeX == 0.25f ? "content update" : "bad update"); })
		.Register();
	ASSERT_NE(StateClass, nullptr);
	ASSERT_NE(AnimClass, nullptr);

	// Replaces the fixture's instance before anything plays, so the play and the updates below run
	// on the content class.
	AnimInstance = NewObject<UAnimInstance>(nullptr, AnimClass);
	UAnimMontage* Montage = MakeMontage(TEXT("AM_Swing"), 2.f);
	FAnimNotifyEvent& Event = Montage->Notifies.Emplace_GetRef();
	Event.NotifyStateClass = NewObject<UAnimNotifyState>(Montage, StateClass);
	Event.SetDuration(0.5f);
	AnimInstance->Montage_Play(Montage);
	for (int32 Step = 0; Step < 3; ++Step)
	{
		Update(0.25f);
	}
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"content update", "content begin", "content update", "content update", "content end"}));
}
