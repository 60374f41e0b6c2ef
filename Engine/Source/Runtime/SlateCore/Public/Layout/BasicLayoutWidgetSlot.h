/*
 * Gives slot types padding and alignment, both when they are declared and when they are changed
 * later. The chained FSlotArguments calls gather optional values, and Construct copies over only
 * those that were set, leaving the defaults for the rest. After that the setters compare old and
 * new values and invalidate the owner's layout when they differ.
 */
#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Misc/Attribute.h"
#include "SlotBase.h"
#include "Types/SlateAttributeDescriptor.h"
#include "Types/SlateEnums.h"

/** A slot with the engine's basic layout: padding and horizontal and vertical alignment. Changes invalidate the owner's layout. */
template <typename SlotType>
class TBasicLayoutWidgetSlot : public TSlotBase<SlotType>
{
public:
	TBasicLayoutWidgetSlot() = default;
	TBasicLayoutWidgetSlot(EHorizontalAlignment InHAlign, EVerticalAlignment InVAlign) : HAlignment(InHAlign), VAlignment(InVAlign) {}

	struct FSlotArguments : public TSlotBase<SlotType>::FSlotArguments
	{
		using TSlotBase<SlotType>::FSlotArguments::FSlotArguments;

		typename SlotType::FSlotArguments& Padding(const TAttribute<FMargin>& InPadding)
		{
			_Padding = InPadding;
			/* Me returns the concrete slot's argument type, so calls specific to that slot can
			   still follow in the chain. */
			return this->Me();
		}
		typename SlotType::FSlotArguments& Padding(float Uniform) { return Padding(TAttribute<FMargin>(FMargin(Uniform))); }
		/* Horizontal covers left and right, Vertical top and bottom: Padding(8, 2) takes 16 off
		   the width and 4 off the height. */
		typename SlotType::FSlotArguments& Padding(float Horizontal, float Vertical) { return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical))); }
		typename SlotType::FSlotArguments& HAlign(EHorizontalAlignment InHAlignment)
		{
			_HAlignment = InHAlignment;
			return this->Me();
		}
		typename SlotType::FSlotArguments& VAlign(EVerticalAlignment InVAlignment)
		{
			_VAlignment = InVAlignment;
			return this->Me();
		}

		TAttribute<FMargin> _Padding;
		/* Unset is distinct from any alignment value, so Construct can tell an omitted choice from
		   an explicit Fill. */
		TOptional<EHorizontalAlignment> _HAlignment;
		TOptional<EVerticalAlignment> _VAlignment;
	};

	void Construct(const FChildren& SlotOwner, FSlotArguments&& InArgs)
	{
		/* The base takes only its own part of InArgs, so the padding and alignment fields declared
		   here can still be read after the move. */
		TSlotBase<SlotType>::Construct(SlotOwner, MoveTemp(InArgs));
		if (InArgs._Padding.IsSet())
		{
			/* Values are assigned directly rather than through the setters, so this step requests
			   no layout of its own. */
			Padding = InArgs._Padding;
		}
		if (InArgs._HAlignment.IsSet())
		{
			HAlignment = InArgs._HAlignment.GetValue();
		}
		if (InArgs._VAlignment.IsSet())
		{
			VAlignment = InArgs._VAlignment.GetValue();
		}
	}

	/** The owner's layout is invalidated only when the value changes (a bound padding is read at each layout). */
	void SetPadding(const TAttribute<FMargin>& InPadding)
	{
		/* A bound padding on either side counts as a change, since its value can differ at the
		   next read. Only two constants are compared: replacing 4 with 4 does nothing, while
		   replacing it with 6 invalidates. */
		const bool bChanged = InPadding.IsBound() || Padding.IsBound() || !(Padding.Get() == InPadding.Get());
		Padding = InPadding;
		if (bChanged)
		{
			this->Invalidate(EInvalidateWidgetReason::Layout);
		}
	}
	/* For a bound padding this runs the getter and returns a reference to the attribute's stored
	   value, which a later call may overwrite. */
	const FMargin& GetPadding() const { return Padding.Get(); }

	void SetHorizontalAlignment(EHorizontalAlignment Alignment)
	{
		if (HAlignment != Alignment)
		{
			HAlignment = Alignment;
			this->Invalidate(EInvalidateWidgetReason::Layout);
		}
	}
	EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }

	void SetVerticalAlignment(EVerticalAlignment Alignment)
	{
		if (VAlignment != Alignment)
		{
			VAlignment = Alignment;
			this->Invalidate(EInvalidateWidgetReason::Layout);
		}
	}
	EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }

	/** Registers "Slot.Padding" for the container these slots live in. */
	static void RegisterAttributes(FSlateWidgetSlotAttributeInitializer& Initializer)
	{
		Initializer.AddSlotAttribute(FName(TEXT("Slot.Padding")), EInvalidateWidgetReason::Layout);
	}

private:
	TAttribute<FMargin> Padding = FMargin();
	/* By default the child fills the slot on both axes, less the padding. */
	EHorizontalAlignment HAlignment = HAlign_Fill;
	EVerticalAlignment VAlignment = VAlign_Fill;
};
