#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

/** Children stacked on one another, each aligned in the whole area and drawn above the ones before (by ZOrder, then order added). */
class SLATECORE_API SOverlay : public SPanel
{
	SLATE_DECLARE_WIDGET(SOverlay, SPanel)

public:
	class SLATECORE_API FOverlaySlot : public TBasicLayoutWidgetSlot<FOverlaySlot>
	{
	public:
		explicit FOverlaySlot(int32 InZOrder = 0) : ZOrder(InZOrder) {}

		SLATE_SLOT_BEGIN_ARGS(FOverlaySlot, TBasicLayoutWidgetSlot<FOverlaySlot>)
		SLATE_SLOT_END_ARGS()

		void Construct(const FChildren& SlotOwner, FSlotArguments&& InArgs) { TBasicLayoutWidgetSlot<FOverlaySlot>::Construct(SlotOwner, MoveTemp(InArgs)); }
		int32 GetZOrder() const { return ZOrder; }

	private:
		friend SOverlay;
		int32 ZOrder;
	};

	SLATE_BEGIN_ARGS(SOverlay) {}
	SLATE_SLOT_ARGUMENT(FOverlaySlot, Slots)
	SLATE_END_ARGS()

	SOverlay();
	void Construct(const FArguments& InArgs);

	static FOverlaySlot::FSlotArguments Slot() { return FOverlaySlot::FSlotArguments(MakeUnique<FOverlaySlot>()); }

	using FScopedWidgetSlotArguments = TPanelChildren<FOverlaySlot>::FScopedWidgetSlotArguments;
	/** A slot placed after every slot of a lower or equal ZOrder. */
	FScopedWidgetSlotArguments AddSlot(int32 ZOrder = INDEX_NONE);
	/** Removes the slot holding the widget; true when there was one. */
	bool RemoveSlot(TSharedRef<SWidget> Widget);
	int32 GetNumWidgets() const { return Children.Num(); }

	//~ Begin SWidget Interface
	FChildren* GetChildren() override { return &Children; }
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	//~ End SWidget Interface

protected:
	//~ Begin SWidget Interface
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	//~ End SWidget Interface

	TPanelChildren<FOverlaySlot> Children;
};
