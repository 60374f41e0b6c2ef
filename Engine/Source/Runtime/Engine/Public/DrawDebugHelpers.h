/*
 * Declares one free function per debug shape, so a caller passes plain values rather than filling
 * in an FDebugDrawElement. With the default arguments a shape is not persistent, and its LifeTime
 * of -1 keeps it for one frame.
 */
#pragma once

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "Math/Quat.h"

class UWorld;

// Debug shapes in a world, handed to the main debug draw device; nothing is drawn without a world or a device.
ENGINE_API void DrawDebugLine(const UWorld* InWorld, FVector const& LineStart, FVector const& LineEnd, FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0, float Thickness = 0.f);
ENGINE_API void DrawDebugPoint(const UWorld* InWorld, FVector const& Position, float Size, FColor const& PointColor, bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0);
ENGINE_API void DrawDebugSphere(const UWorld* InWorld, FVector const& Center, float Radius, int32 Segments, FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0, float Thickness = 0.f);
// Extent is measured from the centre, so 50 on an axis gives a box 100 long there.
ENGINE_API void DrawDebugBox(const UWorld* InWorld, FVector const& Center, FVector const& Extent, const FQuat& Rotation, FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0, float Thickness = 0.f);
// HalfHeight comes before Radius, the reverse of UCapsuleComponent::InitCapsuleSize; both are
// floats, so swapped arguments still compile.
ENGINE_API void DrawDebugCapsule(const UWorld* InWorld, FVector const& Center, float HalfHeight, float Radius, const FQuat& Rotation, FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0, float Thickness = 0.f);
