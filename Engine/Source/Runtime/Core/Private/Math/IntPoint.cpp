/*
 * Formats an integer point as text, such as X=3 Y=-4.
 */
#include "Math/IntPoint.h"

FString FIntPoint::ToString() const
{
	return FString::Printf(TEXT("X=%d Y=%d"), X, Y);
}
