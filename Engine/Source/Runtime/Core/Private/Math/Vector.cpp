/*
 * Converts vectors to orientations and to and from text. A direction becomes yaw and pitch, and
 * the quaternion form is built from that rotator.
 */
#include "Math/Vector.h"

#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Misc/Parse.h"

namespace UE::Math
{

template<typename T>
FRotator TVector<T>::Rotation() const
{
	const double Yaw = FMath::RadiansToDegrees(FMath::Atan2(double(Y), double(X)));
	const double Pitch = FMath::RadiansToDegrees(FMath::Atan2(double(Z), FMath::Sqrt(double(X) * X + double(Y) * Y)));
	// A direction says nothing about roll, so it is 0. (1, 1, 0) gives yaw 45, and (0, 0, 1) gives
	// pitch 90.
	return FRotator(Pitch, Yaw, 0);
}

template<typename T>
FRotator TVector<T>::ToOrientationRotator() const
{
	return Rotation();
}

template<typename T>
FQuat TVector<T>::ToOrientationQuat() const
{
	return Rotation().Quaternion();
}

template<typename T>
FString TVector<T>::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), double(X), double(Y), double(Z));
}

template<typename T>
bool TVector<T>::InitFromString(const FString& InSourceString)
{
	// Parsing into locals leaves the vector unchanged when a component is missing.
	T NewX, NewY, NewZ;
	if (!FParse::Value(*InSourceString, TEXT("X="), NewX) || !FParse::Value(*InSourceString, TEXT("Y="), NewY)
		|| !FParse::Value(*InSourceString, TEXT("Z="), NewZ))
	{
		return false;
	}
	*this = TVector(NewX, NewY, NewZ);
	return true;
}

// The member templates are defined in a source file, so other element types would not link without
// their own line here.
template struct TVector<float>;
template struct TVector<double>;

} // namespace UE::Math
