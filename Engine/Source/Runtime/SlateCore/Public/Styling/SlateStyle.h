#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateBrush.h"

/** A style whose brushes are set by name. */
class SLATECORE_API FSlateStyleSet : public ISlateStyle
{
public:
	explicit FSlateStyleSet(const FName& InStyleSetName) : StyleSetName(InStyleSetName) {}

	void Set(const FName PropertyName, const FSlateBrush& Brush) { Brushes.Add(PropertyName, MakeShared<FSlateBrush>(Brush)); }
	const FName& GetStyleSetName() const { return StyleSetName; }

	//~ Begin ISlateStyle Interface
	const FSlateBrush* GetBrush(const FName PropertyName) const override;
	const FSlateBrush* GetOptionalBrush(const FName PropertyName) const override;
	//~ End ISlateStyle Interface

private:
	FName StyleSetName;
	// Shared so that brush pointers handed out stay put when the map grows.
	TMap<FName, TSharedRef<FSlateBrush>> Brushes;
	FSlateBrush DefaultBrush;
};
