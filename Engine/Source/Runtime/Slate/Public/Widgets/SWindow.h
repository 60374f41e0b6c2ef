#pragma once

#include "CoreMinimal.h"
#include "Rendering/DrawElements.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/SOverlay.h"

/**
 * A top-level window: its content under overlay slots added by z-order (the game viewport's widgets). Headless, it keeps
 * the draw elements of its last paint instead of presenting them.
 */
class SLATE_API SWindow : public SCompoundWidget
{
	SLATE_DECLARE_WIDGET(SWindow, SCompoundWidget)

public:
	SLATE_BEGIN_ARGS(SWindow) : _ClientSize(FVector2D(1280.0, 720.0)) {}
	SLATE_ARGUMENT(FVector2D, ClientSize)
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	void SetContent(TSharedRef<SWidget> InContent);
	/** A slot above the content and above every overlay slot of a lower or equal z-order. */
	SOverlay::FScopedWidgetSlotArguments AddOverlaySlot(const int32 ZOrder = INDEX_NONE);
	/** True when the widget was in an overlay slot. */
	bool RemoveOverlaySlot(const TSharedRef<SWidget>& InContent);

	FVector2D GetClientSizeInScreen() const { return ClientSize; }
	FGeometry GetWindowGeometryInScreen() const { return FGeometry::MakeRoot(ClientSize, FSlateLayoutTransform()); }

	/** The elements the last paint recorded. */
	const FSlateWindowElementList& GetDrawElements() const { return DrawElements; }
	FSlateWindowElementList& GetMutableDrawElements() { return DrawElements; }

private:
	FVector2D ClientSize;
	TSharedPtr<SOverlay> WindowOverlay;
	SOverlay::FOverlaySlot* ContentSlot = nullptr;
	FSlateWindowElementList DrawElements;
};
