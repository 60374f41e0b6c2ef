/*
 * Runs the line, sphere, capsule and box traces that content asks for, in the world its context
 * object belongs to. Each public function packs its arguments into an FKismetTrace and passes it
 * to TraceSingle or TraceMulti, so the shapes differ only in the tag, collision shape and rotation
 * they supply. Those two helpers find the world, sweep on the converted channel, hand the hits to
 * DrawDebugTrace and return whether something blocked. No state is kept between calls.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/KismetTraceUtils.h"
#include "Kismet/KismetWorldContext.h"

using UE::Kismet::Private::GetWorldFromContext;

namespace
{
	/** One trace as content asked for it. */
	struct FKismetTrace
	{
		// The public functions below fill these fields by position, so adding or reordering one
		// means changing every initializer there.
		FName TraceTag;
		const UObject* WorldContextObject = nullptr;
		FVector Start = FVector::ZeroVector;
		FVector End = FVector::ZeroVector;
		// A default shape is a line, which the world's sweep runs as a plain line trace.
		FCollisionShape Shape;
		FQuat Rotation = FQuat::Identity;
		ETraceTypeQuery TraceChannel = TraceTypeQuery1;
		bool bTraceComplex = false;
		// A reference to the caller's array, not a copy. It stays valid because each FKismetTrace
		// is a temporary used up within the call that builds it.
		const TArray<AActor*>& ActorsToIgnore;
		bool bIgnoreSelf = false;
		EDrawDebugTrace::Type DrawDebugType = EDrawDebugTrace::None;
		FLinearColor TraceColor;
		FLinearColor TraceHitColor;
		float DrawTime = 0.f;
	};

	/** The context object's actor: itself, or the first actor among its outers. */
	const AActor* FindSelf(const UObject* WorldContextObject)
	{
		// A component given as context reaches its owning actor this way. A null context skips the
		// loop and gives null.
		for (const UObject* Object = WorldContextObject; Object; Object = Object->GetOuter())
		{
			if (const AActor* Actor = Cast<const AActor>(Object))
			{
				return Actor;
			}
		}
		return nullptr;
	}

	// Shared by the single and multi sweeps, so both filter actors by the same rules.
	FCollisionQueryParams MakeQueryParams(const FKismetTrace& Trace)
	{
		FCollisionQueryParams Params(Trace.TraceTag, Trace.bTraceComplex);
		// Physical materials are returned only on request; without this, hits would come back with
		// none.
		Params.bReturnPhysicalMaterial = true;
		Params.AddIgnoredActors(Trace.ActorsToIgnore);
		if (Trace.bIgnoreSelf)
		{
			// The context need not be an actor itself, so the actor to ignore is looked up through
			// its outers.
			Params.AddIgnoredActor(FindSelf(Trace.WorldContextObject));
		}
		return Params;
	}

	// Also filled by position, in the field order of FKismetTraceDrawing.
	FKismetTraceDrawing MakeDrawing(const FKismetTrace& Trace, const UWorld* World)
	{
		return {World, Trace.Start, Trace.End, Trace.Shape, Trace.Rotation, Trace.DrawDebugType, Trace.TraceColor, Trace.TraceHitColor, Trace.DrawTime};
	}

	// Gives the first blocking hit. False means either that nothing blocked or that no world was
	// found.
	bool TraceSingle(const FKismetTrace& Trace, FHitResult& OutHit)
	{
		// Set before the world lookup, so that even a failed call leaves the caller a fresh
		// non-hit holding the trace's two ends, not the result of an earlier trace.
		OutHit = FHitResult(Trace.Start, Trace.End);
		const UWorld* World = GetWorldFromContext(Trace.WorldContextObject);
		if (!World)
		{
			return false;
		}

		const bool bHit = World->SweepSingleByChannel(OutHit, Trace.Start, Trace.End, Trace.Rotation, UEngineTypes::ConvertToCollisionChannel(Trace.TraceChannel), Trace.Shape, MakeQueryParams(Trace));
		// The drawing code takes an array and reads an empty one as a clear path, so the hit is
		// added only when the sweep reported one.
		TArray<FHitResult> Drawn;
		if (bHit)
		{
			Drawn.Add(OutHit);
		}
		DrawDebugTrace(MakeDrawing(Trace, World), Drawn);
		return bHit;
	}

	// Collects the touches along the path as well as the blocking hit, where TraceSingle reports
	// just the block.
	bool TraceMulti(const FKismetTrace& Trace, TArray<FHitResult>& OutHits)
	{
		// Emptied before the world lookup, so hits from an earlier call do not survive a failure.
		OutHits.Reset();
		const UWorld* World = GetWorldFromContext(Trace.WorldContextObject);
		if (!World)
		{
			return false;
		}

		// The result is true only for a blocking hit. Overlaps can be in OutHits while this is
		// false, so a caller interested in them must look at the array.
		const bool bHit = World->SweepMultiByChannel(OutHits, Trace.Start, Trace.End, Trace.Rotation, UEngineTypes::ConvertToCollisionChannel(Trace.TraceChannel), Trace.Shape, MakeQueryParams(Trace));
		DrawDebugTrace(MakeDrawing(Trace, World), OutHits);
		return bHit;
	}
}

bool UKismetSystemLibrary::LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	// A line has no extent to turn, hence the identity rotation.
	return TraceSingle({TEXT("LineTraceSingle"), WorldContextObject, Start, End, FCollisionShape(), FQuat::Identity, TraceChannel, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime}, OutHit);
}

bool UKismetSystemLibrary::LineTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	return TraceMulti({TEXT("LineTraceMulti"), WorldContextObject, Start, End, FCollisionShape(), FQuat::Identity, TraceChannel, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime}, OutHits);
}

bool UKismetSystemLibrary::SphereTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	// A sphere looks the same from every side, so no orientation is taken from the caller.
	return TraceSingle({TEXT("SphereTraceSingle"), WorldContextObject, Start, End, FCollisionShape::MakeSphere(Radius), FQuat::Identity, TraceChannel, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime}, OutHit);
}

bool UKismetSystemLibrary::SphereTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	return TraceMulti({TEXT("SphereTraceMulti"), WorldContextObject, Start, End, FCollisionShape::MakeSphere(Radius), FQuat::Identity, TraceChannel, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime}, OutHits);
}

bool UKismetSystemLibrary::CapsuleTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, float HalfHeight, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	// The identity rotation keeps the capsule upright along Z, whatever the direction of the
	// trace. HalfHeight runs from the centre to the tip and includes the rounded cap.
	return TraceSingle({TEXT("CapsuleTraceSingle"), WorldContextObject, Start, End, FCollisionShape::MakeCapsule(Radius, HalfHeight), FQuat::Identity, TraceChannel, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime}, OutHit);
}

bool UKismetSystemLibrary::CapsuleTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, float HalfHeight, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	return TraceMulti({TEXT("CapsuleTraceMulti"), WorldContextObject, Start, End, FCollisionShape::MakeCapsule(Radius, HalfHeight), FQuat::Identity, TraceChannel, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime}, OutHits);
}

bool UKismetSystemLibrary::BoxTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, const FVector HalfSize, const FRotator Orientation, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	// HalfSize is measured from the centre, so (50, 50, 50) sweeps a cube 100 units wide. The
	// rotator becomes the quaternion that both the sweep and the drawing use.
	return TraceSingle({TEXT("BoxTraceSingle"), WorldContextObject, Start, End, FCollisionShape::MakeBox(HalfSize), Orientation.Quaternion(), TraceChannel, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime}, OutHit);
}

bool UKismetSystemLibrary::BoxTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, const FVector HalfSize, const FRotator Orientation, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	return TraceMulti({TEXT("BoxTraceMulti"), WorldContextObject, Start, End, FCollisionShape::MakeBox(HalfSize), Orientation.Quaternion(), TraceChannel, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime}, OutHits);
}
