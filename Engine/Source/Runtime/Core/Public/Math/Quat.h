#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// A rotation as a unit quaternion. A * B applies B first, then A.
struct CORE_API FQuat
{
	double X = 0;
	double Y = 0;
	double Z = 0;
	double W = 1;

	static const FQuat Identity;

	constexpr FQuat() = default;
	constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	// Right-handed rotation of AngleRad radians about the unit vector Axis.
	FQuat(const FVector& Axis, double AngleRad);
	explicit FQuat(const FRotator& R);

	FQuat operator*(const FQuat& Q) const;
	FQuat operator*(double Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	bool operator!=(const FQuat& Q) const { return !(*this == Q); }
	// Dot product.
	double operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

	// Q and -Q are the same rotation, so either matches.
	bool Equals(const FQuat& Q, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool IsIdentity(double Tolerance = UE_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
	double SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	// A quaternion too short to normalize becomes the identity.
	void Normalize(double Tolerance = UE_SMALL_NUMBER);
	FQuat GetNormalized(double Tolerance = UE_SMALL_NUMBER) const;
	// The conjugate; assumes a unit quaternion.
	FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }

	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const { return Inverse().RotateVector(V); }
	FVector GetForwardVector() const { return RotateVector(FVector::ForwardVector); }
	FVector GetRightVector() const { return RotateVector(FVector::RightVector); }
	FVector GetUpVector() const { return RotateVector(FVector::UpVector); }
	// Radians of the smallest rotation taking this one to Q.
	double AngularDistance(const FQuat& Q) const;

	FRotator Rotator() const;
	// (Roll, Pitch, Yaw) in degrees.
	FVector Euler() const;
	static FQuat MakeFromEuler(const FVector& Euler);
	// Along the shorter arc; the result is normalized.
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, double Slerp);

	// "X=%.9f Y=%.9f Z=%.9f W=%.9f"
	FString ToString() const;
};

inline const FQuat FQuat::Identity(0, 0, 0, 1);
