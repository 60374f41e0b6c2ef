/*
 * Keeps one pending screenshot request as a file path: a new request overwrites the last, and the
 * path counts as pending until Reset empties it.
 */
#include "UnrealClient.h"

#include "Misc/Paths.h"

namespace
{
	FString GFilename;
	int32 GSuffixCounter = 0;

	/** Only a plain file name: a request names a screenshot, not a place on disk. */
	bool IsPlainFileName(const FString& Name)
	{
		return !Name.IsEmpty() && !Name.Contains(TEXT("/")) && !Name.Contains(TEXT("\\")) && !Name.Contains(TEXT(".."));
	}
}

void FScreenshotRequest::RequestScreenshot(const FString& InFilename, bool /*bInShowUI*/, bool bAddFilenameSuffix)
{
	const FString Name = IsPlainFileName(InFilename) ? InFilename : FString(TEXT("Screenshot"));
	// The counter rises before use and only for suffixed requests, so a first such request for
	// Shot gives Shot_00001.
	const FString File = bAddFilenameSuffix ? FString::Printf(TEXT("%s_%05d"), *Name, ++GSuffixCounter) : Name;
	GFilename = FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("Screenshots"), File + TEXT(".png"));
}

bool FScreenshotRequest::IsScreenshotRequested()
{
	return !GFilename.IsEmpty();
}

const FString& FScreenshotRequest::GetFilename()
{
	return GFilename;
}

void FScreenshotRequest::Reset()
{
	GFilename.Reset();
}
