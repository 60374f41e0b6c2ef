/*
 * Implements the declarative syntax for building widgets. SNew creates a TSlateDecl, which
 * default-constructs the widget and stores the extra construct arguments, and then applies
 * operator<<= to a temporary FArguments. Chained setters, [ ] and + all bind tighter than <<=, so
 * the arguments are complete before the widget is constructed from them. The argument macros
 * generate the fields and the setters, which return the concrete FArguments to keep the chain
 * going.
 */
#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Rendering/SlateRenderTransform.h"
#include "Widgets/SWidget.h"

#include <tuple>

/** The arguments every widget takes. */
struct SLATECORE_API FSlateBaseNamedArgs
{
	TAttribute<EVisibility> _Visibility = EVisibility::Visible;
	TAttribute<bool> _IsEnabled = true;
	TOptional<FSlateRenderTransform> _RenderTransform;
	FVector2D _RenderTransformPivot = FVector2D::ZeroVector;
	FName _Tag;
};

template <typename WidgetType>
struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
	using WidgetArgsType = typename WidgetType::FArguments;

	WidgetArgsType& Visibility(const TAttribute<EVisibility>& InVisibility)
	{
		_Visibility = InVisibility;
		return Me();
	}
	WidgetArgsType& IsEnabled(const TAttribute<bool>& InIsEnabled)
	{
		_IsEnabled = InIsEnabled;
		return Me();
	}
	WidgetArgsType& RenderTransform(const TOptional<FSlateRenderTransform>& InTransform)
	{
		_RenderTransform = InTransform;
		return Me();
	}
	WidgetArgsType& RenderTransformPivot(const FVector2D& InPivot)
	{
		_RenderTransformPivot = InPivot;
		return Me();
	}
	WidgetArgsType& Tag(FName InTag)
	{
		_Tag = InTag;
		return Me();
	}

	/* The cast is valid because FArguments derives from this template instantiated with its own
	   widget type; setters inherited from here therefore still chain into the widget's own
	   arguments. */
	WidgetArgsType& Me() { return static_cast<WidgetArgsType&>(*this); }
};

/** The default slot of a widget's arguments; holds the null widget until given one. */
struct SLATECORE_API TAlwaysValidWidget
{
	TAlwaysValidWidget();
	TSharedRef<SWidget> Widget;
};

/* Stops right after the constructor's name, so the widget supplies the initialiser list and body,
   then its argument macros, and closes the struct with SLATE_END_ARGS. */
#define SLATE_BEGIN_ARGS(WidgetType) \
public: \
	struct FArguments : public TSlateBaseNamedArgs<WidgetType> \
	{ \
		using WidgetArgsType = FArguments; \
		FArguments()

#define SLATE_END_ARGS() \
	};

/* The field has no initialiser: a plain type such as float or a pointer is indeterminate unless
   the FArguments constructor sets it. */
#define SLATE_ARGUMENT(ArgType, ArgName) \
	ArgType _##ArgName; \
	WidgetArgsType& ArgName(ArgType InArg) \
	{ \
		_##ArgName = InArg; \
		return static_cast<WidgetArgsType&>(*this); \
	}

#define SLATE_ATTRIBUTE(AttrType, AttrName) \
	TAttribute<AttrType> _##AttrName; \
	WidgetArgsType& AttrName(const TAttribute<AttrType>& InAttribute) \
	{ \
		_##AttrName = InAttribute; \
		return static_cast<WidgetArgsType&>(*this); \
	}

#define SLATE_EVENT(DelegateName, EventName) \
	DelegateName _##EventName; \
	WidgetArgsType& EventName(const DelegateName& InDelegate) \
	{ \
		_##EventName = InDelegate; \
		return static_cast<WidgetArgsType&>(*this); \
	}

/* Use it at most once per FArguments, since a second operator[] with the same parameter would not
   compile. Applying [ ] twice keeps the last child. */
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName) \
	TAlwaysValidWidget _##SlotName; \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return static_cast<WidgetArgsType&>(*this); \
	}

#define SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	TAlwaysValidWidget _##SlotName; \
	DeclarationType& SlotName(const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return static_cast<WidgetArgsType&>(*this); \
	}

/** A repeatable slot: + SWidgetType::Slot() [ ... ] adds one. */
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName) \
	TArray<typename SlotType::FSlotArguments> _##SlotName; \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments& SlotToAdd) \
	{ \
		_##SlotName.Add(MoveTemp(SlotToAdd)); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments&& SlotToAdd) \
	{ \
		_##SlotName.Add(MoveTemp(SlotToAdd)); \
		return static_cast<WidgetArgsType&>(*this); \
	}

/**
 * Builds a widget: SNew(SBox).WidthOverride(10)[ Child ]. Arguments after the widget type go to Construct after the
 * declarative ones, as in SNew(SObjectWidget, this).
 */
template <typename WidgetType, typename... ConstructArgTypes>
struct TSlateDecl
{
	explicit TSlateDecl(ConstructArgTypes... InConstructArgs) : Widget(MakeShared<WidgetType>()), ConstructArgs(MoveTemp(InConstructArgs)...) {}

	/* Assigns the variable before operator<<= runs, so code called from Construct can already
	   reach the widget through it. */
	template <typename AssignType>
	const TSlateDecl& Expose(AssignType& OutVar) const
	{
		OutVar = Widget;
		return *this;
	}

	TSharedRef<WidgetType> operator<<=(typename WidgetType::FArguments& InArgs) const
	{
		/* The base arguments go in first, then Construct receives the same InArgs. The stored
		   extras arrive as const references, so Construct cannot move out of them. */
		Widget->SWidgetConstruct(InArgs);
		std::apply([this, &InArgs](const ConstructArgTypes&... Args) { Widget->Construct(InArgs, Args...); }, ConstructArgs);
		return Widget;
	}
	/* InArgs is an lvalue once named, so this calls the overload above and does not recurse. */
	TSharedRef<WidgetType> operator<<=(typename WidgetType::FArguments&& InArgs) const { return *this <<= InArgs; }

	TSharedRef<WidgetType> Widget;
	std::tuple<ConstructArgTypes...> ConstructArgs;
};

template <typename WidgetType, typename... ConstructArgTypes>
TSlateDecl<WidgetType, std::decay_t<ConstructArgTypes>...> MakeTDecl(ConstructArgTypes&&... InConstructArgs)
{
	/* Decay makes the tuple hold values, not references to the caller's arguments: a string
	   literal, for example, is kept as a pointer. */
	return TSlateDecl<WidgetType, std::decay_t<ConstructArgTypes>...>(Forward<ConstructArgTypes>(InConstructArgs)...);
}

#define SNew(WidgetType, ...) MakeTDecl<WidgetType>(__VA_ARGS__) <<= typename WidgetType::FArguments()
#define SAssignNew(ExposeAs, WidgetType, ...) MakeTDecl<WidgetType>(__VA_ARGS__).Expose(ExposeAs) <<= typename WidgetType::FArguments()
