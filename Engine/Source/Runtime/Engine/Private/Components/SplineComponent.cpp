/*
 * Models a smooth curve through local-space points, with a cubic Hermite segment between each two
 * neighbours. An input key counts along the points: 1.25 lies in the segment from point 1 to point
 * 2, at fraction 0.25. Setting the points rebuilds the tangents, which are read by the same index,
 * so both arrays must keep the same length. The getters split a key into segment and fraction and
 * evaluate there; the nearest-point search goes the other way, from a location to a key.
 */
#include "Components/SplineComponent.h"

#include <limits>

namespace
{
	/** Samples per segment before the nearest point is refined; enough that a segment's curve has one dip between two. */
	constexpr int32 NearestSearchSamples = 16;
	// Each step keeps two thirds of the interval, so a span of 2/16 shrinks to about 1e-8 of a
	// key.
	constexpr int32 NearestRefineSteps = 40;
}

USplineComponent::USplineComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Points = {FVector::ZeroVector, FVector(100.0, 0.0, 0.0)};
	UpdateTangents();
}

void USplineComponent::SetSplinePoints(const TArray<FVector>& InPoints, ESplineCoordinateSpace::Type CoordinateSpace)
{
	Points.Reset();
	for (const FVector& Point : InPoints)
	{
		// World points are converted with the transform of this moment; moving the component later
		// carries the spline along.
		Points.Add(CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().InverseTransformPosition(Point) : Point);
	}
	UpdateTangents();
}

FVector USplineComponent::GetLocationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	// With no points the local origin is used, which in world space is the component's own
	// location.
	FVector Location = FVector::ZeroVector;
	if (Points.Num() == 1)
	{
		Location = Points[0];
	}
	else if (Points.Num() > 1)
	{
		int32 Segment = 0;
		double Alpha = 0.0;
		FindSegment(InKey, Segment, Alpha);
		Location = EvaluateSegment(Segment, Alpha);
	}
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformPosition(Location) : Location;
}

FVector USplineComponent::GetTangentAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	if (Points.Num() < 2)
	{
		return FVector::ZeroVector;
	}
	int32 Segment = 0;
	double Alpha = 0.0;
	FindSegment(InKey, Segment, Alpha);
	const FVector Tangent = EvaluateSegmentDerivative(Segment, Alpha);
	// TransformVector rotates and scales but does not translate, as a direction needs.
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(Tangent) : Tangent;
}

FRotator USplineComponent::GetRotationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	const FRotator Local = GetTangentAtSplineInputKey(InKey, ESplineCoordinateSpace::Local).ToOrientationRotator();
	if (CoordinateSpace == ESplineCoordinateSpace::Local)
	{
		return Local;
	}
	// Turns the local rotation by the component's instead of orienting along the world tangent, so
	// component scale does not affect the result.
	return (GetComponentQuat() * Local.Quaternion()).Rotator();
}

float USplineComponent::FindInputKeyClosestToWorldLocation(const FVector& WorldLocation) const
{
	if (Points.Num() < 2)
	{
		return 0.f;
	}

	const FVector LocalLocation = GetComponentTransform().InverseTransformPosition(WorldLocation);
	double BestKey = 0.0;
	double BestDistanceSquared = std::numeric_limits<double>::max();
	for (int32 Segment = 0; Segment < GetNumberOfSplineSegments(); ++Segment)
	{
		double DistanceSquared = 0.0;
		const double Key = FindNearestOnSegment(Segment, LocalLocation, DistanceSquared);
		// On a tie the earlier segment wins, as when the nearest point is one that two segments
		// share.
		if (DistanceSquared < BestDistanceSquared)
		{
			BestDistanceSquared = DistanceSquared;
			BestKey = Key;
		}
	}
	return static_cast<float>(BestKey);
}

// Each point's tangent runs from its previous to its next neighbour over the keys between them; an end point has
// itself as its missing neighbour.
void USplineComponent::UpdateTangents()
{
	Tangents.SetNum(Points.Num());
	for (int32 Index = 0; Index < Points.Num(); ++Index)
	{
		const int32 Prev = FMath::Max(Index - 1, 0);
		const int32 Next = FMath::Min(Index + 1, Points.Num() - 1);
		// For X values 0, 100 and 300 the tangents are 100, (300 - 0) / 2 = 150 and 200. A lone
		// point has Next equal to Prev and gets zero instead of a division by zero.
		Tangents[Index] = Next > Prev ? (Points[Next] - Points[Prev]) / double(Next - Prev) : FVector::ZeroVector;
	}
}

// Callers make sure there are at least two points, so that a segment exists.
void USplineComponent::FindSegment(float InKey, int32& OutSegment, double& OutAlpha) const
{
	const int32 NumSegments = GetNumberOfSplineSegments();
	// NaN would pass through a clamp, so keys that are not finite become 0.
	const double Key = FMath::IsFinite(InKey) ? FMath::Clamp<double>(InKey, 0.0, NumSegments) : 0.0;
	// The final key belongs to the end of the last segment: with 3 segments, key 3 gives segment 2
	// and alpha 1, not a segment that does not exist.
	OutSegment = FMath::Min(FMath::FloorToInt(Key), NumSegments - 1);
	OutAlpha = Key - OutSegment;
}

FVector USplineComponent::EvaluateSegment(int32 Segment, double Alpha) const
{
	const double A2 = Alpha * Alpha;
	const double A3 = A2 * Alpha;
	// At alpha 0 only the first point has weight and at 1 only the second; at 0.5 the points weigh
	// 0.5 each and the tangents 0.125 and -0.125.
	return Points[Segment] * (2.0 * A3 - 3.0 * A2 + 1.0) + Tangents[Segment] * (A3 - 2.0 * A2 + Alpha)
		+ Points[Segment + 1] * (-2.0 * A3 + 3.0 * A2) + Tangents[Segment + 1] * (A3 - A2);
}

FVector USplineComponent::EvaluateSegmentDerivative(int32 Segment, double Alpha) const
{
	const double A2 = Alpha * Alpha;
	// At alpha 0 this is the segment's first tangent and at 1 its second, so neighbouring segments
	// agree where they join.
	return Points[Segment] * (6.0 * A2 - 6.0 * Alpha) + Tangents[Segment] * (3.0 * A2 - 4.0 * Alpha + 1.0)
		+ Points[Segment + 1] * (-6.0 * A2 + 6.0 * Alpha) + Tangents[Segment + 1] * (3.0 * A2 - 2.0 * Alpha);
}

// The best of a few samples, then a ternary search in the sample steps around it.
double USplineComponent::FindNearestOnSegment(int32 Segment, const FVector& LocalLocation, double& OutDistanceSquared) const
{
	const auto DistanceSquaredAt = [&](double Alpha) { return FVector::DistSquared(EvaluateSegment(Segment, Alpha), LocalLocation); };
	constexpr double Step = 1.0 / NearestSearchSamples;
	double BestAlpha = 0.0;
	double BestDistanceSquared = DistanceSquaredAt(0.0);
	for (int32 Sample = 1; Sample <= NearestSearchSamples; ++Sample)
	{
		const double Alpha = Sample * Step;
		const double DistanceSquared = DistanceSquaredAt(Alpha);
		if (DistanceSquared < BestDistanceSquared)
		{
			BestDistanceSquared = DistanceSquared;
			BestAlpha = Alpha;
		}
	}

	// The dip lies within one sample step of the best sample: 0.5 is searched from 0.4375 to
	// 0.5625. The clamps keep the search inside the segment.
	double Low = FMath::Max(BestAlpha - Step, 0.0);
	double High = FMath::Min(BestAlpha + Step, 1.0);
	for (int32 Refine = 0; Refine < NearestRefineSteps; ++Refine)
	{
		const double Third = (High - Low) / 3.0;
		// With a single dip, the minimum cannot lie beyond the farther of the two probes, so that
		// outer third is dropped.
		if (DistanceSquaredAt(Low + Third) <= DistanceSquaredAt(High - Third))
		{
			High -= Third;
		}
		else
		{
			Low += Third;
		}
	}
	const double Alpha = 0.5 * (Low + High);
	const double RefinedDistanceSquared = DistanceSquaredAt(Alpha);
	// The sample stays if it is nearer, as at a segment end that the midpoint approaches but does
	// not reach.
	if (RefinedDistanceSquared < BestDistanceSquared)
	{
		BestDistanceSquared = RefinedDistanceSquared;
		BestAlpha = Alpha;
	}
	OutDistanceSquared = BestDistanceSquared;
	return Segment + BestAlpha;
}
