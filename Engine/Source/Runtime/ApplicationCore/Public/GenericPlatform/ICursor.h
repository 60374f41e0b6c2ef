#pragma once

#include "CoreMinimal.h"

/** The platform's mouse cursor: where it is, in screen space. */
class APPLICATIONCORE_API ICursor
{
public:
	virtual ~ICursor() = default;

	virtual FVector2D GetPosition() const = 0;
	virtual void SetPosition(const int32 X, const int32 Y) = 0;
};
