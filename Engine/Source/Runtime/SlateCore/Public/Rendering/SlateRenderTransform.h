#pragma once

#include "CoreMinimal.h"
#include "Rendering/SlateLayoutTransform.h"

/** A rotation in the plane, by its angle in radians (positive turns X towards Y, clockwise on screen). */
class SLATECORE_API FQuat2f
{
public:
	FQuat2f() = default;
	explicit FQuat2f(float InRotRadians) : Cos(FMath::Cos(InRotRadians)), Sin(FMath::Sin(InRotRadians)) {}

	float GetCos() const { return Cos; }
	float GetSin() const { return Sin; }

private:
	float Cos = 1.f;
	float Sin = 0.f;
};

/** A general 2D affine transform (2x2 matrix then translation), for render transforms and paint geometry. */
class SLATECORE_API FSlateRenderTransform
{
public:
	FSlateRenderTransform() = default;
	explicit FSlateRenderTransform(float UniformScale, const FVector2f& InTranslation = FVector2f::ZeroVector)
		: M00(UniformScale), M11(UniformScale), Translation(InTranslation)
	{
	}
	explicit FSlateRenderTransform(const FVector2f& InTranslation) : Translation(InTranslation) {}
	explicit FSlateRenderTransform(const FQuat2f& Rotation, const FVector2f& InTranslation = FVector2f::ZeroVector)
		: M00(Rotation.GetCos()), M01(Rotation.GetSin()), M10(-Rotation.GetSin()), M11(Rotation.GetCos()), Translation(InTranslation)
	{
	}
	FSlateRenderTransform(const FSlateLayoutTransform& Layout)
		: M00(Layout.GetScale()), M11(Layout.GetScale()), Translation(Layout.GetTranslation())
	{
	}
	FSlateRenderTransform(float InM00, float InM01, float InM10, float InM11, const FVector2f& InTranslation)
		: M00(InM00), M01(InM01), M10(InM10), M11(InM11), Translation(InTranslation)
	{
	}

	/** Row vector convention: P' = P * M + T. */
	FVector2f TransformPoint(const FVector2f& P) const { return TransformVector(P) + Translation; }
	FVector2f TransformVector(const FVector2f& V) const { return FVector2f(V.X * M00 + V.Y * M10, V.X * M01 + V.Y * M11); }

	/** This transform, then Other. */
	FSlateRenderTransform Concatenate(const FSlateRenderTransform& Other) const
	{
		return FSlateRenderTransform(M00 * Other.M00 + M01 * Other.M10, M00 * Other.M01 + M01 * Other.M11, M10 * Other.M00 + M11 * Other.M10,
			M10 * Other.M01 + M11 * Other.M11, Other.TransformPoint(Translation));
	}

	/** Identity when the matrix cannot be inverted. */
	FSlateRenderTransform Inverse() const;

	float GetM00() const { return M00; }
	float GetM01() const { return M01; }
	float GetM10() const { return M10; }
	float GetM11() const { return M11; }
	const FVector2f& GetTranslation() const { return Translation; }
	/** The angle that X is turned by, in degrees. */
	float GetRotationDegrees() const { return FMath::RadiansToDegrees(FMath::Atan2(M01, M00)); }
	bool IsIdentity() const { return M00 == 1.f && M01 == 0.f && M10 == 0.f && M11 == 1.f && Translation == FVector2f::ZeroVector; }

	bool operator==(const FSlateRenderTransform& O) const
	{
		return M00 == O.M00 && M01 == O.M01 && M10 == O.M10 && M11 == O.M11 && Translation == O.Translation;
	}

private:
	float M00 = 1.f;
	float M01 = 0.f;
	float M10 = 0.f;
	float M11 = 1.f;
	FVector2f Translation;
};

inline FSlateRenderTransform Concatenate(const FSlateRenderTransform& A, const FSlateRenderTransform& B)
{
	return A.Concatenate(B);
}
