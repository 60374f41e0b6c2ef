/*
 * Stores the bindings that tie input actions to handlers. Handlers given by function name, by
 * value or without arguments are each wrapped in a lambda that takes the action instance, so a
 * single AddEventBinding overload does the storing and callers have one handler form to execute. A
 * null action yields a placeholder binding that is not put in the arrays, so callers still get a
 * usable reference.
 */
#include "EnhancedInputComponent.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
	uint32 GenerateBindingHandle()
	{
		// One counter serves every component, so a handle is not reused when bindings are removed.
		// The first is 1.
		static uint32 LastHandle = 0;
		return ++LastHandle;
	}

	/** A function without parameters ignores the handler's; any other must take exactly the handler's. */
	bool TakesHandlerParameters(const UFunction* Function)
	{
		if (!Function)
		{
			return false;
		}
		const UFunction* Signature = FEnhancedInputActionHandlerDynamicSignature::GetDelegateSignature();
		const TArray<FProperty*>& Parameters = Function->OwnedProperties;
		const TArray<FProperty*>& Expected = Signature->OwnedProperties;
		if (Parameters.Num() == 0)
		{
			return true;
		}
		if (Parameters.Num() != Expected.Num())
		{
			return false;
		}
		// Types are compared by position, so the right types in another order are refused.
		for (int32 Index = 0; Index < Parameters.Num(); ++Index)
		{
			if (!Parameters[Index]->SameType(Expected[Index]))
			{
				return false;
			}
		}
		return true;
	}
}

FEnhancedInputActionEventBinding::FEnhancedInputActionEventBinding(const UInputAction* InAction, const ETriggerEvent InTriggerEvent, FEnhancedInputActionHandlerInstanceSignature InDelegate)
	: Action(InAction)
	, TriggerEvent(InTriggerEvent)
	, Delegate(MoveTemp(InDelegate))
	, Handle(GenerateBindingHandle())
{
}

FEnhancedInputActionEventBinding& UEnhancedInputComponent::BindAction(const UInputAction* Action, const ETriggerEvent TriggerEvent, UObject* Object, const FName FunctionName)
{
	FEnhancedInputActionHandlerDynamicSignature Dynamic;
	Dynamic.BindUFunction(Object, FunctionName);
	return AddEventBinding(Action, TriggerEvent, FEnhancedInputActionHandlerInstanceSignature::CreateLambda(
		[Dynamic](const FInputActionInstance& ActionData)
		{
			// Object and function are looked up at each call, not when binding. A binding whose
			// object is gone, or whose function is absent or takes other parameters, stays stored
			// but its call does nothing.
			const UObject* Target = Dynamic.GetUObject();
			if (Target && TakesHandlerParameters(Target->FindFunction(Dynamic.GetFunctionName())))
			{
				Dynamic.Execute(ActionData.GetValue(), ActionData.GetElapsedTime(), ActionData.GetTriggeredTime(), ActionData.GetSourceAction());
			}
		}));
}

FEnhancedInputActionEventBinding& UEnhancedInputComponent::AddEventBinding(const UInputAction* Action, const ETriggerEvent TriggerEvent, FEnhancedInputActionHandlerInstanceSignature Handler)
{
	if (!Action)
	{
		return UnboundEventBinding;
	}
	// The reference is to the shared heap object, not to the array slot, so it stays valid when
	// the array grows.
	return *EnhancedActionEventBindings.Add_GetRef(MakeShared<FEnhancedInputActionEventBinding>(Action, TriggerEvent, MoveTemp(Handler)));
}

FEnhancedInputActionEventBinding& UEnhancedInputComponent::AddEventBinding(const UInputAction* Action, const ETriggerEvent TriggerEvent, FEnhancedInputActionHandlerValueSignature Handler)
{
	return AddEventBinding(Action, TriggerEvent, FEnhancedInputActionHandlerInstanceSignature::CreateLambda(
		[Handler = MoveTemp(Handler)](const FInputActionInstance& ActionData) { Handler.ExecuteIfBound(ActionData.GetValue()); }));
}

FEnhancedInputActionEventBinding& UEnhancedInputComponent::AddEventBinding(const UInputAction* Action, const ETriggerEvent TriggerEvent, FEnhancedInputActionHandlerSignature Handler)
{
	return AddEventBinding(Action, TriggerEvent, FEnhancedInputActionHandlerInstanceSignature::CreateLambda(
		[Handler = MoveTemp(Handler)](const FInputActionInstance&) { Handler.ExecuteIfBound(); }));
}

FEnhancedInputActionValueBinding& UEnhancedInputComponent::BindActionValue(const UInputAction* Action)
{
	if (!Action)
	{
		return UnboundValueBinding;
	}
	return *EnhancedActionValueBindings.Add_GetRef(MakeShared<FEnhancedInputActionValueBinding>(Action));
}

FInputActionValue UEnhancedInputComponent::GetBoundActionValue(const UInputAction* Action) const
{
	// The first binding of the action wins. Its value is the one last written while events were
	// dispatched, so it does not change between frames' dispatches.
	const TSharedRef<FEnhancedInputActionValueBinding>* Binding = EnhancedActionValueBindings.FindByPredicate(
		[Action](const TSharedRef<FEnhancedInputActionValueBinding>& Candidate) { return Action && Candidate->GetAction() == Action; });
	return Binding ? (*Binding)->GetValue() : FInputActionValue();
}

bool UEnhancedInputComponent::RemoveBindingByHandle(const uint32 Handle)
{
	// Only event bindings carry handles; value bindings go through ClearActionBindings.
	const int32 Index = EnhancedActionEventBindings.IndexOfByPredicate(
		[Handle](const TSharedRef<FEnhancedInputActionEventBinding>& Binding) { return Binding->GetHandle() == Handle; });
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// RemoveAt keeps the remaining bindings in order, which is the order their handlers are called
	// in.
	EnhancedActionEventBindings.RemoveAt(Index);
	return true;
}

void UEnhancedInputComponent::ClearActionBindings()
{
	EnhancedActionEventBindings.Empty();
	EnhancedActionValueBindings.Empty();
}
