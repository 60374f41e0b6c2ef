/*
 * Offers Blueprint nodes that sweep a line, sphere, capsule or box from Start to End, each in a
 * form that fills one FHitResult and a form that fills an array. The functions are static and the
 * class declares no fields, so world, path, shape, filter and drawing options all arrive with the
 * call, and the hits leave through the out parameter. Only the two colours and DrawTime have
 * defaults; every other argument must be passed from C++.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/CollisionResponseTypes.h"
#include "Engine/HitResult.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/Color.h"
#include "KismetSystemLibrary.generated.h"

class AActor;

/** How a trace draws itself: not at all, for one frame, for DrawTime seconds, or for good. */
UENUM(BlueprintType)
namespace EDrawDebugTrace
{
	/* A plain enum inside a namespace keeps short names such as None out of the global scope,
	   which is why parameters are typed EDrawDebugTrace::Type. */
	enum Type : int
	{
		None,
		ForOneFrame,
		/* The one mode in which DrawTime matters; with the default argument the drawing stays for
		   5 seconds. */
		ForDuration,
		Persistent,
	};
}

/**
 * Traces for content, by trace type: the world's channel queries with the shape, the actors to leave out and, with
 * bIgnoreSelf, the context object's own actor. A context in no world, or a trace type that is no channel, finds
 * nothing. Each trace can draw itself: the path up to the blocking hit in TraceColor, the rest in TraceHitColor, the
 * shape at its start, where it stopped and its end, and a point at each impact.
 */
UCLASS()
class ENGINE_API UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/* AutoCreateRefTerm lets the ActorsToIgnore pin stay unconnected, which passes an empty array.
	   DisplayName changes only the node's title. With the default colours, a trace 1000 units long
	   that is blocked at 400 draws its first 400 units red and the other 600 green. */
	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "ActorsToIgnore", DisplayName = "LineTraceByChannel"))
	static bool LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.f);
	/* Fills an array because a channel trace can pass through things it merely overlaps before one
	   blocks it. It has its own name since UFUNCTIONs cannot be overloaded. */
	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "ActorsToIgnore", DisplayName = "MultiLineTraceByChannel"))
	static bool LineTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.f);
	/* Start and End are positions of the sphere's centre, so Radius reaches past both: from X 0 to
	   X 100 with Radius 10, the sweep covers X -10 to 110. */
	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "ActorsToIgnore", DisplayName = "SphereTraceByChannel"))
	static bool SphereTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.f);
	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "ActorsToIgnore", DisplayName = "MultiSphereTraceByChannel"))
	static bool SphereTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.f);
	/* HalfHeight runs from the centre to the tip, cap included: with Radius 34 and HalfHeight 88,
	   the straight part reaches 54 each way. No orientation can be passed, unlike with the box
	   traces. */
	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "ActorsToIgnore", DisplayName = "CapsuleTraceByChannel"))
	static bool CapsuleTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, float HalfHeight, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.f);
	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "ActorsToIgnore", DisplayName = "MultiCapsuleTraceByChannel"))
	static bool CapsuleTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, float HalfHeight, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.f);
	/* HalfSize is measured from the centre, so (50, 50, 10) sweeps a box of 100 by 100 by 20.
	   Orientation turns the box itself, not the path from Start to End. */
	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "ActorsToIgnore", DisplayName = "BoxTraceByChannel"))
	static bool BoxTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, const FVector HalfSize, const FRotator Orientation, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.f);
	/* Start, End and HalfSize are all FVector, so the compiler cannot catch them being passed in
	   the wrong order. */
	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "ActorsToIgnore", DisplayName = "MultiBoxTraceByChannel"))
	static bool BoxTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, const FVector HalfSize, const FRotator Orientation, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.f);
};
