/*
 * Holds the filters of a collision query: the actors and components to skip, and the object types
 * to look for. Object types are kept as a mask with one bit per channel, and adding, removing and
 * testing them all check the channel's range first. The constructors that take query types
 * translate them through UCollisionProfile, so the first use may trigger its config load.
 */
#include "CollisionQueryParams.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
	: TraceTag(InTraceTag)
	, bTraceComplex(bInTraceComplex)
{
	AddIgnoredActor(InIgnoreActor);
}

// Null is skipped, so an optional actor can be passed straight in, as the constructor does.
// AddUnique keeps repeated calls from growing the list.
void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	if (InIgnoreActor)
	{
		IgnoredActors.AddUnique(InIgnoreActor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
	if (InIgnoreComponent)
	{
		IgnoredComponents.AddUnique(InIgnoreComponent);
	}
}

// A component is skipped if it is listed itself or if its owner is, so ignoring one actor covers
// the components it owns. A component without an owner can only be listed directly.
bool FCollisionQueryParams::IsIgnored(const UPrimitiveComponent& Component) const
{
	const AActor* Owner = Component.GetOwner();
	return IgnoredComponents.Contains(&Component) || (Owner && IgnoredActors.Contains(Owner));
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(ECollisionChannel QueryChannel)
{
	AddObjectTypesToQuery(QueryChannel);
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(InitType QueryType)
{
	const UCollisionProfile* Profile = UCollisionProfile::Get();
	for (int32 Index = 0; Index < ObjectTypeQuery_MAX; ++Index)
	{
		const ECollisionChannel Channel = Profile->ConvertToCollisionChannel(false, Index);
		const bool bStatic = Channel == ECC_WorldStatic;
		// For AllStaticObjects the comparison holds only for ECC_WorldStatic; for a type that is
		// neither that nor AllObjects it holds for every other object channel. Indices without a
		// channel give ECC_MAX and are skipped.
		if (Channel != ECC_MAX && (QueryType == AllObjects || (QueryType == AllStaticObjects) == bStatic))
		{
			AddObjectTypesToQuery(Channel);
		}
	}
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes)
{
	for (const TEnumAsByte<EObjectTypeQuery>& ObjectType : ObjectTypes)
	{
		// A type with no channel converts to ECC_MAX, which the range check in
		// AddObjectTypesToQuery ignores.
		AddObjectTypesToQuery(UEngineTypes::ConvertToCollisionChannel(ObjectType.GetValue()));
	}
}

void FCollisionObjectQueryParams::AddObjectTypesToQuery(ECollisionChannel QueryChannel)
{
	if (QueryChannel >= 0 && QueryChannel < ECC_MAX)
	{
		// The 1 is widened before the shift, since a 32-bit one could not reach the higher bits of
		// the mask. Channel 3 sets the bit worth 8.
		ObjectTypesToQuery |= uint64(1) << QueryChannel;
	}
}

void FCollisionObjectQueryParams::RemoveObjectTypesToQuery(ECollisionChannel QueryChannel)
{
	if (QueryChannel >= 0 && QueryChannel < ECC_MAX)
	{
		ObjectTypesToQuery &= ~(uint64(1) << QueryChannel);
	}
}

bool FCollisionObjectQueryParams::HasObjectType(ECollisionChannel Channel) const
{
	return Channel >= 0 && Channel < ECC_MAX && (ObjectTypesToQuery & (uint64(1) << Channel)) != 0;
}
