#pragma once

#include "CoreMinimal.h"

class FConfigFile;
class FConfigSection;

namespace UE::ConfigText
{
	// The text of a saved layer that, read on top of DefaultLayer, gives Merged: only keys whose
	// values differ are written, and a key Merged lost is cleared with "!Key=ClearArray".
	FString MakeSavedLayerText(const FConfigFile& Merged, const FConfigFile& DefaultLayer);

	// Rewrites the body of the section in raw ini bytes so it reads back as Contents. Every byte
	// outside that body stays as it was: the header line, other sections, comments and line endings;
	// leading byte order marks, however many, become one. Blank and comment lines that close the body stay with what follows.
	// A repeated header of the same section is dropped with its body; a missing section is
	// appended. Contents must hold only writable keys and values. False, with Bytes untouched,
	// for UTF-16 text, which this byte-level edit would corrupt.
	bool ReplaceSectionInIniBytes(TArray<uint8>& Bytes, const FString& SectionName, const FConfigSection& Contents);
}
