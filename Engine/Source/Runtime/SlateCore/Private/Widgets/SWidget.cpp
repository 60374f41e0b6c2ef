/*
 * Implements the base widget: the prepass that measures, the paint that records and draws,
 * invalidation, parent links, focus queries and default input handlers. SlatePrepass must run
 * before painting so that bound attributes and desired sizes are current; it works from the
 * children up, while Paint works from the parent down. Paint stores the geometry and hit-test
 * index, and FPaintArgs::WithNewParent hands that index to the children. The attribute helpers at
 * the end tie a changed attribute to the invalidation reason registered for it.
 */
#include "Widgets/SWidget.h"
#include "Application/SlateApplicationBase.h"
#include "Debugging/SlateDebugging.h"
#include "Input/HittestGrid.h"
#include "Layout/ArrangedChildren.h"
#include "Types/PaintArgs.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

const FSlateWidgetClassData& SWidget::StaticWidgetClass()
{
	// A function-local static is built on first use, so the registration object below receives
	// finished data whatever the order of static initialisation across source files.
	static const FSlateWidgetClassData ClassData(FName(TEXT("SWidget")), nullptr, &SWidget::PrivateRegisterAttributes);
	return ClassData;
}

static const FSlateWidgetClassRegistration ClassRegistration_SWidget(SWidget::StaticWidgetClass());

void SWidget::PrivateRegisterAttributes(FSlateAttributeInitializer& AttributeInitializer)
{
	using PrivateThisType = SWidget;
	// InvalidateOwner later finds these reasons by the member's offset: a change of enabled state
	// asks only for a repaint, while visibility has a reason of its own.
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "EnabledState", EnabledState, EInvalidateWidgetReason::Paint);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "Visibility", Visibility, EInvalidateWidgetReason::Visibility);
}

SWidget::SWidget()
	: Visibility(*this, EVisibility::Visible)
	, EnabledState(*this, true)
{
}

SWidget::~SWidget() = default;

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
	Visibility.Assign(*this, Args._Visibility);
	EnabledState.Assign(*this, Args._IsEnabled);
	// The transform and pivot are stored directly, without the Invalidate call that their setters
	// make.
	RenderTransform = Args._RenderTransform;
	RenderTransformPivot = Args._RenderTransformPivot;
}

void SWidget::SlatePrepass(float InLayoutScaleMultiplier)
{
	// This comes first because Visibility may itself be bound, and the test below needs its
	// current value.
	UpdateBoundAttributes();
	if (GetVisibility() == EVisibility::Collapsed)
	{
		// A collapsed widget keeps its old desired size and its children are not visited, so
		// containers must test for Collapsed themselves before they use GetDesiredSize.
		return;
	}

	if (FChildren* Children = GetChildren())
	{
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			const TSharedRef<SWidget> Child = Children->GetChildAt(Index);
			Child->SlatePrepass(InLayoutScaleMultiplier);
		}
	}
	// This must follow the loop, because ComputeDesiredSize in a container reads the sizes its
	// children have just cached.
	CacheDesiredSize(InLayoutScaleMultiplier);
}

void SWidget::CacheDesiredSize(float InLayoutScaleMultiplier)
{
	SetDesiredSize(ComputeDesiredSize(InLayoutScaleMultiplier));
}

void SWidget::UpdateBoundAttributes()
{
	// Copied: a getter may bind or unbind attributes of this widget.
	const TArray<FSlateAttributeBase*> Attributes = BoundAttributes;
	for (FSlateAttributeBase* Attribute : Attributes)
	{
		Attribute->UpdateNow(*this);
	}
}

int32 SWidget::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// Paint is const for callers but still has to store the geometry and run Tick.
	SWidget* MutableThis = const_cast<SWidget*>(this);
	MutableThis->CachedGeometry = AllottedGeometry;
	if (bCanTick)
	{
		// Tick runs before OnPaint, so state it changes is drawn in this same paint.
		MutableThis->Tick(AllottedGeometry, Args.GetCurrentTime(), Args.GetDeltaTime());
	}

	// Without a grid the index stays INDEX_NONE, so children never name an index left over from an
	// earlier paint as their parent.
	HittestIndex = INDEX_NONE;
	if (FHittestGrid* Grid = Args.GetHittestGrid())
	{
		const bool bHitTestable = Args.GetInheritedHittestability() && GetVisibility().IsHitTestVisible();
		// The widget is recorded even when it is not hit-testable, because its children need its
		// index to link the path back to the root.
		HittestIndex = Grid->AddWidget(MutableThis->AsShared(), AllottedGeometry, MyCullingRect, Args.GetParentHittestIndex(), bHitTestable);
	}

	// WithNewParent reads HittestIndex, so it has to be called after the widget has been added to
	// the grid.
	return OnPaint(Args.WithNewParent(this), AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}

void SWidget::Tick(const FGeometry&, const double, const float)
{
}

bool SWidget::IsChildWidgetCulled(const FSlateRect& MyCullingRect, const FArrangedWidget& ArrangedChild) const
{
	// The render bounding rectangle is tested, so a child moved into or out of view by a render
	// transform is judged by where it is drawn.
	return !FSlateRect::DoRectanglesIntersect(MyCullingRect, ArrangedChild.Geometry.GetRenderBoundingRect());
}

void SWidget::SetVisibility(TAttribute<EVisibility> InVisibility)
{
	Visibility.Assign(*this, InVisibility);
}

void SWidget::SetEnabled(TAttribute<bool> InEnabledState)
{
	EnabledState.Assign(*this, InEnabledState);
}

void SWidget::SetRenderTransform(TOptional<FSlateRenderTransform> InTransform)
{
	// Once the first test finds both set or both unset, InTransform.IsSet() covers both, so
	// GetValue is never called on an empty optional.
	const bool bChanged = InTransform.IsSet() != RenderTransform.IsSet() || (InTransform.IsSet() && !(InTransform.GetValue() == RenderTransform.GetValue()));
	RenderTransform = InTransform;
	if (bChanged)
	{
		Invalidate(EInvalidateWidgetReason::RenderTransform);
	}
}

void SWidget::SetRenderTransformPivot(const FVector2D& InPivot)
{
	if (RenderTransformPivot != InPivot)
	{
		RenderTransformPivot = InPivot;
		Invalidate(EInvalidateWidgetReason::RenderTransform);
	}
}

void SWidget::Invalidate(EInvalidateWidgetReason InvalidateReason)
{
	// None means nothing needs redoing, so listeners are not notified.
	if (InvalidateReason == EInvalidateWidgetReason::None)
	{
		return;
	}

	FSlateDebugging::WidgetInvalidateEvent.Broadcast(FSlateDebuggingInvalidateArgs{this, InvalidateReason});
}

void SWidget::AssignParentWidget(TSharedPtr<SWidget> InParent)
{
	ParentWidgetPtr = InParent;
}

bool SWidget::ConditionallyDetatchParentWidget(SWidget* InExpectedParent)
{
	// The link is cleared only if the caller is still the parent. A widget already given to a new
	// parent keeps that link when the old one lets go. An expired parent pins to null and so does
	// not match a live caller.
	if (ParentWidgetPtr.Pin().Get() != InExpectedParent)
	{
		return false;
	}
	ParentWidgetPtr.Reset();
	return true;
}

bool SWidget::HasKeyboardFocus() const
{
	// Keyboard focus is taken to be the focus of user 0.
	return HasUserFocus(0);
}

bool SWidget::HasUserFocus(int32 UserIndex) const
{
	// Get dereferences the application pointer, so IsInitialized must be tested first. With no
	// application, this and the other focus and capture queries return false.
	return FSlateApplicationBase::IsInitialized() && FSlateApplicationBase::Get().HasUserFocus(this, UserIndex);
}

bool SWidget::HasAnyUserFocus() const
{
	return FSlateApplicationBase::IsInitialized() && FSlateApplicationBase::Get().HasAnyUserFocus(this);
}

bool SWidget::HasFocusedDescendants() const
{
	return FSlateApplicationBase::IsInitialized() && FSlateApplicationBase::Get().HasFocusedDescendants(this);
}

bool SWidget::HasMouseCapture() const
{
	return FSlateApplicationBase::IsInitialized() && FSlateApplicationBase::Get().DoesWidgetHaveMouseCapture(this);
}

FReply SWidget::OnPreviewMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// Executing an unbound delegate that returns a value is an error, hence the test. A subclass
	// that overrides this bypasses the bound handler unless it calls the base method.
	return MouseButtonDownHandler.IsBound() ? MouseButtonDownHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SWidget::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return MouseButtonUpHandler.IsBound() ? MouseButtonUpHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SWidget::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return MouseMoveHandler.IsBound() ? MouseMoveHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SWidget::OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent)
{
	return MouseDoubleClickHandler.IsBound() ? MouseDoubleClickHandler.Execute(InMyGeometry, InMouseEvent) : FReply::Unhandled();
}

FReply SWidget::OnMouseWheel(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

void SWidget::OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// No reply is needed here, so ExecuteIfBound can simply do nothing when no handler is set.
	MouseEnterHandler.ExecuteIfBound(MyGeometry, MouseEvent);
}

void SWidget::OnMouseLeave(const FPointerEvent& MouseEvent)
{
	MouseLeaveHandler.ExecuteIfBound(MouseEvent);
}

FReply SWidget::OnDragDetected(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

void SWidget::OnMouseCaptureLost()
{
}

FReply SWidget::OnPreviewKeyDown(const FGeometry&, const FKeyEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnKeyDown(const FGeometry&, const FKeyEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnKeyUp(const FGeometry&, const FKeyEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnKeyChar(const FGeometry&, const FCharacterEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnAnalogValueChanged(const FGeometry&, const FAnalogInputEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnFocusReceived(const FGeometry&, const FFocusEvent&)
{
	return FReply::Unhandled();
}

void SWidget::OnFocusLost(const FFocusEvent&)
{
}

void FSlateAttributeBase::InvalidateOwner(SWidget& Widget) const
{
	// The attribute is identified by its byte distance from the start of the widget, so Widget
	// must be the very object that contains this attribute as a member.
	const uint32 Offset = uint32(reinterpret_cast<const uint8*>(this) - reinterpret_cast<const uint8*>(&Widget));
	const FSlateAttributeDescriptor::FAttribute* Attribute = Widget.GetWidgetClass().GetAttributeDescriptor().FindMemberAttribute(Offset);
	// An attribute with no registered descriptor falls back to a repaint.
	Widget.Invalidate(Attribute ? Attribute->InvalidationReason : EInvalidateWidgetReason::Paint);
}

void FSlateAttributeBase::SetBoundInOwner(SWidget& Widget, bool bIsBound)
{
	if (bIsBound)
	{
		// AddUnique keeps a single entry when an attribute is bound again, so it is updated once
		// per prepass and one Remove is enough to unbind it.
		Widget.BoundAttributes.AddUnique(this);
	}
	else
	{
		Widget.BoundAttributes.Remove(this);
	}
}

FPaintArgs FPaintArgs::WithNewParent(const SWidget* Parent) const
{
	FPaintArgs Args(*this);
	Args.ParentHittestIndex = Parent->HittestIndex;
	// Hit-testability can only be lost on the way down: once an ancestor rules out its children,
	// every widget below inherits false, whatever its own visibility.
	Args.bInheritedHittestability = bInheritedHittestability && Parent->GetVisibility().AreChildrenHitTestVisible();
	return Args;
}
