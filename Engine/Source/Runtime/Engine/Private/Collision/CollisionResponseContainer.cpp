/*
 * Keeps one response per collision channel in an array indexed by channel. The setters ignore an
 * out-of-range channel or response, so they cannot write outside the array or store an unknown
 * value.
 */
#include "Engine/CollisionResponseTypes.h"

namespace
{
	bool IsValidChannel(ECollisionChannel Channel) { return Channel >= 0 && Channel < ECC_MAX; }
	bool IsValidResponse(ECollisionResponse Response) { return Response >= ECR_Ignore && Response < ECR_MAX; }
}

void FCollisionResponseContainer::SetAllChannels(ECollisionResponse NewResponse)
{
	// An invalid response leaves all channels unchanged.
	if (IsValidResponse(NewResponse))
	{
		for (ECollisionResponse& Response : Responses)
		{
			Response = NewResponse;
		}
	}
}

void FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	if (IsValidChannel(Channel) && IsValidResponse(NewResponse))
	{
		Responses[Channel] = NewResponse;
	}
}

ECollisionResponse FCollisionResponseContainer::GetResponse(ECollisionChannel Channel) const
{
	// An out-of-range channel reads as ECR_Ignore, so ECC_MAX from a failed lookup does not index
	// past the array.
	return IsValidChannel(Channel) ? Responses[Channel] : ECR_Ignore;
}

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		if (Responses[Channel] != Other.Responses[Channel])
		{
			return false;
		}
	}
	return true;
}
