#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"
#include "Widgets/InvalidateWidgetReason.h"

class SWidget;

/** When a new value counts as a change. Texts compare by their display string, as the engine compares them deeply. */
template <typename ObjectType>
struct TSlateAttributeComparePredicate
{
	static bool IdenticalTo(const ObjectType& Lhs, const ObjectType& Rhs) { return Lhs == Rhs; }
};

template <>
struct TSlateAttributeComparePredicate<FText>
{
	static bool IdenticalTo(const FText& Lhs, const FText& Rhs) { return Lhs.IdenticalTo(Rhs) || Lhs.ToString().Equals(Rhs.ToString(), ESearchCase::CaseSensitive); }
};

/** The part of a member attribute the owning widget polls each prepass while it is bound. */
class SLATECORE_API FSlateAttributeBase
{
public:
	virtual ~FSlateAttributeBase() = default;
	/** Reads the getter; invalidates the owner when the value changed. */
	virtual void UpdateNow(SWidget& Widget) = 0;

protected:
	/** Invalidates the owner for the reason its type registered for this member (Paint when it registered none). */
	void InvalidateOwner(SWidget& Widget) const;
	void SetBoundInOwner(SWidget& Widget, bool bIsBound);
};

/**
 * A widget member that holds a value or a getter and invalidates its owner, with the reason its widget type registered,
 * when the value changes. The owner is passed to every write, as the attribute does not keep it.
 */
template <typename ObjectType>
class TSlateAttribute : public FSlateAttributeBase
{
public:
	explicit TSlateAttribute(SWidget&) {}
	TSlateAttribute(SWidget&, const ObjectType& InValue) : Value(InValue) {}

	const ObjectType& Get() const { return Value; }

	void Set(SWidget& Widget, const ObjectType& NewValue)
	{
		Unbind(Widget);
		if (!TSlateAttributeComparePredicate<ObjectType>::IdenticalTo(Value, NewValue))
		{
			Value = NewValue;
			InvalidateOwner(Widget);
		}
	}
	void Bind(SWidget& Widget, const typename TAttribute<ObjectType>::FGetter& InGetter)
	{
		Getter = InGetter;
		SetBoundInOwner(Widget, true);
		UpdateNow(Widget);
	}
	/** A bound attribute binds; a set one sets; an unset one changes nothing. */
	void Assign(SWidget& Widget, const TAttribute<ObjectType>& OtherAttribute)
	{
		if (OtherAttribute.IsBound())
		{
			Bind(Widget, OtherAttribute.GetBinding());
		}
		else if (OtherAttribute.IsSet())
		{
			Set(Widget, OtherAttribute.Get());
		}
	}
	void Unbind(SWidget& Widget)
	{
		if (Getter.IsBound())
		{
			Getter.Unbind();
			SetBoundInOwner(Widget, false);
		}
	}
	bool IsBound() const { return Getter.IsBound(); }

	void UpdateNow(SWidget& Widget) override
	{
		if (!Getter.IsBound())
		{
			return;
		}
		ObjectType NewValue = Getter.Execute();
		if (!TSlateAttributeComparePredicate<ObjectType>::IdenticalTo(Value, NewValue))
		{
			Value = MoveTemp(NewValue);
			InvalidateOwner(Widget);
		}
	}

private:
	ObjectType Value = ObjectType();
	typename TAttribute<ObjectType>::FGetter Getter;
};
