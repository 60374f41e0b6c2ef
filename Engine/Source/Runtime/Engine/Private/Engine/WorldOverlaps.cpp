/*
 * Keeps the list of overlap primitives and turns changes between them into begin and end events.
 * UpdateOverlaps first compares each pair's shapes with the pair's recorded state, then reports
 * the differences, begins before ends. Splitting the work this way keeps handlers from disturbing
 * the comparison, and weak pointers carry the pairs across because a handler may destroy a
 * component.
 */
#include "Collision/CapsuleOverlap.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"

namespace
{
	using FOverlapPair = TPair<TWeakObjectPtr<UPrimitiveComponent>, TWeakObjectPtr<UPrimitiveComponent>>;

	struct FOverlapCandidate
	{
		UPrimitiveComponent* Primitive = nullptr;
		FWorldCapsule Shape;
		bool bHasShape = false;
	};

	bool ShapesOverlap(const FOverlapCandidate& A, const FOverlapCandidate& B)
	{
		return A.bHasShape && B.bHasShape && A.Primitive->CanOverlapWith(*B.Primitive) && CapsulesOverlap(A.Shape, B.Shape);
	}
}

void UWorld::AddOverlapPrimitive(UPrimitiveComponent* Primitive)
{
	if (Primitive)
	{
		OverlapPrimitives.AddUnique(Primitive);
	}
}

void UWorld::RemoveOverlapPrimitive(UPrimitiveComponent* Primitive)
{
	OverlapPrimitives.Remove(Primitive);
}

void UWorld::UpdateOverlaps()
{
	// Dead entries go first, so the pointers fetched below are not null.
	OverlapPrimitives.RemoveAll([](const TWeakObjectPtr<UPrimitiveComponent>& Weak) { return !Weak.IsValid(); });
	TArray<FOverlapCandidate> Candidates;
	for (const TWeakObjectPtr<UPrimitiveComponent>& Weak : OverlapPrimitives)
	{
		FOverlapCandidate& Candidate = Candidates.Emplace_GetRef();
		Candidate.Primitive = Weak.Get();
		// A primitive without a shape stays in the list, so that overlaps it still has recorded
		// can be ended.
		Candidate.bHasShape = Candidate.Primitive->GetOverlapShape(Candidate.Shape);
	}

	TArray<FOverlapPair> Begins;
	TArray<FOverlapPair> Ends;
	for (int32 First = 0; First < Candidates.Num(); ++First)
	{
		// Starting after First meets each pair once: three primitives give 0-1, 0-2 and 1-2.
		for (int32 Second = First + 1; Second < Candidates.Num(); ++Second)
		{
			UPrimitiveComponent* A = Candidates[First].Primitive;
			UPrimitiveComponent* B = Candidates[Second].Primitive;
			const bool bOverlapping = ShapesOverlap(Candidates[First], Candidates[Second]);
			// Only a change is queued; a pair that was overlapping and still is gives no event.
			if (bOverlapping != A->IsOverlappingComponent(B))
			{
				(bOverlapping ? Begins : Ends).Emplace(A, B);
			}
		}
	}

	// Handlers may change collision, move or destroy anything, so each change is checked again before it is made.
	for (const FOverlapPair& Pair : Begins)
	{
		UPrimitiveComponent* A = Pair.Key.Get();
		UPrimitiveComponent* B = Pair.Value.Get();
		if (A && B && A->IsRegistered() && B->IsRegistered() && A->CanOverlapWith(*B))
		{
			A->BeginComponentOverlap(B);
		}
	}
	for (const FOverlapPair& Pair : Ends)
	{
		if (UPrimitiveComponent* A = Pair.Key.Get())
		{
			A->EndComponentOverlap(Pair.Value.Get());
		}
	}
}
