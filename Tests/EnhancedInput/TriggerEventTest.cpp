/*
 * Checks which events an action raises as the state of its triggers changes from frame to frame.
 * SetUpJump gives Jump one trigger setup and binds the five events, and Play turns a string of
 * letters into key events and ticks, returning the labels recorded in each frame. Another test
 * replaces the key with a scripted trigger to reach the state transitions directly. The rest cover
 * actuation thresholds, values that modifiers reduce to zero, and the separation between an
 * action's triggers and the player's copies.
 */
#include "Content/ContentClassBuilder.h"
#include "EnhancedInputTestFixture.h"
#include "InputTriggers.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
	// Names the trigger to add and whether it goes on the key mapping or on the action.
	enum class ETriggerSetup
	{
		None,
		MappingDown,
		MappingPressed,
		MappingReleased,
		ActionPressed,
		ActionReleased,
	};

	struct FSequenceCase
	{
		const char* Name;
		ETriggerSetup Setup;
		/** One letter a frame: P press, R release, T press and release within the frame, - nothing. */
		const char* Frames;
		// One string for each letter of Frames, empty where the frame raises no event.
		std::vector<std::string> Expected;
	};
}

// GoogleTest finds PrintTo through the namespace of the argument's type, so it stands beside
// ETriggerEvent at global scope; inside the unnamed namespace above it would not be picked up.
// Events are flags, so a combined value prints several names.
static void PrintTo(ETriggerEvent Event, std::ostream* Os)
{
	const std::pair<ETriggerEvent, const char*> Names[] = {{ETriggerEvent::Started, "Started"}, {ETriggerEvent::Ongoing, "Ongoing"},
		{ETriggerEvent::Triggered, "Triggered"}, {ETriggerEvent::Completed, "Completed"}, {ETriggerEvent::Canceled, "Canceled"}};
	for (const auto& [Flag, Name] : Names)
	{
		if (EnumHasAnyFlags(Event, Flag))
		{
			*Os << Name << " ";
		}
	}
}

class FTriggerEventTest : public FEnhancedInputTest
{
protected:
	/** Jump on SpaceBar, with every trigger event bound in the order Started, Ongoing, Triggered, Completed, Canceled. */
	void SetUpJump(const ETriggerSetup Setup)
	{
		Jump = MakeAction();
		UInputMappingContext* Context = MakeContext();
		// The triggers are put in place before the context is added, since the player works on
		// copies of them.
		FEnhancedActionKeyMapping& Mapping = MapKey(Context, Jump, EKeys::SpaceBar);
		switch (Setup)
		{
		case ETriggerSetup::None:
			break;
		case ETriggerSetup::MappingDown:
			Mapping.Triggers.Add(NewObject<UInputTriggerDown>(Context));
			break;
		case ETriggerSetup::MappingPressed:
			Mapping.Triggers.Add(NewObject<UInputTriggerPressed>(Context));
			break;
		case ETriggerSetup::MappingReleased:
			Mapping.Triggers.Add(NewObject<UInputTriggerReleased>(Context));
			break;
		case ETriggerSetup::ActionPressed:
			Jump->Triggers.Add(NewObject<UInputTriggerPressed>(Jump));
			break;
		case ETriggerSetup::ActionReleased:
			Jump->Triggers.Add(NewObject<UInputTriggerReleased>(Jump));
			break;
		}
		Subsystem->AddMappingContext(Context, 0);
		// Two events of the same frame are recorded in this order, which is why the expected
		// strings read "Started Triggered".
		const std::pair<ETriggerEvent, const char*> Events[] = {{ETriggerEvent::Started, "Started"}, {ETriggerEvent::Ongoing, "Ongoing"},
			{ETriggerEvent::Triggered, "Triggered"}, {ETriggerEvent::Completed, "Completed"}, {ETriggerEvent::Canceled, "Canceled"}};
		for (const auto& [Event, Label] : Events)
		{
			InputComponent->BindAction(Jump, Event, Recorder, &UInputEventRecorder::Record, Label);
		}
	}

	// A T passes both checks below, so press and release reach the same tick, while a dash only
	// ticks. The key state carries over to the next call; the sequences in the table all end with
	// the key up, so their rows do not affect one another.
	std::vector<std::string> Play(const char* Frames)
	{
		std::vector<std::string> Seen;
		for (const char* Frame = Frames; *Frame; ++Frame)
		{
			if (*Frame == 'P' || *Frame == 'T')
			{
				Press(EKeys::SpaceBar);
			}
			if (*Frame == 'R' || *Frame == 'T')
			{
				Release(EKeys::SpaceBar);
			}
			Tick();
			Seen.push_back(Recorder->TakeCalls());
		}
		return Seen;
	}

	UInputAction* Jump = nullptr;
};

TEST_F(FTriggerEventTest, PressHoldReleaseSequencesGiveTheEventsOfTheirTriggers)
{
	// A pressed trigger fires for a single frame, so the action completes on the second frame even
	// though the key is still down. A released trigger is ongoing from the press on and fires on
	// the release: P--R- gives Started, Ongoing, Ongoing, Triggered, Completed. With T it still
	// needs a frame to start, so Triggered follows one frame later.
	const FSequenceCase Cases[] = {
		{"no trigger: triggered while held", ETriggerSetup::None, "P--R-",
			{"Started Triggered", "Triggered", "Triggered", "Completed", ""}},
		{"down: the same as none", ETriggerSetup::MappingDown, "P--R-",
			{"Started Triggered", "Triggered", "Triggered", "Completed", ""}},
		{"pressed on the mapping: once per press", ETriggerSetup::MappingPressed, "P--R-PR",
			{"Started Triggered", "Completed", "", "", "", "Started Triggered", "Completed"}},
		{"pressed on the action", ETriggerSetup::ActionPressed, "P--R-",
			{"Started Triggered", "Completed", "", "", ""}},
		{"released on the mapping: ongoing while held", ETriggerSetup::MappingReleased, "P--R-",
			{"Started", "Ongoing", "Ongoing", "Triggered", "Completed"}},
		{"released on the action", ETriggerSetup::ActionReleased, "P-R-",
			{"Started", "Ongoing", "Triggered", "Completed"}},
		{"a tap within one frame still counts", ETriggerSetup::None, "T--",
			{"Started Triggered", "Completed", ""}},
		{"a tap releases a released trigger at once", ETriggerSetup::MappingReleased, "T--",
			{"Started", "Triggered", "Completed"}},
		{"each press starts again", ETriggerSetup::None, "PRPR",
			{"Started Triggered", "Completed", "Started Triggered", "Completed"}},
		{"a release without a press does nothing", ETriggerSetup::None, "R-",
			{"", ""}},
	};
	for (const FSequenceCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Removes the last row's context and bindings; SetUpJump creates a new Jump, and the old
		// one would otherwise go on reporting under the same labels.
		Subsystem->ClearAllMappings();
		InputComponent->ClearActionBindings();
		SetUpJump(Case.Setup);
		EXPECT_EQ(Play(Case.Frames), Case.Expected);
	}
}

TEST_F(FTriggerEventTest, EachChangeOfTriggerStateRaisesTheEventsOfTheEnginesTable)
{
	// A trigger that reports whatever state the row asks for, so every transition is reached directly.
	ETriggerState Scripted = ETriggerState::None;
	UClass* ScriptedTrigger = FContentClassBuilder(TEXT("/Game/Tests/BP_ScriptedTrigger"), UInputTrigger::StaticClass())
		.Override(TEXT("UpdateState"), [&Scripted](UInputTrigger*, const UEnhancedPlayerInput*, FInputActionValue, float) { return Scripted; })
		.Build();
	ASSERT_NE(ScriptedTrigger, nullptr);
	UInputAction* Action = MakeAction();
	Action->Triggers.Add(NewObject<UInputTrigger>(Action, ScriptedTrigger));
	UInputMappingContext* Context = MakeContext();
	// SpaceBar is not pressed in this test. The mapping is there to have the action evaluated, and
	// the state comes from the trigger alone.
	MapKey(Context, Action, EKeys::SpaceBar);
	Subsystem->AddMappingContext(Context, 0);
	std::vector<ETriggerEvent> Raised;
	for (const ETriggerEvent Event : {ETriggerEvent::Started, ETriggerEvent::Ongoing, ETriggerEvent::Triggered, ETriggerEvent::Completed, ETriggerEvent::Canceled})
	{
		// Event is captured by value because the loop variable is gone when the handler runs;
		// Raised outlives the ticks and is captured by reference.
		InputComponent->BindActionValueLambda(Action, Event, [&Raised, Event](const FInputActionValue&) { Raised.push_back(Event); });
	}

	struct FTransition
	{
		ETriggerState From;
		ETriggerState To;
		std::vector<ETriggerEvent> Expected;
	};
	// Covers all nine pairs of the three states. Started is raised only on leaving None, so going
	// from Triggered back to Ongoing gives Ongoing.
	const FTransition Table[] = {
		{ETriggerState::None, ETriggerState::None, {}},
		{ETriggerState::None, ETriggerState::Ongoing, {ETriggerEvent::Started}},
		{ETriggerState::None, ETriggerState::Triggered, {ETriggerEvent::Started, ETriggerEvent::Triggered}},
		{ETriggerState::Ongoing, ETriggerState::None, {ETriggerEvent::Canceled}},
		{ETriggerState::Ongoing, ETriggerState::Ongoing, {ETriggerEvent::Ongoing}},
		{ETriggerState::Ongoing, ETriggerState::Triggered, {ETriggerEvent::Triggered}},
		{ETriggerState::Triggered, ETriggerState::None, {ETriggerEvent::Completed}},
		{ETriggerState::Triggered, ETriggerState::Ongoing, {ETriggerEvent::Ongoing}},
		{ETriggerState::Triggered, ETriggerState::Triggered, {ETriggerEvent::Triggered}},
	};
	for (const FTransition& Row : Table)
	{
		SCOPED_TRACE(testing::Message() << "from state " << static_cast<int>(Row.From) << " to state " << static_cast<int>(Row.To));
		// Passing through None first cuts the row off from the state the previous one ended in.
		// For Triggered to Ongoing the ticks see None, Triggered and then Ongoing.
		for (const ETriggerState State : {ETriggerState::None, Row.From})
		{
			Scripted = State;
			Tick();
		}
		// Discards the events raised on the way to From, leaving those of the transition under
		// test.
		Raised.clear();
		Scripted = Row.To;
		Tick();
		EXPECT_EQ(Raised, Row.Expected);
	}
}

TEST_F(FTriggerEventTest, ActuationThresholdDecidesWhenAnAnalogValueTriggers)
{
	UInputAction* Aim = MakeAction(EInputActionValueType::Axis1D);
	UInputAction* AimHard = MakeAction(EInputActionValueType::Axis1D);
	UInputMappingContext* Context = MakeContext();
	// Both actions read the same axis in one context, and Aim does not keep the value from
	// AimHard.
	MapKey(Context, Aim, EKeys::Gamepad_LeftTriggerAxis);
	UInputTriggerDown* Down = NewObject<UInputTriggerDown>(Context);
	Down->ActuationThreshold = 0.5f;
	MapKey(Context, AimHard, EKeys::Gamepad_LeftTriggerAxis).Triggers.Add(Down);
	Subsystem->AddMappingContext(Context, 0);
	InputComponent->BindAction(Aim, ETriggerEvent::Triggered, Recorder, &UInputEventRecorder::Record, "Aim");
	InputComponent->BindAction(AimHard, ETriggerEvent::Triggered, Recorder, &UInputEventRecorder::Record, "AimHard");

	// The threshold is inclusive: 0.5 triggers AimHard and 0.49 does not. Aim has no trigger of
	// its own and fires for any of the values but zero.
	const std::pair<double, const char*> Steps[] = {{0.3, "Aim"}, {0.5, "Aim AimHard"}, {0.49, "Aim"}, {0.0, ""}};
	for (const auto& [Position, Expected] : Steps)
	{
		MoveAxis(EKeys::Gamepad_LeftTriggerAxis, FVector(Position, 0, 0));
		Tick();
		EXPECT_EQ(Recorder->TakeCalls(), Expected) << "at " << Position;
	}
}

TEST_F(FTriggerEventTest, AValueTheActionsModifiersTakeToZeroDoesNotTrigger)
{
	UInputAction* Move = MakeAction(EInputActionValueType::Axis2D);
	// The event depends on the value after the action's own modifiers. At 0.1 the stick is off
	// centre, yet the dead zone leaves zero and nothing triggers; at 0.6 a nonzero value remains.
	Move->Modifiers.Add(NewObject<UInputModifierDeadZone>(Move));
	UInputMappingContext* Context = MakeContext();
	MapKey(Context, Move, EKeys::Gamepad_Left2D);
	Subsystem->AddMappingContext(Context, 0);
	InputComponent->BindAction(Move, ETriggerEvent::Triggered, Recorder, &UInputEventRecorder::Record, "Move");

	MoveAxis(EKeys::Gamepad_LeftX, FVector(0.1, 0, 0));
	Tick();
	EXPECT_EQ(Recorder->TakeCalls(), "") << "inside the dead zone";
	MoveAxis(EKeys::Gamepad_LeftX, FVector(0.6, 0, 0));
	Tick();
	EXPECT_EQ(Recorder->TakeCalls(), "Move");
}

TEST_F(FTriggerEventTest, AZeroValueIsNeverActuatedWhateverTheThreshold)
{
	UInputTriggerDown* Down = NewObject<UInputTriggerDown>();
	// Comparing the value with the threshold alone would count 0 as actuated for both of these,
	// since 0 is not below 0 or -1. Zero has to be excluded separately, while 0.01 still passes.
	for (const float Threshold : {0.0f, -1.0f})
	{
		Down->ActuationThreshold = Threshold;
		EXPECT_FALSE(Down->IsActuated(FInputActionValue(0.0f))) << Threshold;
		EXPECT_TRUE(Down->IsActuated(FInputActionValue(0.01f))) << Threshold;
	}
}

TEST_F(FTriggerEventTest, ThePlayerWorksOnCopiesOfTheTriggers)
{
	SetUpJump(ETriggerSetup::ActionPressed);
	// One frame with the key down is enough for the player's trigger to remember a nonzero
	// LastValue.
	Play("P");

	const FInputActionInstance* Mine = PlayerInput->FindActionInstanceData(Jump);
	ASSERT_NE(Mine, nullptr);
	// Guards the indexing below.
	ASSERT_EQ(Mine->GetTriggers().Num(), 1);
	EXPECT_NE(Mine->GetTriggers()[0].Get(), Jump->Triggers[0].Get()) << "the player works on a copy";
	EXPECT_TRUE(Mine->GetTriggers()[0]->LastValue.Get<bool>());
	// LastValue changes while playing, so writing it to the asset would carry one player's state
	// over to whoever else uses the action.
	EXPECT_FALSE(Jump->Triggers[0]->LastValue.Get<bool>()) << "the asset's trigger is untouched";
}
