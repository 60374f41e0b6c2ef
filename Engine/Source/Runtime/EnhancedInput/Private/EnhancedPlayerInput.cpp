/*
 * Turns recorded key state into action events once per frame. InputKey only stores what happened
 * to a key; ProcessInputStack then evaluates, closes the key frame and calls handlers, in that
 * order. Evaluation merges all mappings of an action into one value and trigger state, then
 * applies the action's own modifiers and triggers. The step from the previous state to the new one
 * decides the event, which is kept in ActionInstanceData for dispatch and for value queries.
 */
#include "EnhancedPlayerInput.h"

#include "EnhancedInputComponent.h"
#include "InputMappingContext.h"
#include "Templates/Casts.h"

namespace
{
	ETriggerState Strongest(const ETriggerState A, const ETriggerState B)
	{
		// Compares the numeric values, so the enum must run from weakest to strongest: None,
		// Ongoing, Triggered.
		return static_cast<uint8>(A) >= static_cast<uint8>(B) ? A : B;
	}

	/**
	 * Leaving None starts the action, alone into Ongoing and with Triggered into Triggered; returning to None completes
	 * it from Triggered and cancels it from Ongoing.
	 */
	ETriggerEvent GetTriggerEvent(const ETriggerState Last, const ETriggerState Now)
	{
		switch (Now)
		{
		case ETriggerState::None:
			if (Last == ETriggerState::Triggered)
			{
				return ETriggerEvent::Completed;
			}
			return Last == ETriggerState::Ongoing ? ETriggerEvent::Canceled : ETriggerEvent::None;
		case ETriggerState::Ongoing:
			// Falling from Triggered back to Ongoing reports Ongoing; Completed comes only on
			// reaching None.
			return Last == ETriggerState::None ? ETriggerEvent::Started : ETriggerEvent::Ongoing;
		case ETriggerState::Triggered:
			return Last == ETriggerState::None ? ETriggerEvent::Started | ETriggerEvent::Triggered : ETriggerEvent::Triggered;
		}
		return ETriggerEvent::None;
	}

	/** Per component, the value farther from zero; Current wins a tie. */
	FInputActionValue CombineValues(const FInputActionValue& Current, const FInputActionValue& Added)
	{
		const FVector A = Current.Get<FVector>();
		const FVector B = Added.Get<FVector>();
		// Sizes are compared but the sign is kept: 0.5 and -1 give -1, while 1 and -1 give the
		// current 1, so equal opposite keys do not cancel out.
		auto Farther = [](const double X, const double Y) { return FMath::Abs(Y) > FMath::Abs(X) ? Y : X; };
		return FInputActionValue(Current.GetValueType(), FVector(Farther(A.X, B.X), Farther(A.Y, B.Y), Farther(A.Z, B.Z)));
	}

	/** What an action's mappings made of this frame's keys, before the action's own modifiers and triggers. */
	struct FMappedActionFrame
	{
		FInputActionValue Value;
		ETriggerState MappingTriggerState = ETriggerState::None;
		/** A mapping without triggers reads non-zero. */
		bool bImplicitlyActuated = false;
	};
}

bool UEnhancedPlayerInput::InputKey(const FInputKeyParams& Params)
{
	if (!Params.Key.IsValid())
	{
		return false;
	}
	switch (Params.Event)
	{
	case IE_Pressed:
	// The second press of a double click arrives as this event instead of IE_Pressed, so it must
	// press the key too.
	case IE_DoubleClick:
		KeyStates.Press(Params.Key);
		break;
	case IE_Released:
		KeyStates.Release(Params.Key);
		break;
	case IE_Axis:
		KeyStates.SetAxis(Params.Key, Params.Delta);
		break;
	default:
		break;
	}
	return true;
}

void UEnhancedPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused)
{
	// A negative frame time counts as zero, so the accumulated times cannot run backwards.
	EvaluateActions(FMath::Max(DeltaTime, 0.0f));
	// Input injected by a handler belongs to the next frame.
	KeyStates.EndFrame();
	DispatchEvents(InputComponentStack, bGamePaused);
}

void UEnhancedPlayerInput::EvaluateActions(const float DeltaTime)
{
	TMap<const UInputAction*, FMappedActionFrame> Frames;
	for (FActiveMapping& Active : ActiveMappings)
	{
		const FEnhancedActionKeyMapping& Mapping = Active.Mapping;
		if (!IsValid(Mapping.Action))
		{
			continue;
		}
		// While the flag is set the mapping reads zero, even with its key held. The first frame in
		// which the key is not actuated clears it.
		if (Active.bIgnoredUntilRelease && !KeyStates.IsActuated(Mapping.Key))
		{
			Active.bIgnoredUntilRelease = false;
		}
		const FVector KeyValue = Active.bIgnoredUntilRelease ? FVector::ZeroVector : KeyStates.GetValue(Mapping.Key);
		const FInputActionValue Value = ApplyModifiers(Mapping.Modifiers, FInputActionValue(Mapping.Action->ValueType, KeyValue), DeltaTime);

		FMappedActionFrame* Frame = Frames.Find(Mapping.Action);
		if (!Frame)
		{
			// The pointer is used only within this pass of the loop, because a later Add may move
			// the map's entries.
			Frame = &Frames.Add(Mapping.Action, FMappedActionFrame{FInputActionValue(Mapping.Action->ValueType, FVector::ZeroVector)});
		}
		Frame->Value = CombineValues(Frame->Value, Value);
		if (Mapping.Triggers.Num() > 0)
		{
			Frame->MappingTriggerState = Strongest(Frame->MappingTriggerState, EvaluateTriggers(Mapping.Triggers, Value, DeltaTime));
		}
		else
		{
			Frame->bImplicitlyActuated |= Value.IsNonZero();
		}
	}

	// Walks every known action, not just those with a frame, so an action that lost its mappings
	// still gets its Completed or Canceled event.
	for (auto It = ActionInstanceData.CreateIterator(); It; ++It)
	{
		const UInputAction* Action = It.Key();
		if (!IsValid(Action))
		{
			It.RemoveCurrent();
			continue;
		}
		FInputActionInstance& Instance = It.Value();
		FInputActionValue Value(Action->ValueType, FVector::ZeroVector);
		ETriggerState State = ETriggerState::None;
		if (const FMappedActionFrame* Frame = Frames.Find(Action))
		{
			Value = ApplyModifiers(Instance.Modifiers, Frame->Value, DeltaTime);
			State = Frame->MappingTriggerState;
			// Mapping and action triggers merge by strength, so either can trigger the action. If
			// the action has triggers of its own, implicit actuation is not considered.
			if (Instance.Triggers.Num() > 0)
			{
				State = Strongest(State, EvaluateTriggers(Instance.Triggers, Value, DeltaTime));
			}
			else if (Frame->bImplicitlyActuated && Value.IsNonZero())
			{
				// The value is tested again because the action's modifiers may have brought it to
				// zero. This also lifts an Ongoing state left by another mapping's trigger.
				State = ETriggerState::Triggered;
			}
		}
		else
		{
			// Unmapped, it simply stops: losing its keys is no release for its triggers to see.
			for (UInputTrigger* Trigger : Instance.Triggers)
			{
				Trigger->LastValue = Value;
			}
		}

		// Must come before TriggerState is overwritten, since the event depends on the previous
		// state.
		Instance.TriggerEvent = GetTriggerEvent(Instance.TriggerState, State);
		Instance.TriggerState = State;
		Instance.Value = Value;
		// Both times include the current frame. With frames of 0.1 s, Ongoing, Ongoing, Triggered
		// gives 0.3 elapsed and 0.1 triggered; the following None resets both, so Completed and
		// Canceled carry zero times.
		Instance.ElapsedProcessedTime = State == ETriggerState::None ? 0.0f : Instance.ElapsedProcessedTime + DeltaTime;
		Instance.ElapsedTriggeredTime = State == ETriggerState::Triggered ? Instance.ElapsedTriggeredTime + DeltaTime : 0.0f;
	}
}

FInputActionValue UEnhancedPlayerInput::ApplyModifiers(const TArray<TObjectPtr<UInputModifier>>& Modifiers, FInputActionValue Value, const float DeltaTime) const
{
	for (UInputModifier* Modifier : Modifiers)
	{
		if (IsValid(Modifier))
		{
			// Each modifier receives the result of the one before, so their order in the array
			// matters.
			Value = Modifier->ModifyRaw(this, Value, DeltaTime);
		}
	}
	return Value;
}

ETriggerState UEnhancedPlayerInput::EvaluateTriggers(const TArray<TObjectPtr<UInputTrigger>>& Triggers, const FInputActionValue& Value, const float DeltaTime) const
{
	ETriggerState State = ETriggerState::None;
	for (UInputTrigger* Trigger : Triggers)
	{
		if (IsValid(Trigger))
		{
			// No early exit on Triggered: each valid trigger has to see every evaluated value to
			// keep its own state current.
			State = Strongest(State, Trigger->UpdateState(this, Value, DeltaTime));
			// Stored after UpdateState, which can therefore still compare against the previous
			// value.
			Trigger->LastValue = Value;
		}
	}
	return State;
}

void UEnhancedPlayerInput::DispatchEvents(const TArray<UInputComponent*>& InputComponentStack, const bool bGamePaused)
{
	// Handlers run after every binding is gathered, on copies: they may bind, unbind or change contexts freely.
	TArray<TPair<FEnhancedInputActionEventBinding, FInputActionInstance>> Calls;
	for (UInputComponent* Component : InputComponentStack)
	{
		UEnhancedInputComponent* EnhancedComponent = Cast<UEnhancedInputComponent>(Component);
		if (!IsValid(EnhancedComponent))
		{
			continue;
		}
		for (const TSharedRef<FEnhancedInputActionValueBinding>& ValueBinding : EnhancedComponent->GetActionValueBindings())
		{
			// Refreshed for the whole component before any handler runs, and also while the game
			// is paused.
			ValueBinding->Value = GetActionValue(ValueBinding->GetAction());
		}
		for (const TSharedRef<FEnhancedInputActionEventBinding>& Binding : EnhancedComponent->GetActionEventBindings())
		{
			const FInputActionInstance* Instance = FindActionInstanceData(Binding->GetAction());
			// The event is a set of flags: Started and Triggered in one frame match a binding to
			// either, and a binding to both is still called once.
			const bool bFires = Instance && EnumHasAnyFlags(Instance->TriggerEvent, Binding->GetTriggerEvent());
			if (bFires && (!bGamePaused || Binding->GetAction()->bTriggerWhenPaused))
			{
				Calls.Emplace(*Binding, *Instance);
			}
		}
	}
	for (const TPair<FEnhancedInputActionEventBinding, FInputActionInstance>& Call : Calls)
	{
		// A binding removed by an earlier handler in this loop is still called, since its copy was
		// already gathered.
		Call.Key.Execute(Call.Value);
	}
}

const FInputActionInstance* UEnhancedPlayerInput::FindActionInstanceData(const TObjectPtr<const UInputAction> ForAction) const
{
	// Points into the map, so it holds only until entries are added or removed.
	return ActionInstanceData.Find(ForAction);
}

FInputActionValue UEnhancedPlayerInput::GetActionValue(const TObjectPtr<const UInputAction> ForAction) const
{
	const FInputActionInstance* Instance = FindActionInstanceData(ForAction);
	// An action without instance data reads as a default value, not as an error.
	return Instance ? Instance->GetValue() : FInputActionValue();
}
