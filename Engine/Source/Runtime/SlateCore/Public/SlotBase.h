#pragma once

#include "CoreMinimal.h"
#include "Layout/ChildrenBase.h"

class SWidget;

/** Holds one child widget for its owner's children container. */
class SLATECORE_API FSlotBase
{
public:
	FSlotBase();
	explicit FSlotBase(const TSharedRef<SWidget>& InWidget);
	virtual ~FSlotBase();
	FSlotBase(const FSlotBase&) = delete;
	FSlotBase& operator=(const FSlotBase&) = delete;

	/** The child, parented to the owner widget when the slot has one. */
	void AttachWidget(const TSharedRef<SWidget>& InWidget);
	const TSharedRef<SWidget>& GetWidget() const { return Widget; }
	/** Gives the child back and leaves the null widget in its place. */
	TSharedRef<SWidget> DetachWidget();

	const FChildren* GetOwner() const { return Owner; }
	SWidget* GetOwnerWidget() const { return Owner ? &Owner->GetOwner() : nullptr; }
	void SetOwner(const FChildren& Children);

protected:
	/** Invalidates the owner widget. */
	void Invalidate(EInvalidateWidgetReason InvalidateReason);

private:
	const FChildren* Owner = nullptr;
	TSharedRef<SWidget> Widget;
};

/** A slot of a concrete type, with the declarative arguments it is made from. */
template <typename SlotType>
class TSlotBase : public FSlotBase
{
public:
	using FSlotBase::FSlotBase;

	/** The arguments of one slot; they own the slot until its container takes it. */
	struct FSlotArguments
	{
		explicit FSlotArguments(TUniquePtr<SlotType> InSlot) : Slot(MoveTemp(InSlot)) {}
		FSlotArguments(FSlotArguments&&) = default;
		FSlotArguments& operator=(FSlotArguments&&) = default;
		virtual ~FSlotArguments() = default;

		typename SlotType::FSlotArguments& operator[](const TSharedRef<SWidget>& InChildWidget)
		{
			ChildWidget = InChildWidget;
			return Me();
		}
		/** Hands out the slot before it joins its container. */
		typename SlotType::FSlotArguments& Expose(SlotType*& OutVarToInit)
		{
			OutVarToInit = Slot.get();
			return Me();
		}

		const TSharedPtr<SWidget>& GetAttachedWidget() const { return ChildWidget; }
		SlotType* GetSlot() const { return Slot.get(); }
		TUniquePtr<SlotType> StealSlot() { return MoveTemp(Slot); }

		typename SlotType::FSlotArguments& Me() { return static_cast<typename SlotType::FSlotArguments&>(*this); }

	private:
		TUniquePtr<SlotType> Slot;
		TSharedPtr<SWidget> ChildWidget;
	};

	void Construct(const FChildren& SlotOwner, FSlotArguments&& InArgs)
	{
		SetOwner(SlotOwner);
		if (InArgs.GetAttachedWidget())
		{
			AttachWidget(InArgs.GetAttachedWidget().ToSharedRef());
		}
	}

	SlotType& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return static_cast<SlotType&>(*this);
	}
	SlotType& Expose(SlotType*& OutVarToInit)
	{
		OutVarToInit = static_cast<SlotType*>(this);
		return static_cast<SlotType&>(*this);
	}
};

#define SLATE_SLOT_BEGIN_ARGS(SlotType, SlotParentType) \
public: \
	struct FSlotArguments : public SlotParentType::FSlotArguments \
	{ \
		using WidgetArgsType = FSlotArguments; \
		FSlotArguments(TUniquePtr<SlotType> InSlot) : SlotParentType::FSlotArguments(MoveTemp(InSlot)) {}

#define SLATE_SLOT_END_ARGS() \
	};
