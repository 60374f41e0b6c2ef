/*
 * Gives code that walks a widget tree one indexed view of a widget's children, whether they sit in
 * an array, in a single slot or nowhere.
 */
#pragma once

#include "CoreMinimal.h"
#include "Widgets/InvalidateWidgetReason.h"

class FSlotBase;
class SWidget;

/** The children of a widget, however it stores them. */
class SLATECORE_API FChildren
{
public:
	explicit FChildren(SWidget* InOwner, FName InName = NAME_None) : Owner(InOwner), Name(InName) {}
	virtual ~FChildren() = default;
	FChildren(const FChildren&) = delete;
	FChildren& operator=(const FChildren&) = delete;

	virtual int32 Num() const = 0;
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;
	virtual const FSlotBase& GetSlotAt(int32 ChildIndex) const = 0;

	/* Dereferences without a check, so it must not be called on a collection built with a null
	   owner, as FNoChildren is. */
	SWidget& GetOwner() const { return *Owner; }
	FName GetName() const { return Name; }

private:
	SWidget* Owner;
	FName Name;
};

/** For widgets without children. */
class SLATECORE_API FNoChildren : public FChildren
{
public:
	FNoChildren() : FChildren(nullptr) {}

	int32 Num() const override { return 0; }
	TSharedRef<SWidget> GetChildAt(int32 Index) override;
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
	const FSlotBase& GetSlotAt(int32 ChildIndex) const override;

	/* One shared instance can serve many widgets because it holds no children and no owner. */
	static FNoChildren NoChildrenInstance;
};
