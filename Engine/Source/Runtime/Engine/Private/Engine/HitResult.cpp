/*
 * Builds and resets hit results, and finds the hit actor through the component's owner. A result
 * made from two points starts with its location and impact point at the trace's end.
 */
#include "Engine/HitResult.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

FHitResult::FHitResult(float InTime)
	: Time(InTime)
{
}

FHitResult::FHitResult(FVector Start, FVector End)
	: Location(End)
	, ImpactPoint(End)
	, TraceStart(Start)
	, TraceEnd(End)
{
}

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
	// Saved first because the assignment below overwrites the whole result, the trace ends
	// included.
	const FVector SavedTraceStart = TraceStart;
	const FVector SavedTraceEnd = TraceEnd;
	*this = FHitResult(InTime);
	if (bPreserveTraceData)
	{
		TraceStart = SavedTraceStart;
		TraceEnd = SavedTraceEnd;
	}
}

AActor* FHitResult::GetActor() const
{
	const UPrimitiveComponent* HitComponent = GetComponent();
	return HitComponent ? HitComponent->GetOwner() : nullptr;
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
	return Component.Get();
}
