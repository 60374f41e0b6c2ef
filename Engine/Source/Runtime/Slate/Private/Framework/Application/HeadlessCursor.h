#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/ICursor.h"

/** The cursor of the headless platform: it is where the last injected pointer event put it. */
class FHeadlessCursor : public ICursor
{
public:
	FVector2D GetPosition() const override { return Position; }
	void SetPosition(const int32 X, const int32 Y) override { Position = FVector2D(X, Y); }
	void SetExactPosition(const FVector2D& InPosition) { Position = InPosition; }

private:
	FVector2D Position;
};
