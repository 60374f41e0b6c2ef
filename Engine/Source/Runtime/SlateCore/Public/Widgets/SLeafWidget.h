#pragma once

#include "CoreMinimal.h"
#include "Widgets/SWidget.h"

/** A widget without children. */
class SLATECORE_API SLeafWidget : public SWidget
{
	SLATE_DECLARE_WIDGET(SLeafWidget, SWidget)

public:
	//~ Begin SWidget Interface
	FChildren* GetChildren() override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	//~ End SWidget Interface
};
