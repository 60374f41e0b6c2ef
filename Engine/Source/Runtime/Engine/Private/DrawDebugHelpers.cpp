/*
 * Turns each debug draw call into one element and hands it to the main debug draw device. Every
 * function fills the common fields through MakeElement, adds those its shape needs and ends in
 * Draw. Parameters whose names are commented out are accepted but do not reach the element.
 */
#include "DrawDebugHelpers.h"

#include "DebugDrawDevice.h"

namespace
{
	FDebugDrawElement MakeElement(EDebugDrawShape Shape, const UWorld* World, const FVector& Location, const FColor& Color, bool bPersistentLines, float LifeTime)
	{
		// Fields of other shapes keep the element's defaults; the caller sets those its own shape
		// uses.
		FDebugDrawElement Element;
		Element.Shape = Shape;
		Element.World = World;
		Element.Location = Location;
		Element.Color = Color;
		Element.bPersistentLines = bPersistentLines;
		Element.LifeTime = LifeTime;
		return Element;
	}

	void Draw(const FDebugDrawElement& Element)
	{
		FDebugDrawDevice* Device = FDebugDrawDevice::GetMainDebugDrawDevice();
		// Without a world or a device the call does nothing, so the draw functions need no check
		// of their own.
		if (Element.World && Device)
		{
			Device->AddElement(Element);
		}
	}
}

void DrawDebugLine(const UWorld* InWorld, FVector const& LineStart, FVector const& LineEnd, FColor const& Color, bool bPersistentLines, float LifeTime, uint8 /*DepthPriority*/, float /*Thickness*/)
{
	// For a line the common location is its start, where the sphere, box and capsule give their
	// centre.
	FDebugDrawElement Element = MakeElement(EDebugDrawShape::Line, InWorld, LineStart, Color, bPersistentLines, LifeTime);
	Element.End = LineEnd;
	Draw(Element);
}

void DrawDebugPoint(const UWorld* InWorld, FVector const& Position, float Size, FColor const& PointColor, bool bPersistentLines, float LifeTime, uint8 /*DepthPriority*/)
{
	FDebugDrawElement Element = MakeElement(EDebugDrawShape::Point, InWorld, Position, PointColor, bPersistentLines, LifeTime);
	Element.Size = Size;
	Draw(Element);
}

void DrawDebugSphere(const UWorld* InWorld, FVector const& Center, float Radius, int32 /*Segments*/, FColor const& Color, bool bPersistentLines, float LifeTime, uint8 /*DepthPriority*/, float /*Thickness*/)
{
	FDebugDrawElement Element = MakeElement(EDebugDrawShape::Sphere, InWorld, Center, Color, bPersistentLines, LifeTime);
	// The segment count is dropped, so how finely the sphere is drawn is up to the device.
	Element.Radius = Radius;
	Draw(Element);
}

void DrawDebugBox(const UWorld* InWorld, FVector const& Center, FVector const& Extent, const FQuat& Rotation, FColor const& Color, bool bPersistentLines, float LifeTime, uint8 /*DepthPriority*/, float /*Thickness*/)
{
	FDebugDrawElement Element = MakeElement(EDebugDrawShape::Box, InWorld, Center, Color, bPersistentLines, LifeTime);
	// The extent stays in the box's own axes; the rotation travels beside it and is not applied
	// here.
	Element.Extent = Extent;
	Element.Rotation = Rotation;
	Draw(Element);
}

void DrawDebugCapsule(const UWorld* InWorld, FVector const& Center, float HalfHeight, float Radius, const FQuat& Rotation, FColor const& Color, bool bPersistentLines, float LifeTime, uint8 /*DepthPriority*/, float /*Thickness*/)
{
	FDebugDrawElement Element = MakeElement(EDebugDrawShape::Capsule, InWorld, Center, Color, bPersistentLines, LifeTime);
	// Both sizes are passed as given, with neither adjusted to the other.
	Element.HalfHeight = HalfHeight;
	Element.Radius = Radius;
	Element.Rotation = Rotation;
	Draw(Element);
}
