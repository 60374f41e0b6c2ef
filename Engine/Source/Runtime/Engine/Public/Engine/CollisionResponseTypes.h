/*
 * Defines the values that collision settings are made of: the kind of collision, the channel a
 * primitive belongs to and its response to each channel. A channel's number is also its index in
 * the response container. The two query enums are numbered separately, by position in lists the
 * collision profile keeps, so a query value must go through UCollisionProfile or UEngineTypes to
 * become a channel and must not be cast to one.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "CollisionResponseTypes.generated.h"

/** Which kinds of collision a primitive takes part in. */
UENUM(BlueprintType)
namespace ECollisionEnabled
{
	enum Type : int
	{
		NoCollision,
		QueryOnly,
		/* Overlap queries do not see a primitive with this setting, although its value lies
		   between the two that they do see. */
		PhysicsOnly,
		QueryAndPhysics,
	};
}

/** Whether overlap queries see a primitive with these settings. */
inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type CollisionEnabled)
{
	/* Compares by name because the query settings are 1 and 3, with PhysicsOnly at 2 between them,
	   so a single threshold could not separate them. */
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

/* Values run from 0 without gaps because arrays of ECC_MAX entries are indexed by them. Inserting
   a channel in the middle renumbers those after it, which changes the meaning of any number stored
   elsewhere. */
UENUM(BlueprintType)
enum ECollisionChannel : int
{
	ECC_WorldStatic UMETA(DisplayName = "WorldStatic"),
	ECC_WorldDynamic UMETA(DisplayName = "WorldDynamic"),
	ECC_Pawn UMETA(DisplayName = "Pawn"),
	ECC_Visibility UMETA(DisplayName = "Visibility"),
	ECC_Camera UMETA(DisplayName = "Camera"),
	ECC_PhysicsBody UMETA(DisplayName = "PhysicsBody"),
	ECC_Vehicle UMETA(DisplayName = "Vehicle"),
	ECC_Destructible UMETA(DisplayName = "Destructible"),
	ECC_EngineTraceChannel1 UMETA(Hidden),
	ECC_EngineTraceChannel2 UMETA(Hidden),
	ECC_EngineTraceChannel3 UMETA(Hidden),
	ECC_EngineTraceChannel4 UMETA(Hidden),
	ECC_EngineTraceChannel5 UMETA(Hidden),
	ECC_EngineTraceChannel6 UMETA(Hidden),
	/* The eighteen game channels take the values 14 to 31, after eight named channels (0 to 7) and
	   six engine ones (8 to 13). */
	ECC_GameTraceChannel1 UMETA(Hidden),
	ECC_GameTraceChannel2 UMETA(Hidden),
	ECC_GameTraceChannel3 UMETA(Hidden),
	ECC_GameTraceChannel4 UMETA(Hidden),
	ECC_GameTraceChannel5 UMETA(Hidden),
	ECC_GameTraceChannel6 UMETA(Hidden),
	ECC_GameTraceChannel7 UMETA(Hidden),
	ECC_GameTraceChannel8 UMETA(Hidden),
	ECC_GameTraceChannel9 UMETA(Hidden),
	ECC_GameTraceChannel10 UMETA(Hidden),
	ECC_GameTraceChannel11 UMETA(Hidden),
	ECC_GameTraceChannel12 UMETA(Hidden),
	ECC_GameTraceChannel13 UMETA(Hidden),
	ECC_GameTraceChannel14 UMETA(Hidden),
	ECC_GameTraceChannel15 UMETA(Hidden),
	ECC_GameTraceChannel16 UMETA(Hidden),
	ECC_GameTraceChannel17 UMETA(Hidden),
	ECC_GameTraceChannel18 UMETA(Hidden),
	/* Has the value 32, so it still occupies a slot in each per-channel array. */
	ECC_OverlapAll_Deprecated UMETA(Hidden),
	/* At 33 this is the number of channels, not a channel; the collision profile also returns it
	   when a name or index matches none. */
	ECC_MAX UMETA(Hidden),
};

/** The trace channels in the order the collision profile lists them: Visibility, Camera, then the project's. */
UENUM(BlueprintType)
enum ETraceTypeQuery : int
{
	/* Names count from 1 but values from 0: TraceTypeQuery1 is 0 and stands for Visibility,
	   TraceTypeQuery2 is 1 and stands for Camera. */
	TraceTypeQuery1 UMETA(Hidden),
	TraceTypeQuery2 UMETA(Hidden),
	TraceTypeQuery3 UMETA(Hidden),
	TraceTypeQuery4 UMETA(Hidden),
	TraceTypeQuery5 UMETA(Hidden),
	TraceTypeQuery6 UMETA(Hidden),
	TraceTypeQuery7 UMETA(Hidden),
	TraceTypeQuery8 UMETA(Hidden),
	TraceTypeQuery9 UMETA(Hidden),
	TraceTypeQuery10 UMETA(Hidden),
	TraceTypeQuery11 UMETA(Hidden),
	TraceTypeQuery12 UMETA(Hidden),
	TraceTypeQuery13 UMETA(Hidden),
	TraceTypeQuery14 UMETA(Hidden),
	TraceTypeQuery15 UMETA(Hidden),
	TraceTypeQuery16 UMETA(Hidden),
	TraceTypeQuery17 UMETA(Hidden),
	TraceTypeQuery18 UMETA(Hidden),
	TraceTypeQuery19 UMETA(Hidden),
	TraceTypeQuery20 UMETA(Hidden),
	TraceTypeQuery21 UMETA(Hidden),
	TraceTypeQuery22 UMETA(Hidden),
	TraceTypeQuery23 UMETA(Hidden),
	TraceTypeQuery24 UMETA(Hidden),
	TraceTypeQuery25 UMETA(Hidden),
	TraceTypeQuery26 UMETA(Hidden),
	TraceTypeQuery27 UMETA(Hidden),
	TraceTypeQuery28 UMETA(Hidden),
	TraceTypeQuery29 UMETA(Hidden),
	TraceTypeQuery30 UMETA(Hidden),
	TraceTypeQuery31 UMETA(Hidden),
	TraceTypeQuery32 UMETA(Hidden),
	/* Also the answer when a channel is not a trace type, so check for it before using a converted
	   value. */
	TraceTypeQuery_MAX UMETA(Hidden),
};

/** The object channels in the order the collision profile lists them: the engine's six, then the project's. */
UENUM(BlueprintType)
enum EObjectTypeQuery : int
{
	/* With the engine's six object channels first, the project's first one is ObjectTypeQuery7,
	   whose value is 6. */
	ObjectTypeQuery1 UMETA(Hidden),
	ObjectTypeQuery2 UMETA(Hidden),
	ObjectTypeQuery3 UMETA(Hidden),
	ObjectTypeQuery4 UMETA(Hidden),
	ObjectTypeQuery5 UMETA(Hidden),
	ObjectTypeQuery6 UMETA(Hidden),
	ObjectTypeQuery7 UMETA(Hidden),
	ObjectTypeQuery8 UMETA(Hidden),
	ObjectTypeQuery9 UMETA(Hidden),
	ObjectTypeQuery10 UMETA(Hidden),
	ObjectTypeQuery11 UMETA(Hidden),
	ObjectTypeQuery12 UMETA(Hidden),
	ObjectTypeQuery13 UMETA(Hidden),
	ObjectTypeQuery14 UMETA(Hidden),
	ObjectTypeQuery15 UMETA(Hidden),
	ObjectTypeQuery16 UMETA(Hidden),
	ObjectTypeQuery17 UMETA(Hidden),
	ObjectTypeQuery18 UMETA(Hidden),
	ObjectTypeQuery19 UMETA(Hidden),
	ObjectTypeQuery20 UMETA(Hidden),
	ObjectTypeQuery21 UMETA(Hidden),
	ObjectTypeQuery22 UMETA(Hidden),
	ObjectTypeQuery23 UMETA(Hidden),
	ObjectTypeQuery24 UMETA(Hidden),
	ObjectTypeQuery25 UMETA(Hidden),
	ObjectTypeQuery26 UMETA(Hidden),
	ObjectTypeQuery27 UMETA(Hidden),
	ObjectTypeQuery28 UMETA(Hidden),
	ObjectTypeQuery29 UMETA(Hidden),
	ObjectTypeQuery30 UMETA(Hidden),
	ObjectTypeQuery31 UMETA(Hidden),
	ObjectTypeQuery32 UMETA(Hidden),
	ObjectTypeQuery_MAX UMETA(Hidden),
};

/** Ordered: the weaker of two responses is what a pair gets. */
UENUM(BlueprintType)
enum ECollisionResponse : int
{
	/* The order makes the weaker response the smaller number: Block (2) against Overlap (1) gives
	   Overlap, and Ignore (0) wins over both. */
	ECR_Ignore UMETA(DisplayName = "Ignore"),
	ECR_Overlap UMETA(DisplayName = "Overlap"),
	ECR_Block UMETA(DisplayName = "Block"),
	ECR_MAX UMETA(Hidden),
};

/** A response per channel; a channel out of range answers Ignore and cannot be set. */
struct ENGINE_API FCollisionResponseContainer
{
	/* The array has no initializer of its own, so both constructors must fill every entry. */
	FCollisionResponseContainer() { SetAllChannels(ECR_Block); }
	/* Explicit, so that a single response is not silently converted into a whole container. */
	explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse) { SetAllChannels(DefaultResponse); }

	void SetAllChannels(ECollisionResponse NewResponse);
	void SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);
	ECollisionResponse GetResponse(ECollisionChannel Channel) const;

	bool operator==(const FCollisionResponseContainer& Other) const;

private:
	/* Indexed directly by ECollisionChannel, so a channel must be checked against the range 0 to
	   ECC_MAX - 1 before it is used here. */
	ECollisionResponse Responses[ECC_MAX];
};
