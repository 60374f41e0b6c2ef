/*
 * Gives tests subsystems and a player input whose calls can be read back in order from the event
 * log. The recording subsystems write after the base class on Initialize and before it on
 * Deinitialize.
 */
#include "EngineTestServices.h"

#include "Components/InputComponent.h"
#include "EngineTestEvents.h"
#include "GameFramework/Actor.h"

void ULateTestSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	EngineTestEvents::Record(TEXT("Late Initialize"));
}

void ULateTestSubsystem::Deinitialize()
{
	EngineTestEvents::Record(TEXT("Late Deinitialize"));
	Super::Deinitialize();
}

void UEarlyTestSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	// Creates the other subsystem now if it does not exist yet, so its line lands in the log
	// before this one's.
	Dependency = Collection.InitializeDependency<ULateTestSubsystem>();
	EngineTestEvents::Record(TEXT("Early Initialize"));
}

void UEarlyTestSubsystem::Deinitialize()
{
	EngineTestEvents::Record(TEXT("Early Deinitialize"));
	Super::Deinitialize();
}

bool UPickyTestSubsystem::ShouldCreateSubsystem(UObject* Outer) const
{
	// A null outer is declined too.
	return Outer && Outer->IsA<UTestGameInstance>();
}

void UPlayerTestSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	EngineTestEvents::Record(TEXT("Player Initialize"));
}

void UPlayerTestSubsystem::Deinitialize()
{
	EngineTestEvents::Record(TEXT("Player Deinitialize"));
	Super::Deinitialize();
}

void URecordingPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float /*DeltaTime*/, const bool /*bGamePaused*/)
{
	FString Stack;
	for (const UInputComponent* Component : InputComponentStack)
	{
		// Gives text such as "Hero.PawnInputComponent0 PC.PC_InputComponent0". Each component
		// needs an owning actor, since its name is read without a check.
		Stack += (Stack.IsEmpty() ? TEXT("") : TEXT(" ")) + Component->GetOwner()->GetName() + TEXT(".") + Component->GetName();
	}
	EngineTestEvents::Record(TEXT("Input ") + Stack);
}
