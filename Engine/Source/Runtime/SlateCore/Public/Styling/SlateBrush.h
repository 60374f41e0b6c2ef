#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"
#include "UObject/ObjectPtr.h"
#include "SlateBrush.generated.h"

class UObject;

// Reflected once the header tool reads namespaced enums.
namespace ESlateBrushDrawType
{
	/** How a brush fills the area it is drawn into. */
	enum Type : int
	{
		NoDrawType,
		Box,
		Border,
		Image,
		RoundedBox,
	};
}

/** What a box is drawn with: an image resource (texture or material), its size and a tint. */
USTRUCT(BlueprintType)
struct SLATECORE_API FSlateBrush
{
	GENERATED_BODY()

	FSlateBrush() = default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	FVector2D ImageSize = FVector2D(32.0, 32.0);

	/** For Box and Border draw types: the part of the image kept unstretched at each edge, as fractions. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	FMargin Margin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	FSlateColor TintColor;

	ESlateBrushDrawType::Type DrawType = ESlateBrushDrawType::Image;

	UObject* GetResourceObject() const { return ResourceObject; }
	void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }
	ESlateBrushDrawType::Type GetDrawType() const { return DrawType; }
	const FVector2D& GetImageSize() const { return ImageSize; }
	void SetImageSize(const FVector2D& InImageSize) { ImageSize = InImageSize; }
	FLinearColor GetTint(const FWidgetStyle& InWidgetStyle) const { return TintColor.GetColor(InWidgetStyle); }

	bool operator==(const FSlateBrush& Other) const
	{
		return ImageSize == Other.ImageSize && Margin == Other.Margin && TintColor == Other.TintColor && DrawType == Other.DrawType
			&& ResourceObject == Other.ResourceObject;
	}
	bool operator!=(const FSlateBrush& Other) const { return !(*this == Other); }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Brush)
	TObjectPtr<UObject> ResourceObject;
};

/** A brush that draws nothing. */
struct SLATECORE_API FSlateNoResource : public FSlateBrush
{
	FSlateNoResource() { DrawType = ESlateBrushDrawType::NoDrawType; }
};

/** A solid box of a colour, with no image. */
struct SLATECORE_API FSlateColorBrush : public FSlateBrush
{
	explicit FSlateColorBrush(const FLinearColor& InColor)
	{
		TintColor = InColor;
		DrawType = ESlateBrushDrawType::Image;
	}
};
