#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/CollisionResponseTypes.h"
#include "CollisionProfile.generated.h"

/** The settings a named collision profile gives a primitive. */
struct FCollisionResponseTemplate
{
	FName Name;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::NoCollision;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer ResponseToChannels;
};

/**
 * The project's collision channels and profiles: the engine's built-in profiles, then the custom channels and
 * profiles of the Engine ini's [/Script/Engine.CollisionProfile] section (a profile there replaces a built-in one
 * of the same name). Read once, on first use.
 */
UCLASS(config = Engine)
class ENGINE_API UCollisionProfile : public UObject
{
	GENERATED_BODY()

public:
	static UCollisionProfile* Get();

	/** False, leaving ProfileData alone, for a name that is no profile. */
	bool GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& ProfileData) const;

	/** The channel of the Index-th trace type (TraceType) or object type; ECC_MAX past the last one. */
	ECollisionChannel ConvertToCollisionChannel(bool TraceType, int32 Index) const;
	/** ObjectTypeQuery_MAX for a channel that is not an object type. */
	EObjectTypeQuery ConvertToObjectType(ECollisionChannel CollisionChannel) const;
	/** TraceTypeQuery_MAX for a channel that is not a trace type. */
	ETraceTypeQuery ConvertToTraceType(ECollisionChannel CollisionChannel) const;

	/** The channel's display name or its custom name; None for a channel nobody named. */
	FName ReturnChannelNameFromContainerIndex(int32 ContainerIndex) const;
	/** ECC_MAX for a name that is no channel. */
	ECollisionChannel FindChannelByName(FName ChannelName) const;

	/** Block on every channel but the custom channels, which start with their configured default. */
	const FCollisionResponseContainer& GetDefaultResponses() const { return DefaultResponses; }

	/** Reads the profiles again: the built-in ones, then the ini's. */
	void LoadProfileConfig();

private:
	void AddCustomChannel(const FString& Text);
	void AddProfile(const FString& Text);

	TArray<FCollisionResponseTemplate> Profiles;
	FName ChannelNames[ECC_MAX];
	bool bTraceTypeChannel[ECC_MAX] = {};
	FCollisionResponseContainer DefaultResponses;
	TArray<ECollisionChannel> TraceTypes;
	TArray<ECollisionChannel> ObjectTypes;
	bool bLoaded = false;
};

/** Conversions between the Blueprint query types and collision channels, through the collision profile. */
UCLASS(abstract)
class ENGINE_API UEngineTypes : public UObject
{
	GENERATED_BODY()

public:
	static ECollisionChannel ConvertToCollisionChannel(ETraceTypeQuery TraceType);
	static ECollisionChannel ConvertToCollisionChannel(EObjectTypeQuery ObjectType);
	static EObjectTypeQuery ConvertToObjectType(ECollisionChannel CollisionChannel);
	static ETraceTypeQuery ConvertToTraceType(ECollisionChannel CollisionChannel);
};
