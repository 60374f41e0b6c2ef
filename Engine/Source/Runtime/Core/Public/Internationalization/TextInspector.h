#pragma once

#include "Internationalization/Text.h"
#include "Misc/Optional.h"

/** Reads what a text was made from, for gathering and exporting localizable texts. */
class CORE_API FTextInspector
{
public:
	/** Set only for texts from LOCTEXT/NSLOCTEXT (or AsLocalizable_Advanced). */
	static TOptional<FString> GetNamespace(const FText& Text);
	static TOptional<FString> GetKey(const FText& Text);
	static const FString& GetDisplayString(const FText& Text);
	/** ETextFlag bits. */
	static uint32 GetFlags(const FText& Text);
};
