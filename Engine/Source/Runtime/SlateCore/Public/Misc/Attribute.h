/*
 * Lets a widget property be a constant or a live binding behind one Get call. Bound getters take
 * precedence over the stored value, which doubles as the cache for their last result.
 */
#pragma once

#include "CoreMinimal.h"

/** A value that is either given or read through a getter each time it is asked for. */
template <typename ObjectType>
class TAttribute
{
public:
	using FGetter = TDelegate<ObjectType()>;

	TAttribute() = default;
	template <typename OtherType>
		requires std::is_constructible_v<ObjectType, const OtherType&> && (!std::is_same_v<std::decay_t<OtherType>, TAttribute>)
	TAttribute(const OtherType& InInitialValue)
		: Value(InInitialValue), bIsSet(true)
	{
	}
	TAttribute(const FGetter& InGetter) : Getter(InGetter), bIsSet(true) {}

	static TAttribute Create(const FGetter& InGetter) { return TAttribute(InGetter); }
	template <typename LambdaType>
	static TAttribute CreateLambda(LambdaType&& InCallable)
	{
		return TAttribute(FGetter::CreateLambda(Forward<LambdaType>(InCallable)));
	}

	const ObjectType& Get() const
	{
		/* The result is stored so that a reference can be returned; a later Get on the same
		   attribute overwrites what that reference sees. */
		if (Getter.IsBound())
		{
			Value = Getter.Execute();
		}
		return Value;
	}
	const ObjectType& Get(const ObjectType& DefaultValue) const { return bIsSet ? Get() : DefaultValue; }

	void Set(const ObjectType& InNewValue)
	{
		/* Without unbinding, the next Get would run the old getter and replace the new value. */
		Getter.Unbind();
		Value = InNewValue;
		bIsSet = true;
	}
	void Bind(const FGetter& InGetter)
	{
		Getter = InGetter;
		bIsSet = true;
	}

	bool IsSet() const { return bIsSet; }
	bool IsBound() const { return Getter.IsBound(); }
	const FGetter& GetBinding() const { return Getter; }

private:
	mutable ObjectType Value = ObjectType();
	FGetter Getter;
	bool bIsSet = false;
};
