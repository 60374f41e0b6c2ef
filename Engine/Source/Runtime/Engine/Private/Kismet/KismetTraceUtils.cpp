/*
 * Draws one finished trace: the shape at its ends, the path between them and a point at each
 * impact. DrawDebugTrace turns the draw type into a style, looks for a blocking hit and splits the
 * path there, while DrawShapeAt outlines the swept shape at a given location. It only reads the
 * hits, so it must run after the sweep.
 */
#include "Kismet/KismetTraceUtils.h"

#include "DrawDebugHelpers.h"

namespace
{
	constexpr float ImpactPointSize = 16.f;
	constexpr int32 SphereSegments = 16;

	struct FDrawStyle
	{
		bool bPersistent = false;
		float LifeTime = 0.f;
	};

	void DrawShapeAt(const FKismetTraceDrawing& Drawing, const FVector& Location, const FColor& Color, const FDrawStyle& Style)
	{
		switch (Drawing.Shape.ShapeType)
		{
		case ECollisionShape::Sphere:
			DrawDebugSphere(Drawing.World, Location, Drawing.Shape.GetSphereRadius(), SphereSegments, Color, Style.bPersistent, Style.LifeTime);
			break;
		case ECollisionShape::Capsule:
			// The half height comes before the radius here, the reverse of
			// FCollisionShape::MakeCapsule.
			DrawDebugCapsule(Drawing.World, Location, Drawing.Shape.GetCapsuleHalfHeight(), Drawing.Shape.GetCapsuleRadius(), Drawing.Rotation, Color, Style.bPersistent, Style.LifeTime);
			break;
		case ECollisionShape::Box:
			DrawDebugBox(Drawing.World, Location, Drawing.Shape.GetBox(), Drawing.Rotation, Color, Style.bPersistent, Style.LifeTime);
			break;
		// A line trace has no volume to outline, so only its path and impact points are drawn.
		default:
			break;
		}
	}
}

void DrawDebugTrace(const FKismetTraceDrawing& Drawing, const TArray<FHitResult>& Hits)
{
	if (Drawing.DrawDebugType == EDrawDebugTrace::None || !Drawing.World)
	{
		return;
	}

	// DrawTime counts only for ForDuration: a value of 5 gives a lifetime of 5 there and 0 for the
	// other types.
	const FDrawStyle Style{Drawing.DrawDebugType == EDrawDebugTrace::Persistent, Drawing.DrawDebugType == EDrawDebugTrace::ForDuration ? Drawing.DrawTime : 0.f};
	const FColor TraceColor = Drawing.TraceColor.ToFColor(true);
	const FColor TraceHitColor = Drawing.TraceHitColor.ToFColor(true);
	// A multi trace can list overlaps ahead of the block, so the first entry will not do.
	const FHitResult* Block = Hits.FindByPredicate([](const FHitResult& Hit) { return Hit.bBlockingHit; });
	DrawShapeAt(Drawing, Drawing.Start, TraceColor, Style);
	if (Block)
	{
		// Location is where the centre of the shape stopped; ImpactPoint, used for the points
		// below, is where it touched.
		DrawDebugLine(Drawing.World, Drawing.Start, Block->Location, TraceColor, Style.bPersistent, Style.LifeTime);
		DrawShapeAt(Drawing, Block->Location, TraceColor, Style);
		DrawDebugLine(Drawing.World, Block->Location, Drawing.End, TraceHitColor, Style.bPersistent, Style.LifeTime);
		DrawShapeAt(Drawing, Drawing.End, TraceHitColor, Style);
	}
	else
	{
		DrawDebugLine(Drawing.World, Drawing.Start, Drawing.End, TraceColor, Style.bPersistent, Style.LifeTime);
		DrawShapeAt(Drawing, Drawing.End, TraceColor, Style);
	}

	for (const FHitResult& Hit : Hits)
	{
		DrawDebugPoint(Drawing.World, Hit.ImpactPoint, ImpactPointSize, Hit.bBlockingHit ? TraceColor : TraceHitColor, Style.bPersistent, Style.LifeTime);
	}
}
