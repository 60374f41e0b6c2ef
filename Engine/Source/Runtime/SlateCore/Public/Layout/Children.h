#pragma once

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Layout/ChildrenBase.h"
#include "SlotBase.h"
#include "Widgets/SWidget.h"

/** A panel's children: slots owned by the container, in order. */
template <typename SlotType>
class TPanelChildren : public FChildren
{
public:
	using FChildren::FChildren;

	int32 Num() const override { return Children.Num(); }
	TSharedRef<SWidget> GetChildAt(int32 Index) override { return Children[Index]->GetWidget(); }
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Children[Index]->GetWidget(); }
	const FSlotBase& GetSlotAt(int32 ChildIndex) const override { return *Children[ChildIndex]; }

	/** Appends the slot; returns its index. */
	int32 AddSlot(typename SlotType::FSlotArguments&& SlotArgument) { return InsertSlot(MoveTemp(SlotArgument), Children.Num()); }
	/** Inserts the slot at Index (appends for an index past the end or below 0); returns its index. */
	int32 InsertSlot(typename SlotType::FSlotArguments&& SlotArgument, int32 Index)
	{
		TUniquePtr<SlotType> NewSlot = SlotArgument.StealSlot();
		if (!NewSlot)
		{
			return INDEX_NONE;
		}
		NewSlot->Construct(*this, MoveTemp(SlotArgument));
		const int32 InsertAt = (Index >= 0 && Index <= Children.Num()) ? Index : Children.Num();
		Children.Insert(MoveTemp(NewSlot), InsertAt);
		GetOwner().Invalidate(EInvalidateWidgetReason::ChildOrder);
		return InsertAt;
	}
	void AddSlots(TArray<typename SlotType::FSlotArguments> SlotArguments)
	{
		for (typename SlotType::FSlotArguments& Argument : SlotArguments)
		{
			AddSlot(MoveTemp(Argument));
		}
	}

	void RemoveAt(int32 Index)
	{
		if (!Children.IsValidIndex(Index))
		{
			return;
		}
		// The slot goes away after it has left the array, as its destructor may reach back into the owner.
		TUniquePtr<SlotType> Removed = MoveTemp(Children[Index]);
		Children.RemoveAt(Index);
		GetOwner().Invalidate(EInvalidateWidgetReason::ChildOrder);
	}
	/** Removes the first slot holding the widget; returns its former index or INDEX_NONE. */
	int32 Remove(const TSharedRef<SWidget>& SlotWidget)
	{
		const int32 Index = Children.IndexOfByPredicate([&SlotWidget](const TUniquePtr<SlotType>& Slot) { return Slot->GetWidget() == SlotWidget; });
		RemoveAt(Index);
		return Index;
	}
	void Empty(int32 Slack = 0)
	{
		TArray<TUniquePtr<SlotType>> Removed = MoveTemp(Children);
		Children.Reserve(Slack);
		GetOwner().Invalidate(EInvalidateWidgetReason::ChildOrder);
	}
	void Reserve(int32 NumToReserve) { Children.Reserve(NumToReserve); }
	bool IsValidIndex(int32 Index) const { return Children.IsValidIndex(Index); }

	SlotType& operator[](int32 Index) { return *Children[Index]; }
	const SlotType& operator[](int32 Index) const { return *Children[Index]; }

	/** Slot arguments that join the container when they go out of scope, at the index given (appended at INDEX_NONE or past the end). */
	class FScopedWidgetSlotArguments : public SlotType::FSlotArguments
	{
	public:
		using FAddedCallback = TFunction<void(const SlotType*, int32)>;

		FScopedWidgetSlotArguments(TUniquePtr<SlotType> InSlot, TPanelChildren& InChildren, int32 InIndex)
			: SlotType::FSlotArguments(MoveTemp(InSlot)), Children(InChildren), Index(InIndex)
		{
		}
		FScopedWidgetSlotArguments(TUniquePtr<SlotType> InSlot, TPanelChildren& InChildren, int32 InIndex, FAddedCallback InAdded)
			: SlotType::FSlotArguments(MoveTemp(InSlot)), Children(InChildren), Index(InIndex), Added(MoveTemp(InAdded))
		{
		}
		FScopedWidgetSlotArguments(const FScopedWidgetSlotArguments&) = delete;
		FScopedWidgetSlotArguments& operator=(const FScopedWidgetSlotArguments&) = delete;

		~FScopedWidgetSlotArguments()
		{
			const SlotType* SlotPtr = this->GetSlot();
			if (!SlotPtr)
			{
				return;
			}
			const int32 FinalIndex = Children.InsertSlot(MoveTemp(static_cast<typename SlotType::FSlotArguments&>(*this)), Index);
			if (Added)
			{
				Added(SlotPtr, FinalIndex);
			}
		}

	private:
		TPanelChildren& Children;
		int32 Index;
		FAddedCallback Added;
	};

private:
	TArray<TUniquePtr<SlotType>> Children;
};

/** One child with padding and alignment, for compound widgets (ChildSlot). */
class SLATECORE_API FSingleWidgetChildrenWithBasicLayoutSlot
	: public FChildren
	, public TBasicLayoutWidgetSlot<FSingleWidgetChildrenWithBasicLayoutSlot>
{
public:
	explicit FSingleWidgetChildrenWithBasicLayoutSlot(SWidget* InOwner);

	int32 Num() const override { return 1; }
	TSharedRef<SWidget> GetChildAt(int32) override { return GetWidget(); }
	TSharedRef<const SWidget> GetChildAt(int32) const override { return GetWidget(); }
	const FSlotBase& GetSlotAt(int32) const override { return *this; }

	FSingleWidgetChildrenWithBasicLayoutSlot& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return *this;
	}
	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(const TAttribute<FMargin>& InPadding)
	{
		SetPadding(InPadding);
		return *this;
	}
	FSingleWidgetChildrenWithBasicLayoutSlot& HAlign(EHorizontalAlignment InHAlign)
	{
		SetHorizontalAlignment(InHAlign);
		return *this;
	}
	FSingleWidgetChildrenWithBasicLayoutSlot& VAlign(EVerticalAlignment InVAlign)
	{
		SetVerticalAlignment(InVAlign);
		return *this;
	}
};

using FCompoundWidgetOneChildSlot = FSingleWidgetChildrenWithBasicLayoutSlot;
