#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ScriptMacros.h"
#include "EngineTypes.generated.h"

/** Why an actor or component stops playing. */
UENUM(BlueprintType)
namespace EEndPlayReason
{
	enum Type : int
	{
		Destroyed,
		LevelTransition,
		EndPlayInEditor,
		RemovedFromWorld,
		Quit,
	};
}

/** What a world is for; only game worlds play. */
namespace EWorldType
{
	enum Type
	{
		None,
		Game,
		Editor,
		PIE,
		EditorPreview,
		GamePreview,
		GameRPC,
		Inactive,
	};
}

/** How the game's window covers the screen; the int value is what the user settings store. */
UENUM(BlueprintType)
namespace EWindowMode
{
	enum Type : int
	{
		Fullscreen,
		WindowedFullscreen,
		Windowed,
		NumWindowModes UMETA(Hidden),
	};
}

namespace EWindowMode
{
	/** A stored value that is no window mode reads as Windowed. */
	inline Type ConvertIntToWindowMode(int32 InWindowMode)
	{
		return InWindowMode >= Fullscreen && InWindowMode < NumWindowModes ? Type(InWindowMode) : Windowed;
	}
}

/** How a character moves; the movement component runs the mode's physics each tick. */
UENUM(BlueprintType)
enum EMovementMode : uint8
{
	MOVE_None UMETA(DisplayName = "None"),
	MOVE_Walking UMETA(DisplayName = "Walking"),
	MOVE_NavWalking UMETA(DisplayName = "Navmesh Walking"),
	MOVE_Falling UMETA(DisplayName = "Falling"),
	MOVE_Swimming UMETA(DisplayName = "Swimming"),
	MOVE_Flying UMETA(DisplayName = "Flying"),
	MOVE_Custom UMETA(DisplayName = "Custom"),
	MOVE_MAX UMETA(Hidden),
};

/** What to do when a spawned actor would overlap something; there is no collision yet, so every actor spawns. */
UENUM(BlueprintType)
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding,
};

/** What a move does to a simulated body's velocity: keep it from the move, keep it as it was, or reset it. */
UENUM()
enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics,
};

UENUM()
enum class EAttachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
	SnapToTarget,
};

UENUM()
enum class EDetachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
};

/** How location, rotation and scale are taken when a component is attached. */
struct ENGINE_API FAttachmentTransformRules
{
	static FAttachmentTransformRules KeepRelativeTransform;
	static FAttachmentTransformRules KeepWorldTransform;
	static FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static FAttachmentTransformRules SnapToTargetIncludingScale;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}
	FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule, EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
		: LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	bool bWeldSimulatedBodies;
};

/** How location, rotation and scale are kept when a component is detached. */
struct ENGINE_API FDetachmentTransformRules
{
	static FDetachmentTransformRules KeepRelativeTransform;
	static FDetachmentTransformRules KeepWorldTransform;

	FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
		: LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bCallModify(bInCallModify)
	{
	}

	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	bool bCallModify;
};

DECLARE_DYNAMIC_DELEGATE(FTimerDynamicDelegate);
