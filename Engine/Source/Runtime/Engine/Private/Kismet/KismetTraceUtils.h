#pragma once

#include "CoreMinimal.h"
#include "CollisionShape.h"
#include "Engine/HitResult.h"
#include "Kismet/KismetSystemLibrary.h"

class UWorld;

/** One Kismet trace's path and shape, and how to draw it. */
struct FKismetTraceDrawing
{
	const UWorld* World = nullptr;
	FVector Start = FVector::ZeroVector;
	FVector End = FVector::ZeroVector;
	FCollisionShape Shape;
	FQuat Rotation = FQuat::Identity;
	EDrawDebugTrace::Type DrawDebugType = EDrawDebugTrace::None;
	FLinearColor TraceColor;
	FLinearColor TraceHitColor;
	float DrawTime = 0.f;
};

/** The path split at the blocking hit among Hits (if any), the shape along it, and a point at every impact. */
void DrawDebugTrace(const FKismetTraceDrawing& Drawing, const TArray<FHitResult>& Hits);
