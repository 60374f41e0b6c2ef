/*
 * Maps child space to parent space as P * Scale + Translation, and chains such steps so nested
 * layouts collapse into one transform.
 */
#pragma once

#include "CoreMinimal.h"

/** Uniform scale then translation: how layout places a child in its parent's space. */
class SLATECORE_API FSlateLayoutTransform
{
public:
	explicit FSlateLayoutTransform(float InScale = 1.f) : Scale(InScale) {}
	explicit FSlateLayoutTransform(const FVector2f& InTranslation) : Translation(InTranslation) {}
	FSlateLayoutTransform(float InScale, const FVector2f& InTranslation) : Scale(InScale), Translation(InTranslation) {}
	FSlateLayoutTransform(float InScale, const FVector2D& InTranslation) : Scale(InScale), Translation(FVector2f(InTranslation)) {}

	float GetScale() const { return Scale; }
	const FVector2f& GetTranslation() const { return Translation; }

	FVector2f TransformPoint(const FVector2f& Point) const { return Point * Scale + Translation; }
	/* Leaves out the translation, as suits sizes and directions. */
	FVector2f TransformVector(const FVector2f& Vector) const { return Vector * Scale; }

	/** This transform, then Other. */
	FSlateLayoutTransform Concatenate(const FSlateLayoutTransform& Other) const
	{
		/* Scale 2, offset 10, then scale 3, offset 1 gives scale 6, offset 10 * 3 + 1 = 31. */
		return FSlateLayoutTransform(Scale * Other.Scale, Other.TransformPoint(Translation));
	}
	/* Solves P' = P * Scale + Translation for P, so Scale must not be zero: scale 2, offset 10
	   becomes scale 0.5, offset -5. */
	FSlateLayoutTransform Inverse() const { return FSlateLayoutTransform(1.f / Scale, -Translation / Scale); }

	bool operator==(const FSlateLayoutTransform& Other) const { return Scale == Other.Scale && Translation == Other.Translation; }

private:
	float Scale = 1.f;
	FVector2f Translation;
};
