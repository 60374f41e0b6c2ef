/*
 * Shows a brush and a tint through an SImage, which is given a pointer to the Brush member. The
 * texture and material setters and GetDynamicMaterial all end in SetBrush, the one place that
 * replaces the brush and refreshes a built image.
 */
#include "Components/Image.h"
#include "Engine/Texture2D.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Slate/SlateBrushAsset.h"
#include "Widgets/Images/SImage.h"

TSharedRef<SWidget> UImage::RebuildWidget()
{
	MyImage = SNew(SImage);
	return MyImage.ToSharedRef();
}

void UImage::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	if (MyImage)
	{
		MyImage->SetImage(&Brush);
		MyImage->SetColorAndOpacity(FSlateColor(ColorAndOpacity));
	}
}

void UImage::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyImage.Reset();
}

void UImage::SetBrush(const FSlateBrush& InBrush)
{
	Brush = InBrush;
	if (MyImage)
	{
		// The same pointer with new contents: invalidate so the new brush is laid out and drawn.
		MyImage->SetImage(nullptr);
		MyImage->SetImage(&Brush);
	}
}

void UImage::SetBrushFromAsset(USlateBrushAsset* Asset)
{
	// A null asset resets the image to a default brush.
	SetBrush(Asset ? Asset->Brush : FSlateBrush());
}

void UImage::SetBrushFromTexture(UTexture2D* Texture)
{
	// Working on a copy keeps the brush's other settings, such as size and tint, and changes just
	// its resource.
	FSlateBrush NewBrush = Brush;
	NewBrush.SetResourceObject(Texture);
	SetBrush(NewBrush);
}

void UImage::SetBrushFromMaterial(UMaterialInterface* Material)
{
	FSlateBrush NewBrush = Brush;
	NewBrush.SetResourceObject(Material);
	SetBrush(NewBrush);
}

void UImage::SetColorAndOpacity(FLinearColor InColorAndOpacity)
{
	ColorAndOpacity = InColorAndOpacity;
	if (MyImage)
	{
		MyImage->SetColorAndOpacity(FSlateColor(ColorAndOpacity));
	}
}

UMaterialInstanceDynamic* UImage::GetDynamicMaterial()
{
	UObject* Resource = Brush.GetResourceObject();
	// A dynamic instance is itself a UMaterialInterface, so this test must come first; otherwise
	// each call would wrap the previous instance in another.
	if (UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Resource))
	{
		return Dynamic;
	}
	UMaterialInterface* Material = Cast<UMaterialInterface>(Resource);
	if (!Material)
	{
		return nullptr;
	}
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Material, this);
	// Puts the instance in the brush, so the next call finds it and returns early.
	SetBrushFromMaterial(Dynamic);
	return Dynamic;
}
