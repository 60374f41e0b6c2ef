#pragma once

#include "CoreMinimal.h"

/** The stand-in's one font face, loaded once through FreeType; metrics in pixels at a given pixel size. */
class FFreeTypeFace
{
public:
	static FFreeTypeFace& Get();

	/** Slate font sizes are points at 96 dots per inch. */
	static float PixelSizeOf(float PointSize) { return FMath::Max(PointSize, 0.f) * 96.f / 72.f; }

	/** Advance of Codepoint plus the kerning after Previous (0 for none). */
	double GetAdvance(uint32 Previous, uint32 Codepoint, float PixelSize);
	float GetLineHeight(float PixelSize);
	float GetAscender(float PixelSize);

	~FFreeTypeFace();

private:
	FFreeTypeFace();
	bool SetPixelSize(float PixelSize);

	struct FState;
	FState* State = nullptr;
};
