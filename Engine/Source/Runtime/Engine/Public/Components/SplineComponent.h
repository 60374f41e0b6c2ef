#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "SplineComponent.generated.h"

/** The space a spline position, direction or rotation is given in. */
namespace ESplineCoordinateSpace
{
	enum Type : int
	{
		Local,
		World,
	};
}

/**
 * A curve through points, one input key per point (0 for the first), as a cubic Hermite curve whose tangents are set
 * automatically from the neighbouring points. Keys outside 0..N, N being the number of segments, count as the ends.
 * A new spline runs from its origin to 100 units along its X axis.
 */
UCLASS(ClassGroup = Utility, meta = (BlueprintSpawnableComponent))
class ENGINE_API USplineComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	USplineComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Replaces every point; the tangents follow. */
	void SetSplinePoints(const TArray<FVector>& Points, ESplineCoordinateSpace::Type CoordinateSpace);
	int32 GetNumberOfSplinePoints() const { return Points.Num(); }
	/** One fewer than the points; 0 without points. */
	int32 GetNumberOfSplineSegments() const { return FMath::Max(Points.Num() - 1, 0); }

	FVector GetLocationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;
	/** The curve's derivative by the key. */
	FVector GetTangentAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;
	/** Facing along the tangent, pitched with it, without roll of its own. */
	FRotator GetRotationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;
	/** The key of the curve's point nearest to WorldLocation; the lowest such key on a tie, 0 without points. */
	float FindInputKeyClosestToWorldLocation(const FVector& WorldLocation) const;

private:
	void UpdateTangents();
	/** The segment that holds the key and the key's fraction along it; the key is clamped to the curve. */
	void FindSegment(float InKey, int32& OutSegment, double& OutAlpha) const;
	FVector EvaluateSegment(int32 Segment, double Alpha) const;
	FVector EvaluateSegmentDerivative(int32 Segment, double Alpha) const;
	/** The key of the point of the segment nearest to LocalLocation, and its squared distance. */
	double FindNearestOnSegment(int32 Segment, const FVector& LocalLocation, double& OutDistanceSquared) const;

	/** In the component's space; reflected, so that a component made from a template gets the template's curve. */
	UPROPERTY()
	TArray<FVector> Points;

	/** The tangent at each point, derived from the points. */
	UPROPERTY()
	TArray<FVector> Tangents;
};
