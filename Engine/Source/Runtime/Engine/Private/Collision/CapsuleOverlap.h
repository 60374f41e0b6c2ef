#pragma once

#include "CoreMinimal.h"
#include "Math/Vector.h"

/** A capsule in world space: the segment between its two cap centres, and its radius. A sphere's segment is a point. */
struct FWorldCapsule
{
	FVector Start = FVector::ZeroVector;
	FVector End = FVector::ZeroVector;
	double Radius = 0.0;
};

/** Whether the two capsules touch or intersect; a negative or NaN radius never overlaps. */
bool CapsulesOverlap(const FWorldCapsule& A, const FWorldCapsule& B);
