#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "SlateFontInfo.generated.h"

class UObject;

/** Which font, typeface and size text is drawn and measured with. Every typeface is the stand-in's one font. */
USTRUCT(BlueprintType)
struct SLATECORE_API FSlateFontInfo
{
	GENERATED_BODY()

	FSlateFontInfo() = default;
	FSlateFontInfo(float InSize, FName InTypefaceFontName = FName(TEXT("Regular"))) : TypefaceFontName(InTypefaceFontName), Size(InSize) {}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SlateStyleRules)
	TObjectPtr<UObject> FontObject;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SlateStyleRules)
	FName TypefaceFontName = FName(TEXT("Regular"));

	/** In points at 96 dots per inch: a size of 12 is 16 pixels per em. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SlateStyleRules)
	float Size = 24.f;

	bool operator==(const FSlateFontInfo& Other) const
	{
		return FontObject == Other.FontObject && TypefaceFontName == Other.TypefaceFontName && Size == Other.Size;
	}
	bool operator!=(const FSlateFontInfo& Other) const { return !(*this == Other); }
};
