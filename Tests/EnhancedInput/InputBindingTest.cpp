/*
 * Binds handlers to actions on the controller's input component, injects keys and checks from the
 * recorder which handlers ran, in what order and with what value. The fixture maps the space bar
 * to a boolean Jump and the left stick's X to a one-axis Move. A Tick evaluates the actions and
 * then calls the bindings, so bindings may change between a key press and the Tick. Started fires
 * in the first frame of a press, Triggered in each frame the key is held.
 */
#include "EnhancedInputTestFixture.h"
#include "Content/ContentClassBuilder.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"

class FInputBindingTest : public FEnhancedInputTest
{
protected:
	void SetUp() override
	{
		// The subsystem used below exists only after the base has started the game.
		FEnhancedInputTest::SetUp();
		Jump = MakeAction();
		Move = MakeAction(EInputActionValueType::Axis1D);
		UInputMappingContext* Context = MakeContext();
		MapKey(Context, Jump, EKeys::SpaceBar);
		MapKey(Context, Move, EKeys::Gamepad_LeftX);
		Subsystem->AddMappingContext(Context, 0);
	}

	UInputAction* Jump = nullptr;
	UInputAction* Move = nullptr;
};

TEST_F(FInputBindingTest, HandlersRunInTheOrderTheyWereBoundWithTheValueOfTheirAction)
{
	InputComponent->BindAction(Move, ETriggerEvent::Triggered, Recorder, &UInputEventRecorder::Record, "Move");
	InputComponent->BindAction(Jump, ETriggerEvent::Started, Recorder, &UInputEventRecorder::RecordWithoutValue, "Jump");
	InputComponent->BindActionValueLambda(Jump, ETriggerEvent::Triggered,
		[this](const FInputActionValue& Value) { Recorder->Record(Value, "JumpLambda"); });
	InputComponent->BindAction(Move, ETriggerEvent::Started, Recorder, &UInputEventRecorder::Record, "MoveStarted");

	Press(EKeys::SpaceBar);
	MoveAxis(EKeys::Gamepad_LeftX, FVector(-0.5, 0, 0));
	Tick();
	// This is the order of binding, grouped neither by action nor by event: both Move handlers
	// run, with Jump's two between them.
	EXPECT_EQ(Recorder->TakeCalls(), "Move Jump JumpLambda MoveStarted");
	// Four calls leave three values, because RecordWithoutValue stores none: index 0 is Move, 1
	// the Jump lambda and 2 MoveStarted.
	ASSERT_EQ(Recorder->Values.size(), 3u);
	EXPECT_EQ(Recorder->Values[0].Get<float>(), -0.5f);
	EXPECT_TRUE(Recorder->Values[1].Get<bool>());
	EXPECT_EQ(Recorder->Values[2].GetValueType(), EInputActionValueType::Axis1D);
}

TEST_F(FInputBindingTest, ANullActionBindsNothing)
{
	// A null action still yields a binding to refer to, with handle 0 and no action, but nothing
	// is added to the component's lists.
	FEnhancedInputActionEventBinding& Member = InputComponent->BindAction(nullptr, ETriggerEvent::Started, Recorder, &UInputEventRecorder::Record, "Null");
	FEnhancedInputActionEventBinding& Lambda = InputComponent->BindActionValueLambda(nullptr, ETriggerEvent::Started, [](const FInputActionValue&) {});
	FEnhancedInputActionEventBinding& Named = InputComponent->BindAction(nullptr, ETriggerEvent::Started, Recorder, FName(TEXT("OnActionWithoutParameters")));
	FEnhancedInputActionValueBinding& Value = InputComponent->BindActionValue(nullptr);

	EXPECT_TRUE(InputComponent->GetActionEventBindings().IsEmpty());
	EXPECT_TRUE(InputComponent->GetActionValueBindings().IsEmpty());
	for (const FEnhancedInputActionEventBinding* Binding : {&Member, &Lambda, &Named})
	{
		EXPECT_EQ(Binding->GetHandle(), 0u);
		EXPECT_EQ(Binding->GetAction(), nullptr);
	}
	// Handle 0 stands for no binding, so there is nothing to remove.
	EXPECT_FALSE(InputComponent->RemoveBindingByHandle(0));
	EXPECT_EQ(InputComponent->GetBoundActionValue(nullptr).Get<FVector>(), FVector::ZeroVector);
	EXPECT_EQ(Value.GetAction(), nullptr);

	Press(EKeys::SpaceBar);
	Tick();
	EXPECT_EQ(Recorder->TakeCalls(), "");
}

TEST_F(FInputBindingTest, HandlersOfADestroyedObjectAreSkipped)
{
	UInputEventRecorder* Doomed = NewObject<UInputEventRecorder>();
	InputComponent->BindAction(Jump, ETriggerEvent::Started, Doomed, &UInputEventRecorder::Record, "Doomed");
	InputComponent->BindAction(Jump, ETriggerEvent::Started, Doomed, FName(TEXT("OnActionWithoutParameters")));
	InputComponent->BindAction(Jump, ETriggerEvent::Started, Recorder, &UInputEventRecorder::Record, "Alive");
	// Marked after binding and before the press, so the check has to happen at call time. It must
	// cover both the method pointer and the named function, and the live handler bound after them
	// still runs.
	Doomed->MarkAsGarbage();

	Press(EKeys::SpaceBar);
	Tick();
	EXPECT_EQ(Recorder->TakeCalls(), "Alive");
	// Marking as garbage frees no memory by itself, so the object can still be read.
	EXPECT_TRUE(Doomed->Calls.empty());
}

TEST_F(FInputBindingTest, AHandlerDestroyingAnotherObjectStopsItsHandlersAtOnce)
{
	UInputEventRecorder* Doomed = NewObject<UInputEventRecorder>();
	// Bound first, so it runs first and marks the target in the middle of the dispatch. The next
	// handler stays silent only if its object is checked right before its own call, not once when
	// the frame starts.
	InputComponent->BindActionValueLambda(Jump, ETriggerEvent::Started, [Doomed](const FInputActionValue&) { Doomed->MarkAsGarbage(); });
	InputComponent->BindAction(Jump, ETriggerEvent::Started, Doomed, &UInputEventRecorder::Record, "Doomed");

	Press(EKeys::SpaceBar);
	Tick();
	EXPECT_TRUE(Doomed->Calls.empty());
}

TEST_F(FInputBindingTest, RemovedAndClearedBindingsNoLongerRun)
{
	const uint32 First = InputComponent->BindAction(Jump, ETriggerEvent::Triggered, Recorder, &UInputEventRecorder::Record, "First").GetHandle();
	const uint32 Second = InputComponent->BindAction(Jump, ETriggerEvent::Triggered, Recorder, &UInputEventRecorder::Record, "Second").GetHandle();
	EXPECT_NE(First, Second);

	Press(EKeys::SpaceBar);
	// Removed after the press but before the Tick, and still not called: the handlers are picked
	// when the frame is processed.
	EXPECT_TRUE(InputComponent->RemoveBindingByHandle(First));
	EXPECT_FALSE(InputComponent->RemoveBindingByHandle(First));
	Tick();
	EXPECT_EQ(Recorder->TakeCalls(), "Second");

	InputComponent->BindActionValue(Jump);
	InputComponent->ClearActionBindings();
	EXPECT_TRUE(InputComponent->GetActionValueBindings().IsEmpty());
	// The space bar was never released, so Triggered would fire again here if a binding had
	// survived.
	Tick();
	EXPECT_EQ(Recorder->TakeCalls(), "");
}

TEST_F(FInputBindingTest, ABoundValueFollowsItsActionEveryFrame)
{
	InputComponent->BindActionValue(Move);
	// A bound value reads as zero before any input, just as an unbound one does.
	EXPECT_EQ(InputComponent->GetBoundActionValue(Move).Get<float>(), 0.0f);
	EXPECT_EQ(InputComponent->GetBoundActionValue(Jump).Get<FVector>(), FVector::ZeroVector) << "not bound";

	MoveAxis(EKeys::Gamepad_LeftX, FVector(0.75, 0, 0));
	Tick();
	EXPECT_EQ(InputComponent->GetBoundActionValue(Move).Get<float>(), 0.75f);

	MoveAxis(EKeys::Gamepad_LeftX, FVector::ZeroVector);
	Tick();
	EXPECT_EQ(InputComponent->GetBoundActionValue(Move).Get<float>(), 0.0f);
}

TEST_F(FInputBindingTest, AReflectedFunctionIsCalledByNameOnlyWhenItTakesTheHandlersParameters)
{
	// Only the first two can be called: the third takes an int32 instead of the handler's
	// parameters, and the fourth doesn't exist.
	const TCHAR* Names[] = {TEXT("OnActionDynamic"), TEXT("OnActionWithoutParameters"), TEXT("OnActionWithOtherParameters"), TEXT("NoSuchFunction")};
	for (const TCHAR* Name : Names)
	{
		InputComponent->BindAction(Jump, ETriggerEvent::Triggered, Recorder, FName(Name));
	}

	Press(EKeys::SpaceBar);
	Tick(0.25f);
	Tick(0.25f);
	EXPECT_EQ(Recorder->TakeCalls(), "Dynamic NoParameters Dynamic NoParameters");
	EXPECT_EQ(Recorder->LastSourceAction, Jump);
	EXPECT_TRUE(Recorder->Values.back().Get<bool>());
	// Two frames of 0.25 add up to 0.5, so the frame of the press already counts in full towards
	// both times.
	EXPECT_FLOAT_EQ(Recorder->LastElapsedTime, 0.5f);
	EXPECT_FLOAT_EQ(Recorder->LastTriggeredTime, 0.5f);
}

TEST_F(FInputBindingTest, AContentFunctionIsCalledByName)
{
	int32 Calls = 0;
	FInputActionValue Received;
	// Builds a class at run time whose OnJump has the signature of a dynamic handler. Its body
	// writes to the two locals above by reference, so they have to outlive the ticks.
	UClass* HandlerClass = FContentClassBuilder(TEXT("/Game/Tests/BP_InputHandler"), UInputEventRecorder::StaticClass())
		.Function(TEXT("OnJump"), FEnhancedInputActionHandlerDynamicSignature::GetDelegateSignature(),
			[&Calls, &Received](UInputEventRecorder*, FInputActionValue Value, float, float, const UInputAction*)
			{
				++Calls;
				Received = Value;
			})
		.Build();
	ASSERT_NE(HandlerClass, nullptr);
	UInputEventRecorder* Handler = NewObject<UInputEventRecorder>(nullptr, HandlerClass);
	InputComponent->BindAction(Jump, ETriggerEvent::Started, Handler, FName(TEXT("OnJump")));

	Press(EKeys::SpaceBar);
	Tick();
	// The key is still down, but Started doesn't repeat, so the count stays at 1.
	Tick();
	EXPECT_EQ(Calls, 1);
	EXPECT_TRUE(Received.Get<bool>());
}

TEST_F(FInputBindingTest, WhileTheGameIsPausedOnlyActionsMarkedForItReachTheirHandlers)
{
	UInputAction* Pause = MakeAction();
	Pause->bTriggerWhenPaused = true;
	UInputMappingContext* MenuContext = MakeContext();
	MapKey(MenuContext, Pause, EKeys::Escape);
	Subsystem->AddMappingContext(MenuContext, 1);
	std::vector<const UInputAction*> Started;
	for (const UInputAction* Action : {Jump, Pause})
	{
		// Action is captured by value, because the loop variable changes, and Started by
		// reference, so that all handlers fill one list.
		InputComponent->BindActionValueLambda(Action, ETriggerEvent::Started, [&Started, Action](const FInputActionValue&) { Started.push_back(Action); });
	}

	struct FRow
	{
		const char* What;
		bool bPaused;
		std::vector<const UInputAction*> Expected;
	};
	const FRow Rows[] = {
		{"paused", true, {Pause}},
		{"playing again", false, {Jump, Pause}},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.What);
		UGameplayStatics::SetGamePaused(World, Row.bPaused);
		EXPECT_EQ(UGameplayStatics::IsGamePaused(World), Row.bPaused);
		Started.clear();
		Press(EKeys::SpaceBar);
		Press(EKeys::Escape);
		Tick();
		EXPECT_EQ(Started, Row.Expected);
		EXPECT_TRUE(PlayerInput->GetActionValue(Jump).Get<bool>()) << "the action is evaluated either way";
		// Both keys must be seen as released before the next row; still held, they would raise no
		// new Started and that row's list would stay empty.
		Release(EKeys::SpaceBar);
		Release(EKeys::Escape);
		Tick();
	}
}
