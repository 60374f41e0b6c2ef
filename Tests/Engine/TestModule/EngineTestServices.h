#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "GameFramework/PlayerInput.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "EngineTestServices.generated.h"

UCLASS()
class ENGINETESTMODULE_API UTestGameInstance : public UGameInstance
{
	GENERATED_BODY()
};

/** Declared after the early subsystem, which depends on it. */
UCLASS()
class ENGINETESTMODULE_API ULateTestSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;
};

UCLASS()
class ENGINETESTMODULE_API UEarlyTestSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

	ULateTestSubsystem* Dependency = nullptr;
};

/** Only for test game instances. */
UCLASS()
class ENGINETESTMODULE_API UPickyTestSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	bool ShouldCreateSubsystem(UObject* Outer) const override;
};

UCLASS()
class ENGINETESTMODULE_API UPlayerTestSubsystem : public ULocalPlayerSubsystem
{
	GENERATED_BODY()

public:
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;
};

/** Records the input stack it is given each frame, bottom first, by component name. */
UCLASS()
class ENGINETESTMODULE_API URecordingPlayerInput : public UPlayerInput
{
	GENERATED_BODY()

public:
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused) override;
};

/** A timer callback by name, counted. */
UCLASS()
class ENGINETESTMODULE_API UTimerTarget : public UObject
{
	GENERATED_BODY()

public:
	int32 Calls = 0;

	UFUNCTION()
	void OnTimer() { ++Calls; }
};
