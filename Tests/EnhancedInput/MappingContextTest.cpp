/*
 * Checks how mapping contexts share a key: which context receives it by priority, and what happens
 * to actions when contexts are added, reprioritised or removed. Bound actions report to the
 * recorder under a label, and TakeCalls hands back the labels gathered since the last take,
 * separated by spaces. Key events take effect on the actions when Tick runs, so the number of
 * ticks between a press and a take decides what a test sees.
 */
#include "EnhancedInputTestFixture.h"
#include "InputTriggers.h"

class FMappingContextTest : public FEnhancedInputTest
{
protected:
	/** Jump in one context and Dodge in another, both on SpaceBar. */
	void SetUp() override
	{
		FEnhancedInputTest::SetUp();
		Jump = MakeAction();
		Dodge = MakeAction();
		JumpContext = MakeContext();
		DodgeContext = MakeContext();
		// Neither context is applied here; the tests add them with priorities of their own.
		MapKey(JumpContext, Jump, EKeys::SpaceBar);
		MapKey(DodgeContext, Dodge, EKeys::SpaceBar);
		// Only Started is bound, so a key held over several frames reports once.
		InputComponent->BindAction(Jump, ETriggerEvent::Started, Recorder, &UInputEventRecorder::Record, "Jump");
		InputComponent->BindAction(Dodge, ETriggerEvent::Started, Recorder, &UInputEventRecorder::Record, "Dodge");
	}

	// Press and release get a frame each, so the key is up again afterwards and the next tap is a
	// fresh press.
	std::string TapSpaceBar()
	{
		Press(EKeys::SpaceBar);
		Tick();
		Release(EKeys::SpaceBar);
		Tick();
		return Recorder->TakeCalls();
	}

	UInputAction* Jump = nullptr;
	UInputAction* Dodge = nullptr;
	UInputMappingContext* JumpContext = nullptr;
	UInputMappingContext* DodgeContext = nullptr;
};

TEST_F(FMappingContextTest, AKeyGoesToTheHigherPriorityContextUnlessItsActionLetsItThrough)
{
	struct FCase
	{
		const char* Name;
		int32 JumpPriority;
		int32 DodgePriority;
		bool bJumpConsumesInput;
		const char* Expected;
	};
	// Higher numbers win, also below zero: -2 beats -5, so Dodge gets the key in the third row. In
	// the last row Jump is on top but does not consume, so both actions report.
	const FCase Cases[] = {
		{"jump above", 1, 0, true, "Jump"},
		{"dodge above", 0, 1, true, "Dodge"},
		{"negative priorities", -5, -2, true, "Dodge"},
		{"equal: the context added first", 0, 0, true, "Jump"},
		{"jump lets the key through", 1, 0, false, "Jump Dodge"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Jump->bConsumeInput = Case.bJumpConsumesInput;
		// Drops the previous row's contexts, so both are added anew with Jump first; the row with
		// equal priorities depends on that order.
		Subsystem->ClearAllMappings();
		Subsystem->AddMappingContext(JumpContext, Case.JumpPriority);
		Subsystem->AddMappingContext(DodgeContext, Case.DodgePriority);
		EXPECT_EQ(TapSpaceBar(), Case.Expected);
	}
}

TEST_F(FMappingContextTest, RemovingOrReprioritisingAContextHandsTheKeyOn)
{
	Subsystem->AddMappingContext(JumpContext, 1);
	Subsystem->AddMappingContext(DodgeContext, 0);
	ASSERT_EQ(TapSpaceBar(), "Jump");

	Subsystem->AddMappingContext(JumpContext, -1);
	EXPECT_EQ(TapSpaceBar(), "Dodge") << "adding an applied context again changes its priority";

	// Jump goes back above Dodge before its removal; left at -1 it would lose the key anyway and
	// the tap would prove nothing.
	Subsystem->AddMappingContext(JumpContext, 1);
	Subsystem->RemoveMappingContext(JumpContext);
	EXPECT_FALSE(Subsystem->HasMappingContext(JumpContext));
	EXPECT_TRUE(Subsystem->HasMappingContext(DodgeContext));
	EXPECT_EQ(TapSpaceBar(), "Dodge");

	Subsystem->ClearAllMappings();
	EXPECT_FALSE(Subsystem->HasMappingContext(DodgeContext));
	EXPECT_EQ(TapSpaceBar(), "");
}

TEST_F(FMappingContextTest, NullContextsAndBrokenMappingsAreSkipped)
{
	// One mapping without an action and one with an unknown key join the valid SpaceBar mapping
	// from SetUp, which still has to work at the end.
	MapKey(JumpContext, nullptr, EKeys::E);
	MapKey(JumpContext, Jump, FKey(TEXT("NotAKey")));
	Subsystem->AddMappingContext(nullptr, 5);
	Subsystem->AddMappingContext(JumpContext, 0);
	Subsystem->RemoveMappingContext(nullptr);
	EXPECT_FALSE(Subsystem->HasMappingContext(nullptr));

	Press(EKeys::E);
	EXPECT_FALSE(PlayerInput->InputKey(FInputKeyParams(FKey(TEXT("NotAKey")), IE_Pressed, FVector(1, 0, 0))));
	EXPECT_EQ(TapSpaceBar(), "Jump");
}

TEST_F(FMappingContextTest, UnmapKeyRemovesTheFirstMatchingMapping)
{
	MapKey(JumpContext, Jump, EKeys::Gamepad_FaceButton_Bottom);
	MapKey(JumpContext, Jump, EKeys::SpaceBar);
	JumpContext->UnmapKey(Jump, EKeys::SpaceBar);
	// Dodge is not mapped in this context, so the call removes nothing. The list went from
	// SpaceBar, gamepad, SpaceBar to gamepad, SpaceBar with the call before.
	JumpContext->UnmapKey(Dodge, EKeys::SpaceBar);
	ASSERT_EQ(JumpContext->GetMappings().Num(), 2);
	EXPECT_EQ(JumpContext->GetMappings()[0].Key, EKeys::Gamepad_FaceButton_Bottom);
	EXPECT_EQ(JumpContext->GetMappings()[1].Key, EKeys::SpaceBar);
}

TEST_F(FMappingContextTest, AnActionLeftWithoutMappingsEndsOnTheNextFrame)
{
	// A released trigger keeps Jump ongoing while the key is held, so losing its mapping cancels
	// it. Dodge has no trigger and is already triggered, so it completes instead.
	Jump->Triggers.Add(NewObject<UInputTriggerReleased>(Jump));
	InputComponent->BindAction(Jump, ETriggerEvent::Canceled, Recorder, &UInputEventRecorder::Record, "JumpCanceled");
	InputComponent->BindAction(Dodge, ETriggerEvent::Completed, Recorder, &UInputEventRecorder::Record, "DodgeCompleted");
	// Dodge sits above Jump here and has to let the key through for Jump to start at all.
	Dodge->bConsumeInput = false;
	Subsystem->AddMappingContext(JumpContext, 0);
	Subsystem->AddMappingContext(DodgeContext, 1);

	Press(EKeys::SpaceBar);
	Tick();
	ASSERT_EQ(Recorder->TakeCalls(), "Jump Dodge");

	Subsystem->ClearAllMappings();
	Tick();
	EXPECT_EQ(Recorder->TakeCalls(), "JumpCanceled DodgeCompleted");
}

TEST_F(FMappingContextTest, KeysHeldWhenAContextArrivesWaitForTheirRelease)
{
	Press(EKeys::SpaceBar);
	Tick();
	Subsystem->AddMappingContext(JumpContext, 0);
	Tick();
	EXPECT_EQ(Recorder->TakeCalls(), "") << "the press that opened the context does not reach it";
	// The key is still down from the first press, so this tap only ends that hold; the next one is
	// a real new press.
	EXPECT_EQ(TapSpaceBar(), "") << "released on the first frame of the tap";
	EXPECT_EQ(TapSpaceBar(), "Jump");

	FModifyContextOptions Immediately;
	// With the wait switched off, the held SpaceBar counts for Dodge's context on the next frame.
	Immediately.bIgnoreAllPressedKeysUntilRelease = false;
	Press(EKeys::SpaceBar);
	Tick();
	ASSERT_EQ(Recorder->TakeCalls(), "Jump");
	Subsystem->AddMappingContext(DodgeContext, 1, Immediately);
	Tick();
	EXPECT_EQ(Recorder->TakeCalls(), "Dodge");
}

TEST_F(FMappingContextTest, ActionsHeldThroughAContextChangeCarryOn)
{
	// Shares its label with the Started binding from SetUp, so the first frame gives "Jump Jump"
	// and a later held frame a single "Jump".
	InputComponent->BindAction(Jump, ETriggerEvent::Triggered, Recorder, &UInputEventRecorder::Record, "Jump");
	InputComponent->BindAction(Jump, ETriggerEvent::Completed, Recorder, &UInputEventRecorder::Record, "JumpCompleted");
	Subsystem->AddMappingContext(JumpContext, 0);
	Press(EKeys::SpaceBar);
	Tick();
	ASSERT_EQ(Recorder->TakeCalls(), "Jump Jump");

	// Escape does not compete for SpaceBar, so only the change of contexts itself could disturb
	// the held Jump.
	UInputMappingContext* MenuContext = MakeContext();
	MapKey(MenuContext, MakeAction(), EKeys::Escape);
	Subsystem->AddMappingContext(MenuContext, 1);
	Tick();
	EXPECT_EQ(Recorder->TakeCalls(), "Jump") << "the held key is no new press for a mapping that stays";
}
