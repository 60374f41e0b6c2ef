#pragma once

#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "Templates/Function.h"

namespace UE::Core::Private
{
	/** Invariant culture: '-' sign, ',' between groups of three, '.' before decimals. Null options mean the defaults. */
	FString FormatInteger(int64 Value, const FNumberFormattingOptions* Options);
	FString FormatInteger(uint64 Value, const FNumberFormattingOptions* Options);
	FString FormatFloating(double Value, const FNumberFormattingOptions* Options);

	/** Expands "{Name}" through Resolve; unresolved or unclosed arguments stay as written; "`" escapes the next character. */
	FString FormatPattern(const FString& Pattern, TFunctionRef<bool(const FString& Name, FString& OutValue)> Resolve);
}
