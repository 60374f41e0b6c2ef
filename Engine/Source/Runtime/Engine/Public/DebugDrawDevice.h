#pragma once

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "Math/Quat.h"

class UWorld;

enum class EDebugDrawShape : uint8
{
	Line,
	Point,
	Sphere,
	Box,
	Capsule,
};

/** One debug shape as it was asked for; the fields its kind does not use keep their defaults. */
struct FDebugDrawElement
{
	EDebugDrawShape Shape = EDebugDrawShape::Line;
	const UWorld* World = nullptr;
	/** A line's start; the centre of any other shape. */
	FVector Location = FVector::ZeroVector;
	FVector End = FVector::ZeroVector;
	/** A box's half extents. */
	FVector Extent = FVector::ZeroVector;
	FQuat Rotation = FQuat::Identity;
	float Radius = 0.f;
	float HalfHeight = 0.f;
	/** A point's size on screen. */
	float Size = 0.f;
	FColor Color;
	bool bPersistentLines = false;
	/** Seconds; zero or less for one frame. */
	float LifeTime = -1.f;
};

/**
 * Draws the game's debug shapes. The headless engine opens no window of its own: without a main device installed,
 * debug draws are dropped.
 */
class ENGINE_API FDebugDrawDevice
{
public:
	virtual ~FDebugDrawDevice() = default;

	virtual void AddElement(const FDebugDrawElement& Element) = 0;

	/** Null when no device is installed. */
	static FDebugDrawDevice* GetMainDebugDrawDevice();
	static void SetMainDebugDrawDevice(FDebugDrawDevice* Device);
};
