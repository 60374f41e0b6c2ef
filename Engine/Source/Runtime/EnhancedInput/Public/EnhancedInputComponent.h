#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include "EnhancedInputComponent.generated.h"

#include <type_traits>

DECLARE_DELEGATE(FEnhancedInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FEnhancedInputActionHandlerValueSignature, const FInputActionValue&);
DECLARE_DELEGATE_OneParam(FEnhancedInputActionHandlerInstanceSignature, const FInputActionInstance&);
DECLARE_DYNAMIC_DELEGATE_FourParams(FEnhancedInputActionHandlerDynamicSignature, FInputActionValue, ActionValue, float, ElapsedTime, float, TriggeredTime, const UInputAction*, SourceAction);

/** One handler of one trigger event of an action. */
class ENHANCEDINPUT_API FEnhancedInputActionEventBinding
{
public:
	/** The binding a null action gets: bound to nothing, with a handle no binding has. */
	FEnhancedInputActionEventBinding() = default;
	FEnhancedInputActionEventBinding(const UInputAction* InAction, ETriggerEvent InTriggerEvent, FEnhancedInputActionHandlerInstanceSignature InDelegate);

	const UInputAction* GetAction() const { return Action; }
	ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
	/** Unique among bindings; 0 for none. */
	uint32 GetHandle() const { return Handle; }

	/** Runs the handler, unless the object it was bound on is gone. */
	void Execute(const FInputActionInstance& ActionData) const { Delegate.ExecuteIfBound(ActionData); }

private:
	const UInputAction* Action = nullptr;
	ETriggerEvent TriggerEvent = ETriggerEvent::None;
	FEnhancedInputActionHandlerInstanceSignature Delegate;
	uint32 Handle = 0;
};

/** Keeps an action's value current every frame, for code that polls it instead of handling events. */
class ENHANCEDINPUT_API FEnhancedInputActionValueBinding
{
public:
	explicit FEnhancedInputActionValueBinding(const UInputAction* InAction) : Action(InAction) {}

	const UInputAction* GetAction() const { return Action; }
	FInputActionValue GetValue() const { return Value; }

private:
	friend class UEnhancedPlayerInput;

	const UInputAction* Action;
	FInputActionValue Value;
};

/**
 * Binds input actions to handlers. The controller's frame runs them: each handler whose event the action produced
 * this frame, component by component down the input stack and, within a component, in the order they were bound.
 */
UCLASS(ClassGroup = (Input), meta = (BlueprintSpawnableComponent))
class ENHANCEDINPUT_API UEnhancedInputComponent : public UInputComponent
{
	GENERATED_BODY()

public:
	/**
	 * Func takes nothing, the action's value (const FInputActionValue&) or its instance data (const FInputActionInstance&),
	 * then any payload Vars. A handler on an object that is destroyed no longer runs. A null action binds nothing.
	 */
	template<class UserClass, class MethodType, class... VarTypes>
		requires std::is_member_function_pointer_v<MethodType>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object, MethodType Func, VarTypes&&... Vars)
	{
		if constexpr (std::is_invocable_v<MethodType, UserClass*, const FInputActionValue&, VarTypes...>)
		{
			return AddEventBinding(Action, TriggerEvent, FEnhancedInputActionHandlerValueSignature::CreateUObject(Object, Func, Forward<VarTypes>(Vars)...));
		}
		else if constexpr (std::is_invocable_v<MethodType, UserClass*, const FInputActionInstance&, VarTypes...>)
		{
			return AddEventBinding(Action, TriggerEvent, FEnhancedInputActionHandlerInstanceSignature::CreateUObject(Object, Func, Forward<VarTypes>(Vars)...));
		}
		else
		{
			static_assert(std::is_invocable_v<MethodType, UserClass*, VarTypes...>, "A handler takes nothing, the action's value or its instance data.");
			return AddEventBinding(Action, TriggerEvent, FEnhancedInputActionHandlerSignature::CreateUObject(Object, Func, Forward<VarTypes>(Vars)...));
		}
	}

	/**
	 * Calls the reflected function FunctionName of Object, content or native. It takes the parameters of
	 * FEnhancedInputActionHandlerDynamicSignature or none; a function of any other shape, or none of that name, is not called.
	 */
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UObject* Object, FName FunctionName);

	template<class FunctorType, class... VarTypes>
	FEnhancedInputActionEventBinding& BindActionValueLambda(const UInputAction* Action, ETriggerEvent TriggerEvent, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return AddEventBinding(Action, TriggerEvent, FEnhancedInputActionHandlerValueSignature::CreateLambda(Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...));
	}

	/** A null action gets a binding that stays at the default value. */
	FEnhancedInputActionValueBinding& BindActionValue(const UInputAction* Action);
	/** The value a BindActionValue binding of Action holds; the default value when there is none. */
	FInputActionValue GetBoundActionValue(const UInputAction* Action) const;

	/** False when no event binding has the handle. */
	bool RemoveBindingByHandle(uint32 Handle);
	/** Drops every event and value binding. */
	void ClearActionBindings();

	const TArray<TSharedRef<FEnhancedInputActionEventBinding>>& GetActionEventBindings() const { return EnhancedActionEventBindings; }
	const TArray<TSharedRef<FEnhancedInputActionValueBinding>>& GetActionValueBindings() const { return EnhancedActionValueBindings; }

private:
	FEnhancedInputActionEventBinding& AddEventBinding(const UInputAction* Action, ETriggerEvent TriggerEvent, FEnhancedInputActionHandlerInstanceSignature Handler);
	FEnhancedInputActionEventBinding& AddEventBinding(const UInputAction* Action, ETriggerEvent TriggerEvent, FEnhancedInputActionHandlerValueSignature Handler);
	FEnhancedInputActionEventBinding& AddEventBinding(const UInputAction* Action, ETriggerEvent TriggerEvent, FEnhancedInputActionHandlerSignature Handler);

	TArray<TSharedRef<FEnhancedInputActionEventBinding>> EnhancedActionEventBindings;
	TArray<TSharedRef<FEnhancedInputActionValueBinding>> EnhancedActionValueBindings;
	/** What binding a null action returns. */
	FEnhancedInputActionEventBinding UnboundEventBinding;
	FEnhancedInputActionValueBinding UnboundValueBinding{nullptr};
};
