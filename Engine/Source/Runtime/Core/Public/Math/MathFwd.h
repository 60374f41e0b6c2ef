/*
 * Names the math types without their definitions, so headers can refer to them cheaply. Unsuffixed
 * vector aliases use double; the f suffix means float.
 */
#pragma once

namespace UE::Math
{
	template<typename T> struct TVector;
	template<typename T> struct TVector2;
}

using FVector = UE::Math::TVector<double>;
using FVector3d = UE::Math::TVector<double>;
using FVector3f = UE::Math::TVector<float>;
using FVector2D = UE::Math::TVector2<double>;
using FVector2f = UE::Math::TVector2<float>;

struct FRotator;
struct FQuat;
struct FTransform;
struct FIntPoint;
struct FLinearColor;
struct FColor;
struct FBox2D;
