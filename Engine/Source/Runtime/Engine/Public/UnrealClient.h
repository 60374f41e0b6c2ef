#pragma once

#include "CoreMinimal.h"

/**
 * A screenshot asked for by the game or its content: the viewport's next drawn frame is written to a PNG under the
 * project's Saved/Screenshots/ by whoever draws the viewport. One request is pending at a time; a new one replaces it.
 */
class ENGINE_API FScreenshotRequest
{
public:
	/**
	 * A name without folders; with bAddFilenameSuffix each request gets its own file ("Name_00001.png"). The headless
	 * viewport holds only the interface, so bInShowUI changes nothing in the picture.
	 */
	static void RequestScreenshot(const FString& InFilename, bool bInShowUI, bool bAddFilenameSuffix);
	static bool IsScreenshotRequested();
	/** The file the pending request writes: a path under the project's Saved/Screenshots/. */
	static const FString& GetFilename();
	static void Reset();
};
