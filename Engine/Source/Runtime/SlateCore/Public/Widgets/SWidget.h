#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/ArrangedWidget.h"
#include "Layout/ChildrenBase.h"
#include "Layout/Geometry.h"
#include "Layout/SlateRect.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Rendering/SlateRenderTransform.h"
#include "Styling/WidgetStyle.h"
#include "Types/SlateAttribute.h"
#include "Types/SlateWidgetClassData.h"
#include "Widgets/InvalidateWidgetReason.h"

class FArrangedChildren;
class FPaintArgs;
class FSlateWindowElementList;
struct FSlateBaseNamedArgs;

DECLARE_DELEGATE_RetVal_TwoParams(FReply, FPointerEventHandler, const FGeometry&, const FPointerEvent&);
DECLARE_DELEGATE_TwoParams(FNoReplyPointerEventHandler, const FGeometry&, const FPointerEvent&);
DECLARE_DELEGATE_OneParam(FSimpleNoReplyPointerEventHandler, const FPointerEvent&);

/**
 * The base of every Slate widget. A layout pass (SlatePrepass) caches desired sizes bottom-up; a paint pass ticks each
 * widget that can tick, records its geometry and draw elements and arranges its children top-down. Widgets are owned by
 * shared references, a parent through its children container.
 */
class SLATECORE_API SWidget : public TSharedFromThis<SWidget>
{
public:
	SWidget();
	virtual ~SWidget();
	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	static const FSlateWidgetClassData& StaticWidgetClass();
	virtual const FSlateWidgetClassData& GetWidgetClass() const { return StaticWidgetClass(); }
	FName GetType() const { return GetWidgetClass().GetWidgetType(); }

	// Layout

	/** Caches the desired size of every visible descendant, then this widget's. Collapsed widgets are skipped. */
	void SlatePrepass(float InLayoutScaleMultiplier = 1.f);
	/** The size cached by the last prepass. */
	FVector2D GetDesiredSize() const { return FVector2D(DesiredSize); }
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const { OnArrangeChildren(AllottedGeometry, ArrangedChildren); }
	virtual FChildren* GetChildren() = 0;
	/** Puts every child that the list's filter accepts in the list, with its geometry. */
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const = 0;

	// Paint and tick

	/**
	 * Records the geometry, ticks the widget when it can tick, adds it to the hit-test grid and paints it (OnPaint).
	 * Returns the highest layer id used.
	 */
	int32 Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime);
	void SetCanTick(bool bInCanTick) { bCanTick = bInCanTick; }
	bool GetCanTick() const { return bCanTick; }

	/** The geometry of the last paint (and tick). */
	const FGeometry& GetCachedGeometry() const { return CachedGeometry; }
	const FGeometry& GetTickSpaceGeometry() const { return CachedGeometry; }
	const FGeometry& GetPaintSpaceGeometry() const { return CachedGeometry; }

	// State

	EVisibility GetVisibility() const { return Visibility.Get(); }
	virtual void SetVisibility(TAttribute<EVisibility> InVisibility);
	bool IsEnabled() const { return EnabledState.Get(); }
	void SetEnabled(TAttribute<bool> InEnabledState);
	bool IsHovered() const { return bIsHovered; }
	bool IsDirectlyHovered() const { return bIsHovered; }

	const TOptional<FSlateRenderTransform>& GetRenderTransform() const { return RenderTransform; }
	void SetRenderTransform(TOptional<FSlateRenderTransform> InTransform);
	/** In fractions of the widget's size; (0.5, 0.5) is its centre. */
	const FVector2D& GetRenderTransformPivot() const { return RenderTransformPivot; }
	void SetRenderTransformPivot(const FVector2D& InPivot);

	/** Marks what is stale; tests observe it through FSlateDebugging::WidgetInvalidateEvent. */
	void Invalidate(EInvalidateWidgetReason InvalidateReason);

	TSharedPtr<SWidget> GetParentWidget() const { return ParentWidgetPtr.Pin(); }
	void AssignParentWidget(TSharedPtr<SWidget> InParent);
	/** Forgets the parent if it is the given one. */
	bool ConditionallyDetatchParentWidget(SWidget* InExpectedParent);

	// Focus and capture (answered by the Slate application)

	virtual bool SupportsKeyboardFocus() const { return false; }
	bool HasKeyboardFocus() const;
	bool HasUserFocus(int32 UserIndex) const;
	bool HasAnyUserFocus() const;
	bool HasFocusedDescendants() const;
	bool HasMouseCapture() const;

	// Input events; the pointer defaults run the handlers set with SetOnMouse*.

	virtual FReply OnPreviewMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent);
	virtual FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual void OnMouseLeave(const FPointerEvent& MouseEvent);
	virtual FReply OnDragDetected(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual void OnMouseCaptureLost();
	virtual FReply OnPreviewKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent);
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent);
	virtual FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent);
	virtual FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent);
	virtual FReply OnAnalogValueChanged(const FGeometry& MyGeometry, const FAnalogInputEvent& InAnalogInputEvent);
	virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent);
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent);

	void SetOnMouseButtonDown(FPointerEventHandler EventHandler) { MouseButtonDownHandler = EventHandler; }
	void SetOnMouseButtonUp(FPointerEventHandler EventHandler) { MouseButtonUpHandler = EventHandler; }
	void SetOnMouseMove(FPointerEventHandler EventHandler) { MouseMoveHandler = EventHandler; }
	void SetOnMouseDoubleClick(FPointerEventHandler EventHandler) { MouseDoubleClickHandler = EventHandler; }
	void SetOnMouseEnter(FNoReplyPointerEventHandler EventHandler) { MouseEnterHandler = EventHandler; }
	void SetOnMouseLeave(FSimpleNoReplyPointerEventHandler EventHandler) { MouseLeaveHandler = EventHandler; }

	/** Set by the Slate application as the pointer enters and leaves. */
	void SetHovered(bool bInHovered) { bIsHovered = bInHovered; }

	/** Applies the arguments every widget takes (visibility, enabled state, render transform, ...). */
	void SWidgetConstruct(const FSlateBaseNamedArgs& Args);

protected:
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
		FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const = 0;
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const = 0;
	/** Stores ComputeDesiredSize; widgets that never cache override it to do nothing. */
	virtual void CacheDesiredSize(float InLayoutScaleMultiplier);
	void SetDesiredSize(const FVector2D& InSize) { DesiredSize = FVector2f(InSize); }
	/** Whether a child is entirely outside the culling rectangle. */
	bool IsChildWidgetCulled(const FSlateRect& MyCullingRect, const FArrangedWidget& ArrangedChild) const;
	bool ShouldBeEnabled(bool bParentEnabled) const { return bParentEnabled && IsEnabled(); }

	FPointerEventHandler MouseButtonDownHandler;
	FPointerEventHandler MouseButtonUpHandler;
	FPointerEventHandler MouseMoveHandler;
	FPointerEventHandler MouseDoubleClickHandler;
	FNoReplyPointerEventHandler MouseEnterHandler;
	FSimpleNoReplyPointerEventHandler MouseLeaveHandler;

private:
	friend class FSlateAttributeBase;
	friend class FPaintArgs;

	static void PrivateRegisterAttributes(FSlateAttributeInitializer& AttributeInitializer);
	void UpdateBoundAttributes();

	TSlateAttribute<EVisibility> Visibility;
	TSlateAttribute<bool> EnabledState;
	TOptional<FSlateRenderTransform> RenderTransform;
	FVector2D RenderTransformPivot = FVector2D::ZeroVector;
	FVector2f DesiredSize;
	FGeometry CachedGeometry;
	TWeakPtr<SWidget> ParentWidgetPtr;
	TArray<FSlateAttributeBase*> BoundAttributes;
	/** The entry of the last paint in the hit-test grid. */
	mutable int32 HittestIndex = INDEX_NONE;
	bool bCanTick = true;
	bool bIsHovered = false;
};

/** The child arranged with this widget's render transform applied around its pivot. */
inline FArrangedWidget MakeArrangedChild(const FGeometry& Parent, const TSharedRef<SWidget>& ChildWidget, const FVector2D& InLocalSize,
	const FSlateLayoutTransform& LayoutTransform)
{
	const TOptional<FSlateRenderTransform>& ChildRender = ChildWidget->GetRenderTransform();
	return FArrangedWidget(ChildWidget, Parent.MakeChild(InLocalSize, LayoutTransform, ChildRender.IsSet() ? ChildRender.GetValue() : FSlateRenderTransform(),
											ChildWidget->GetRenderTransformPivot()));
}

inline FArrangedWidget FGeometry::MakeChild(const TSharedRef<SWidget>& ChildWidget, const FVector2D& InLocalSize, const FSlateLayoutTransform& LayoutTransform) const
{
	return MakeArrangedChild(*this, ChildWidget, InLocalSize, LayoutTransform);
}
