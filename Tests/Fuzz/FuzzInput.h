#pragma once

#include "CoreMinimal.h"
#include "Containers/StringConv.h"

namespace UE::Fuzz
{
	/** A broken invariant: the crash makes libFuzzer keep the input and print its stack. */
	inline void Check(bool bHolds)
	{
		if (!bHolds)
		{
			__builtin_trap();
		}
	}

	/** The input as text, decoded as UTF-8 the way files are read (malformed sequences become U+FFFD). */
	inline FString ToText(const uint8* Data, size_t Size)
	{
		const FUTF8ToTCHAR Decoded(reinterpret_cast<const ANSICHAR*>(Data), int32(Size));
		return FString(Decoded.Length(), Decoded.Get());
	}

	inline bool SameText(const FString& A, const FString& B)
	{
		return A.Equals(B, ESearchCase::CaseSensitive);
	}
}
