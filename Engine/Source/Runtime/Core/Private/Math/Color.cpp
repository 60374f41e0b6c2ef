/*
 * Converts linear float colours to 8-bit channels, optionally through the sRGB curve, and prints
 * the result.
 */
#include "Math/Color.h"

namespace
{
	float EncodeSRGB(float Linear)
	{
		return (Linear <= 0.0031308f) ? Linear * 12.92f : 1.055f * FMath::Pow(Linear, 1.0f / 2.4f) - 0.055f;
	}

	// Out-of-range values clamp; NaN gives 0.
	uint8 Quantize(float Unit)
	{
		// The negated test also catches NaN, for which every comparison with > is false.
		if (!(Unit > 0.0f))
		{
			return 0;
		}
		return (Unit >= 1.0f) ? 255 : uint8(FMath::RoundToInt(Unit * 255.0f));
	}
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	// Alpha skips the curve: with bSRGB a red of 0.5 becomes 188, while an alpha of 0.2 is simply
	// 51.
	const auto Encode = [bSRGB](float Channel) { return Quantize(bSRGB ? EncodeSRGB(Channel) : Channel); };
	return FColor(Encode(R), Encode(G), Encode(B), Quantize(A));
}

FString FColor::ToString() const
{
	return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), int32(R), int32(G), int32(B), int32(A));
}
