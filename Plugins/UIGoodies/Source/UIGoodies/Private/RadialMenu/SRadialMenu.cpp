/*
 * Lays children around a circle in sectors sized by weight, and turns a selector towards the
 * direction given by the stick or mouse. Each tick runs one chain: take the input vector, make it
 * a target angle, move the current angle towards it, then select and focus the slot found there.
 * Angles are in degrees, with 0 pointing right and growing anticlockwise, while positions use
 * screen axes with Y down. Layout and selection read the angles, widths and directions that
 * ComputeSectors stored, so it has to run after slots are added.
 */
#include "RadialMenu/SRadialMenu.h"
#include "Framework/Application/SlateApplication.h"
#include "Layout/ArrangedChildren.h"
#include "RadialMenu/RadialMenuAnalogCursor.h"
#include "Rendering/DrawElements.h"

namespace
{
	/** Below 1, so that rescaling the stick past the dead zone never divides by zero. */
	constexpr float MaxDeadZone = 1.f - UE_KINDA_SMALL_NUMBER;
	/** A rescaled stick shorter than this leaves the target where it is. */
	constexpr float MinAimLength = 0.05f;
	/** The selector stops turning within this many degrees of its target. */
	constexpr float SelectorTolerance = 1.f;

	/** The angle as a signed turn in (-180, 180]. */
	float WrapToHalfTurn(float Degrees)
	{
		// Fmod keeps the sign of its input, so negative results are lifted first and the upper
		// half is folded down afterwards: -270 becomes 90, and 270 becomes -90.
		float Wrapped = FMath::Fmod(Degrees, 360.f);
		if (Wrapped < 0.f)
		{
			Wrapped += 360.f;
		}
		if (Wrapped > 180.f)
		{
			Wrapped -= 360.f;
		}
		return Wrapped;
	}
}

SLATE_IMPLEMENT_WIDGET(SRadialMenu)

void SRadialMenu::PrivateRegisterAttributes(FSlateAttributeInitializer& AttributeInitializer)
{
	// A changed brush asks for a new layout, not just a repaint.
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "Image", Image, EInvalidateWidgetReason::Layout);
}

void SRadialMenu::FSlot::Construct(const FChildren& SlotOwner, FSlotArguments&& InArgs)
{
	if (InArgs._Weight.IsSet())
	{
		// A weight given at construction is held to 0 to 1; without one the slot keeps its
		// default.
		Weight = FMath::Clamp(InArgs._Weight.GetValue(), 0.f, 1.f);
	}
	TSlotBase<FSlot>::Construct(SlotOwner, MoveTemp(InArgs));
}

SRadialMenu::SRadialMenu()
	: Children(this, TEXT("Children"))
	, Image(*this, FAppStyle::GetBrush(TEXT("Border")))
{
}

SRadialMenu::~SRadialMenu()
{
	// The menu can outlive the Slate application at shutdown, so the application is touched only
	// while it is initialised.
	if (AnalogCursor && FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().UnregisterInputPreProcessor(AnalogCursor);
	}
}

void SRadialMenu::Construct(const FArguments& InArgs)
{
	TotalWeight = 0.f;
	PreferredRadius = InArgs._PreferredRadius;
	StartingAngle = InArgs._StartingAngle;
	DeadZone = FMath::Clamp(InArgs._DeadZone, 0.f, MaxDeadZone);
	OnSelectedIndexChanged = InArgs._OnSelectedIndexChanged;
	OnSelectorAngleChanged = InArgs._OnSelectorAngleChanged;
	CursorSpeed = InArgs._CursorSpeed;
	SetRadialMenuBrush(InArgs._Image);

	// Slot arguments can only be moved, hence the cast that takes the const off the declarative
	// arguments.
	Children.AddSlots(MoveTemp(const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots)));
	if (Children.Num() > 0)
	{
		ComputeSectors();
	}
}

SRadialMenu::FScopedWidgetSlotArguments SRadialMenu::AddSlot()
{
	// INDEX_NONE appends. The slot joins Children when the returned object is destroyed, at the
	// end of the caller's full expression, so ComputeSectors can count it only from the next
	// statement on.
	return FScopedWidgetSlotArguments(MakeUnique<FSlot>(), Children, INDEX_NONE);
}

void SRadialMenu::ComputeSectors()
{
	// Summed afresh, so a changed or removed weight cannot leave the total stale.
	TotalWeight = 0.f;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		TotalWeight += Children[Index].Weight;
	}

	constexpr float DegreesToRadiansNegated = -UE_PI / 180.f;
	float Angle = StartingAngle;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		FSlot& Child = Children[Index];
		Child.Angle = Angle;
		// Weights are shares of the full circle: 1, 1 and 2 give 90, 90 and 180 degrees. If all
		// weights are 0, so are the widths.
		Child.SectorWidth = TotalWeight > 0.f ? Child.Weight / TotalWeight * 360.f : 0.f;
		// The angle is negated because screen Y points down: 90 degrees gives (0, -1), straight
		// up.
		Child.Direction = FVector2D(FMath::Cos(Angle * DegreesToRadiansNegated), FMath::Sin(Angle * DegreesToRadiansNegated));
		Angle += Child.SectorWidth;
	}
}

void SRadialMenu::RemoveSlot(TSharedRef<SWidget> Widget)
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].GetWidget() == Widget)
		{
			TotalWeight -= Children[Index].Weight;
			Children.RemoveAt(Index);
			// Removal shifts the later indices, so the loop must not go on.
			return;
		}
	}
}

void SRadialMenu::SetRadialMenuBrush(TAttribute<const FSlateBrush*> InImage)
{
	Image.Assign(*this, InImage);
}

void SRadialMenu::SetMouseAsAnalogCursor(bool bMouseAsAnalogCursor)
{
	if (AnalogCursor)
	{
		AnalogCursor->bMouseAsAnalogCursor = bMouseAsAnalogCursor;
	}
}

void SRadialMenu::SetSelectedIndex(int32 Index)
{
	// Keeps listeners and focus from being triggered again on each tick in which the selector
	// moves within the same sector.
	if (Index == SelectedIndex)
	{
		return;
	}

	// Stored before the event goes out, so a listener that snaps to this same slot stops at the
	// check above instead of raising the event again.
	SelectedIndex = Index;
	OnSelectedIndexChanged.ExecuteIfBound(Index);
	FocusSelectedSlot();
}

void SRadialMenu::FocusSelectedSlot()
{
	if (!FSlateApplication::IsInitialized())
	{
		return;
	}

	FSlateApplication& SlateApp = FSlateApplication::Get();
	// Focus moves for every Slate user, not only for the one who steers.
	SlateApp.ForEachUser([this, &SlateApp](FSlateUser& User) {
		// Checked per user: a listener may have removed children, or moving focus may have.
		if (Children.IsValidIndex(SelectedIndex))
		{
			SlateApp.SetUserFocus(User.GetUserIndex(), Children[SelectedIndex].GetWidget(), EFocusCause::SetDirectly);
		}
	});
}

void SRadialMenu::SnapToSlot(int32 Index)
{
	if (!Children.IsValidIndex(Index))
	{
		return;
	}

	// Both angles are set, so that without new input the next tick does not turn the selector away
	// again.
	CurrentAngle = TargetAngle = Children[Index].Angle;
	OnSelectorAngleChanged.ExecuteIfBound(CurrentAngle);
	SetSelectedIndex(Index);
}

void SRadialMenu::RegisterAnalogCursor(bool bMouseAsAnalogCursor, EAnalogStickType StickType)
{
	if (!FSlateApplication::IsInitialized())
	{
		return;
	}

	FSlateApplication& SlateApp = FSlateApplication::Get();
	// An earlier processor would stay registered and go on receiving events if it were merely
	// replaced.
	if (AnalogCursor)
	{
		SlateApp.UnregisterInputPreProcessor(AnalogCursor);
	}
	// The processor holds the menu weakly while the menu holds the processor strongly, so the two
	// do not keep each other alive.
	AnalogCursor = MakeShared<RadialMenuAnalogCursor>(SharedThis(this), bMouseAsAnalogCursor, StickType);
	SlateApp.RegisterInputPreProcessor(AnalogCursor);
}

void SRadialMenu::Tick(const FGeometry& AllottedGeometry, const double, const float InDeltaTime)
{
	// Kept for ForEachChildRect, which ComputeDesiredSize also calls and which gets no geometry.
	CachedWidth = AllottedGeometry.GetLocalSize().X;
	if (!AnalogCursor)
	{
		return;
	}

	AimAt(TakeInputVector(AllottedGeometry));
	TurnSelector(InDeltaTime);
}

FVector2D SRadialMenu::TakeInputVector(const FGeometry& AllottedGeometry)
{
	RadialMenuAnalogCursor& Cursor = *AnalogCursor;
	// Stick or steered input goes before the cursor position. Reading clears the flag, so each
	// input is used once; a zero result means there is nothing new, and AimAt then keeps its
	// target.
	if (Cursor.bHasAnalogInput)
	{
		Cursor.bHasAnalogInput = false;
		return Cursor.AnalogValue;
	}
	if (Cursor.bMouseAsAnalogCursor || !Cursor.bHasMousePosition)
	{
		return FVector2D::ZeroVector;
	}

	Cursor.bHasMousePosition = false;
	// Measured from the middle of the allotted area, which is not the circle's centre when the area is not square.
	const FVector2D FromCentre = AllottedGeometry.AbsoluteToLocal(Cursor.MousePosition) - AllottedGeometry.GetLocalSize() * 0.5;
	// Only the direction counts: at length 1 the vector gets past any dead zone, however near the
	// cursor is to the middle.
	return FromCentre.SizeSquared() > 1e-8 ? FromCentre / FromCentre.Size() : FVector2D::ZeroVector;
}

void SRadialMenu::AimAt(const FVector2D& Input)
{
	const FVector2f Stick(Input);
	const float Length = Stick.Size();
	if (Length <= 0.f)
	{
		return;
	}

	// The range beyond the dead zone is stretched back to 0 to 1: with a dead zone of 0.2, a
	// length of 0.6 becomes 0.4 / 0.8 = 0.5.
	const float Rescaled = FMath::Max(Length - DeadZone, 0.f) / (1.f - DeadZone);
	const FVector2f Aim = Stick / Length * Rescaled;
	if (Aim.Size() < MinAimLength)
	{
		return;
	}
	// Y is negated to match the anticlockwise angles of the slots: up, (0, -1), gives 90, and
	// down, (0, 1), gives -90, which is then lifted to 270.
	float Angle = float(FMath::Fmod(FMath::Atan2(-Aim.Y, Aim.X) * 57.29577951308232, 360.0));
	if (Angle < 0.f)
	{
		Angle += 360.f;
	}
	TargetAngle = Angle;
}

void SRadialMenu::TurnSelector(float DeltaTime)
{
	if (FMath::Abs(CurrentAngle - TargetAngle) <= SelectorTolerance)
	{
		return;
	}

	// Wrapping picks the short way round: from 350 to 10 the turn is +20, not -340. CurrentAngle
	// can so pass 360, which is why SelectSlotUnderSelector wraps it.
	float Turn = WrapToHalfTurn(TargetAngle - CurrentAngle);
	if (CursorSpeed > 0.f && Turn * Turn >= 1e-8f)
	{
		// A tick covers the share CursorSpeed * DeltaTime of what is left, at most all of it:
		// speed 10 over 0.02 seconds covers a fifth, so the selector slows as it gets near. A
		// speed of 0 or less jumps straight to the target.
		Turn *= FMath::Clamp(CursorSpeed * DeltaTime, 0.f, 1.f);
	}
	CurrentAngle += Turn;
	OnSelectorAngleChanged.ExecuteIfBound(CurrentAngle);
	SelectSlotUnderSelector();
}

void SRadialMenu::SelectSlotUnderSelector()
{
	const float Selector = WrapToHalfTurn(CurrentAngle);
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Child = Children[Index];
		// A slot reaches half its width to either side of its angle, and the first match wins. The
		// difference is wrapped so that sectors work across 0: a slot at 350 with width 90 is hit
		// by a selector at 20, 30 degrees away. Without a match the old selection stays.
		if (FMath::Abs(WrapToHalfTurn(Child.Angle - Selector)) <= Child.SectorWidth * 0.5f)
		{
			SetSelectedIndex(Index);
			return;
		}
	}
}

void SRadialMenu::ForEachChildRect(TFunctionRef<void(const FSlot&, const FVector2D& Position, const FVector2D& Size)> Visit) const
{
	const float HalfWidth = CachedWidth * 0.5f;
	// Both axes are measured from half the width, so the circle is laid out as if the area were
	// square.
	const float Radius = HalfWidth * PreferredRadius;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Child = Children[Index];
		if (Child.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FVector2f Size(Child.GetWidget()->GetDesiredSize());
		// Children are pulled inwards by half their shorter side. With width 400, PreferredRadius
		// 1 and a 100 by 40 child at angle 0, the radius is 200 - 20 = 180, which puts the child's
		// top left corner at (330, 180).
		const float ChildRadius = Radius - FMath::Min(Size.X * 0.5f, Size.Y * 0.5f);
		const FVector2D Position(ChildRadius * Child.Direction.X + HalfWidth - Size.X * 0.5f, ChildRadius * Child.Direction.Y + HalfWidth - Size.Y * 0.5f);
		Visit(Child, Position, FVector2D(Size));
	}
}

void SRadialMenu::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ForEachChildRect([&](const FSlot& Child, const FVector2D& Position, const FVector2D& Size) {
		ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Child.GetWidget(), Size, FSlateLayoutTransform(1.f, Position)));
	});
}

void SRadialMenu::CacheDesiredSize(float)
{
	// Never cached: the menu takes whatever size its parent slot gives it.
}

FVector2D SRadialMenu::ComputeDesiredSize(float) const
{
	// The extent runs from the local origin to the farthest right and bottom edges, based on the
	// width stored by the last tick.
	FVector2D Extent = FVector2D::ZeroVector;
	ForEachChildRect([&Extent](const FSlot&, const FVector2D& Position, const FVector2D& Size) { Extent = Extent.ComponentMax(Position + Size); });
	return Extent;
}

int32 SRadialMenu::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
	FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const FSlateBrush* Brush = Image.Get();
	if (Brush && Brush->GetDrawType() != ESlateBrushDrawType::NoDrawType)
	{
		// The inherited tint is multiplied in, so the background fades together with its parents.
		const FLinearColor Tint = Brush->GetTint(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush, ESlateDrawEffect::None, Tint);
	}
	return SPanel::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bEnabled);
}
