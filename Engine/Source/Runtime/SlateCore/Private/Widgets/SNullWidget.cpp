/*
 * Provides one shared placeholder widget for places that need a valid widget but no content.
 * MakeNullWidget builds it during static initialisation, and SNullWidget::NullWidget holds a
 * reference that keeps it alive.
 */
#include "Widgets/SNullWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

/** Draws nothing, wants no space and takes no hits. */
class SLATECORE_API SNullWidgetContent : public SLeafWidget
{
	SLATE_DECLARE_WIDGET(SNullWidgetContent, SLeafWidget)

public:
	SLATE_BEGIN_ARGS(SNullWidgetContent) {}
	SLATE_END_ARGS()

	void Construct(const FArguments&) { SetVisibility(EVisibility::SelfHitTestInvisible); }

protected:
	int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32 LayerId, const FWidgetStyle&, bool) const override
	{
		// The layer comes back unchanged, so the placeholder uses up no layers of its parent.
		return LayerId;
	}
	FVector2D ComputeDesiredSize(float) const override { return FVector2D::ZeroVector; }
};

SLATE_IMPLEMENT_WIDGET(SNullWidgetContent)

void SNullWidgetContent::PrivateRegisterAttributes(FSlateAttributeInitializer&)
{
}

static TSharedRef<SWidget> MakeNullWidget()
{
	return SNew(SNullWidgetContent);
}

TSharedRef<SWidget> SNullWidget::NullWidget = MakeNullWidget();
