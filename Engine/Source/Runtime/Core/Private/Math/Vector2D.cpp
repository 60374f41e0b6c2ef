/*
 * Writes a 2D vector as text with three decimals and reads it back by component name.
 */
#include "Math/Vector2D.h"

#include "Misc/Parse.h"

namespace UE::Math
{

template<typename T>
FString TVector2<T>::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), double(X), double(Y));
}

template<typename T>
bool TVector2<T>::InitFromString(const FString& InSourceString)
{
	// The vector is assigned only after both components parse, so a failure leaves it unchanged.
	T NewX, NewY;
	if (!FParse::Value(*InSourceString, TEXT("X="), NewX) || !FParse::Value(*InSourceString, TEXT("Y="), NewY))
	{
		return false;
	}
	*this = TVector2(NewX, NewY);
	return true;
}

template struct TVector2<float>;
template struct TVector2<double>;

} // namespace UE::Math
