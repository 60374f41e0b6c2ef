#pragma once

#include "CoreMinimal.h"

class FSlateWindowElementList;
class SWindow;

/**
 * Turns recorded draw elements into a PNG for people to look at: boxes with their brush tint (a cross marks an image
 * resource, which the headless stand-in has no pixels for), text in the font the measurement uses, lines and rotations,
 * drawn by layer and clipped as recorded. Tests assert on the recorded elements, not on these pixels.
 */
class SLATERASTERIZER_API FSlateRasterizer
{
public:
	/** Writes the window's last painted elements at its client size; false when nothing could be written. */
	static bool WriteWindowToPNG(const SWindow& Window, const FString& FilePath);
	/** Creates the file's folder when missing; false for an empty size or a file that cannot be written. */
	static bool WriteElementsToPNG(const FSlateWindowElementList& Elements, int32 Width, int32 Height, const FString& FilePath);
};
