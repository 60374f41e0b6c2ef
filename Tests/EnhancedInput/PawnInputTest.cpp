/*
 * Checks that the possessed pawn handles input before the player controller, whichever of them
 * bound first. The pawn and a lambda on the controller's component write to one log, whose order
 * is compared.
 */
#include "EnhancedInputTestFixture.h"
#include "InputTestPawn.h"

#include "Content/ContentClassBuilder.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

class FPawnInputTest : public FEnhancedInputTest
{
protected:
	void SetUp() override
	{
		// The action and the pawn class come before the fixture's SetUp, because the pawn is
		// spawned there and needs its JumpAction by then.
		Jump = NewObject<UInputAction>();
		PawnClass = FContentClassBuilder(TEXT("/Game/Tests/BP_InputPawn"), AInputTestPawn::StaticClass())
			.Default(TEXT("JumpAction"), Jump)
			.Build();
		FEnhancedInputTest::SetUp();
		UInputMappingContext* Context = MakeContext();
		MapKey(Context, Jump, EKeys::SpaceBar);
		Subsystem->AddMappingContext(Context, 0);
	}

	UInputAction* Jump = nullptr;
};

TEST_F(FPawnInputTest, APawnsHandlersRunBeforeTheControllersWhateverTheBindingOrder)
{
	AInputTestPawn* FirstPawn = Cast<AInputTestPawn>(PlayerController->GetPawn());
	ASSERT_NE(FirstPawn, nullptr) << "the game mode spawns the content pawn";
	std::vector<std::string> Log;
	FirstPawn->Log = &Log;
	InputComponent->BindActionValueLambda(Jump, ETriggerEvent::Started, [&Log](const FInputActionValue&) { Log.push_back("controller"); });
	Press(EKeys::SpaceBar);
	Tick();
	Release(EKeys::SpaceBar);
	Tick();
	EXPECT_EQ(Log, (std::vector<std::string>{std::string(TCHAR_TO_UTF8(*FirstPawn->GetName())) + " jumps", "controller"}));

	// Possessed now, the new pawn binds after the controller did, yet sits below it in the input stack.
	AInputTestPawn* SecondPawn = World->SpawnActor<AInputTestPawn>(PawnClass);
	ASSERT_NE(SecondPawn, nullptr);
	PlayerController->Possess(SecondPawn);
	// FirstPawn still points to the same log, so the single pawn entry expected below also shows
	// that a pawn no longer possessed does not react.
	SecondPawn->Log = &Log;
	Log.clear();
	Press(EKeys::SpaceBar);
	Tick();
	EXPECT_EQ(Log, (std::vector<std::string>{std::string(TCHAR_TO_UTF8(*SecondPawn->GetName())) + " jumps", "controller"}));
}
