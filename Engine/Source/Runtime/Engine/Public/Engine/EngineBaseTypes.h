#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EngineBaseTypes.generated.h"

/** What happened to a key in one input event. */
enum EInputEvent : int
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

/** The phases of a frame in which tick functions run, in this order. */
UENUM(BlueprintType)
enum ETickingGroup : int
{
	TG_PrePhysics UMETA(DisplayName = "Pre Physics"),
	TG_StartPhysics UMETA(Hidden, DisplayName = "Start Physics"),
	TG_DuringPhysics UMETA(DisplayName = "During Physics"),
	TG_EndPhysics UMETA(Hidden, DisplayName = "End Physics"),
	TG_PostPhysics UMETA(DisplayName = "Post Physics"),
	TG_PostUpdateWork UMETA(DisplayName = "Post Update Work"),
	TG_LastDemotable UMETA(Hidden, DisplayName = "Last Demotable"),
	TG_MAX,
};

/** Where to travel: the path of a map, e.g. "/Game/Maps/Arena.Arena". */
struct FURL
{
	FURL() = default;
	explicit FURL(const TCHAR* LocalFilename)
		: Map(LocalFilename ? LocalFilename : TEXT(""))
	{
	}

	FString Map;
};

/** What kind of frame the world is ticking. */
enum ELevelTick
{
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3,
};

/**
 * Whether and when something ticks. Functions that can ever tick are registered when their owner begins play; the
 * world then runs the registered, enabled ones in their group.
 */
USTRUCT()
struct ENGINE_API FTickFunction
{
	GENERATED_BODY()

public:
	UPROPERTY(EditDefaultsOnly, Category = "Tick", AdvancedDisplay)
	ETickingGroup TickGroup = TG_PrePhysics;

	UPROPERTY()
	bool bCanEverTick = false;

	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	bool bStartWithTickEnabled = true;

	/** Before registration this is remembered and wins over bStartWithTickEnabled. */
	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const;
	bool IsTickFunctionRegistered() const { return bRegistered; }

	/** Does nothing for a function that can never tick. */
	void RegisterTickFunction();
	void UnRegisterTickFunction();
	/** Changes whenever any tick function is registered or unregistered, so a world knows to gather its lists again. */
	static uint32 GetRegistrationSerial();

private:
	bool bRegistered = false;
	bool bEnableStateSet = false;
	bool bTickEnabled = false;
};

USTRUCT()
struct ENGINE_API FActorTickFunction : public FTickFunction
{
	GENERATED_BODY()
};

USTRUCT()
struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	GENERATED_BODY()
};
