#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "RadialMenu/AnalogStickType.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateBrush.h"
#include "Templates/Function.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

class RadialMenuAnalogCursor;

/**
 * Lays its children out on a circle, one weighted sector each, over a background brush, and selects the child under a
 * selector that turns towards the direction of a gamepad stick or the mouse. Owned by the UMG radial menu.
 * Angles are degrees, counter-clockwise on screen from the right.
 */
class UIGOODIES_API SRadialMenu : public SPanel
{
	SLATE_DECLARE_WIDGET(SRadialMenu, SPanel)

public:
	DECLARE_DELEGATE_OneParam(FOnSelectedIndexChanged, int32);
	DECLARE_DELEGATE_OneParam(FOnSelectorAngleChanged, float);

	/** One child and its sector. */
	class UIGOODIES_API FSlot : public TSlotBase<FSlot>
	{
	public:
		SLATE_SLOT_BEGIN_ARGS(FSlot, TSlotBase<FSlot>)
		SLATE_ARGUMENT(TOptional<float>, Weight)
		SLATE_SLOT_END_ARGS()

		/** Takes the content; a given weight is clamped to [0, 1]. */
		void Construct(const FChildren& SlotOwner, FSlotArguments&& InArgs);

		float GetWeight() const { return Weight; }
		void SetWeight(float InWeight) { Weight = InWeight; }
		/** The direction of the sector's centre, where the child sits. */
		float GetAngle() const { return Angle; }
		float GetSectorWidth() const { return SectorWidth; }
		/** The unit vector of Angle in screen orientation (Y down). */
		const FVector2D& GetDirection() const { return Direction; }

	private:
		friend SRadialMenu;

		float Weight = 1.f;
		float Angle = 0.f;
		float SectorWidth = 0.f;
		FVector2D Direction = FVector2D::ZeroVector;
	};

	SLATE_BEGIN_ARGS(SRadialMenu)
		: _PreferredRadius(1.f)
		, _StartingAngle(0.f)
		, _DeadZone(0.5f)
		, _CursorSpeed(10.f)
		, _Image(FAppStyle::GetBrush(TEXT("Border")))
	{
		_Visibility = EVisibility::SelfHitTestInvisible;
	}
	SLATE_ARGUMENT(float, PreferredRadius)
	SLATE_ARGUMENT(float, StartingAngle)
	SLATE_ARGUMENT(float, DeadZone)
	SLATE_ARGUMENT(float, CursorSpeed)
	SLATE_ATTRIBUTE(const FSlateBrush*, Image)
	SLATE_EVENT(FOnSelectedIndexChanged, OnSelectedIndexChanged)
	SLATE_EVENT(FOnSelectorAngleChanged, OnSelectorAngleChanged)
	SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	SRadialMenu();
	void Construct(const FArguments& InArgs);

	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(MakeUnique<FSlot>()); }

	using FScopedWidgetSlotArguments = TPanelChildren<FSlot>::FScopedWidgetSlotArguments;
	/** A slot appended as the last child when the arguments go out of scope; follow it with ComputeSectors. */
	FScopedWidgetSlotArguments AddSlot();
	/** Lays every child's sector out from the weights, starting at StartingAngle. */
	void ComputeSectors();
	/** Removes the first child holding the widget; the other sectors stay where they are until the next ComputeSectors. */
	void RemoveSlot(TSharedRef<SWidget> Widget);

	int32 NumSlots() const { return Children.Num(); }
	/** Null for an index outside the children. */
	const FSlot* GetSlot(int32 Index) const { return Children.IsValidIndex(Index) ? &Children[Index] : nullptr; }

	void SetRadialMenuBrush(TAttribute<const FSlateBrush*> InImage);
	void SetStartingAngle(float InStartingAngle) { StartingAngle = InStartingAngle; }
	void SetPreferredRadius(float InPreferredRadius) { PreferredRadius = InPreferredRadius; }
	void SetCursorSpeed(float InCursorSpeed) { CursorSpeed = InCursorSpeed; }
	void SetMouseAsAnalogCursor(bool bMouseAsAnalogCursor);

	int32 GetSelectedIndex() const { return SelectedIndex; }
	/** Selects the child and moves every user's focus to it; nothing when it is already selected. */
	void SetSelectedIndex(int32 Index);
	/** Puts the selector on the child's angle at once and selects it; nothing for an index outside the children. */
	void SnapToSlot(int32 Index);

	float GetCurrentAngle() const { return CurrentAngle; }
	float GetTargetAngle() const { return TargetAngle; }
	float GetTotalWeight() const { return TotalWeight; }

	/** Starts listening to stick and mouse input through the Slate application; without one the menu takes no input. */
	void RegisterAnalogCursor(bool bMouseAsAnalogCursor, EAnalogStickType StickType);

	//~ Begin SWidget Interface
	virtual ~SRadialMenu() override;
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;
	virtual void CacheDesiredSize(float InLayoutScaleMultiplier) override;
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual FChildren* GetChildren() override { return &Children; }
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
		FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	//~ End SWidget Interface

private:
	/** The input of this tick: the stick or steered mouse direction, else the direction from the centre to the cursor. */
	FVector2D TakeInputVector(const FGeometry& AllottedGeometry);
	/** Points the target at the input once it is past the dead zone. */
	void AimAt(const FVector2D& Input);
	/** Turns the selector part of the way to the target, then selects the child under it. */
	void TurnSelector(float DeltaTime);
	void SelectSlotUnderSelector();
	void FocusSelectedSlot();
	/** Calls Visit with each laid-out child and its rectangle in local space. */
	void ForEachChildRect(TFunctionRef<void(const FSlot&, const FVector2D& Position, const FVector2D& Size)> Visit) const;

	TPanelChildren<FSlot> Children;
	int32 SelectedIndex = INDEX_NONE;
	TSlateAttribute<const FSlateBrush*> Image;
	/** Fraction of half the cached width. */
	float PreferredRadius = 1.f;
	/** The allotted width at the last tick. */
	float CachedWidth = 0.f;
	float StartingAngle = 0.f;
	/** Not wrapped: it may leave [0, 360) while it turns the short way. */
	float CurrentAngle = 0.f;
	/** In [0, 360). */
	float TargetAngle = 0.f;
	float TotalWeight = 0.f;
	/** In [0, 1). */
	float DeadZone = 0.5f;
	float CursorSpeed = 10.f;
	FOnSelectedIndexChanged OnSelectedIndexChanged;
	FOnSelectorAngleChanged OnSelectorAngleChanged;
	TSharedPtr<RadialMenuAnalogCursor> AnalogCursor;
};
