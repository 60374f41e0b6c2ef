#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"
#include "EnhancedActionKeyMapping.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/ObjectPtr.h"
#include "EnhancedPlayerInput.generated.h"

class UInputMappingContext;

/**
 * One player's Enhanced Input: the applied mapping contexts, the key states injected through InputKey, and every
 * frame's evaluation of the mapped actions.
 *
 * Per frame and action: each mapping's key value, converted to the action's value type, goes through the mapping's
 * modifiers; the mappings' values combine component by component, keeping the one farthest from zero (the first of
 * equals); the result goes through the action's modifiers. The action's trigger state is then the strongest of
 * its own triggers on that value and of each mapping's triggers on the mapping's value; a mapping without triggers
 * of an action without triggers makes it Triggered when both its value and the action's are non-zero. The change of
 * state since the last frame gives the frame's ETriggerEvent. An action left without mappings is back in None on the
 * next frame, whatever its triggers.
 */
UCLASS(transient)
class ENHANCEDINPUT_API UEnhancedPlayerInput : public UPlayerInput
{
	GENERATED_BODY()

public:
	/**
	 * Takes a key event for the next evaluation. Pressed holds a key down and Released lets it go; Axis sets a stick
	 * or trigger's position or adds to the mouse's movement this frame; Repeat changes nothing. False for a key
	 * EKeys does not know.
	 */
	bool InputKey(const FInputKeyParams& Params);

	/**
	 * Evaluates every action, then runs the handlers of the enhanced input components in the stack, from the bottom
	 * (the pawn's) up. While the game is paused only actions with bTriggerWhenPaused reach their handlers.
	 */
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused) override;

	/** Null for an action none of the applied contexts ever mapped. */
	const FInputActionInstance* FindActionInstanceData(TObjectPtr<const UInputAction> ForAction) const;
	/** The action's value after the last evaluation; the default value for an action never mapped. */
	FInputActionValue GetActionValue(TObjectPtr<const UInputAction> ForAction) const;

private:
	friend class IEnhancedInputSubsystemInterface;

	/** Every key's value as the events so far left it. */
	class FKeyStates
	{
	public:
		void Press(const FKey& Key);
		/** A key pressed and released within one frame still counts as down for that frame. */
		void Release(const FKey& Key);
		/** Sticks hold their position; the mouse axes add up movement that EndFrame clears. A 1D axis also moves its component of its 2D key. */
		void SetAxis(const FKey& Key, const FVector& AxisValue);
		/** Zero for a key that never had an event. */
		FVector GetValue(const FKey& Key) const;
		/** Not at rest: pressed, moved, or off centre. */
		bool IsActuated(const FKey& Key) const { return FInputActionValue(GetValue(Key)).IsNonZero(); }
		void EndFrame();

	private:
		struct FKeyState
		{
			FVector Value = FVector::ZeroVector;
			bool bPressedThisFrame = false;
			bool bReleasePending = false;
		};

		void MoveAxis(const FKey& Key, const FVector& AxisValue);

		TMap<FKey, FKeyState> States;
	};

	/** A mapping this player evaluates: the player's own copies of its triggers and modifiers, and where it came from. */
	struct FActiveMapping
	{
		FEnhancedActionKeyMapping Mapping;
		const UInputMappingContext* SourceContext = nullptr;
		/** Its key was down when the mapping arrived: it reads as up until the key is let go. */
		bool bIgnoredUntilRelease = false;
	};

	/**
	 * The applied contexts' mappings in evaluation order: higher priority first, equal priorities in the order the
	 * contexts were added, each context's mappings in its own order. A key mapped to a consuming action in one
	 * context is left out of every context after it; within one context a key may feed several actions. Mappings
	 * without a live action or a valid key are left out.
	 */
	static TArray<FActiveMapping> CollectActiveMappings(const TMap<TObjectPtr<const UInputMappingContext>, int32>& Contexts);
	/**
	 * Makes the applied contexts' mappings the evaluated ones. Mappings that stay keep their trigger state; with
	 * bIgnorePressedKeys, new mappings whose key is down wait for it to be let go.
	 */
	void RebuildControlMappings(bool bIgnorePressedKeys);
	void EvaluateActions(float DeltaTime);
	FInputActionValue ApplyModifiers(const TArray<TObjectPtr<UInputModifier>>& Modifiers, FInputActionValue Value, float DeltaTime) const;
	/** The strongest state of the triggers, each of which then remembers Value. */
	ETriggerState EvaluateTriggers(const TArray<TObjectPtr<UInputTrigger>>& Triggers, const FInputActionValue& Value, float DeltaTime) const;
	FInputActionInstance& FindOrAddActionInstance(const UInputAction* Action);
	void DispatchEvents(const TArray<UInputComponent*>& InputComponentStack, bool bGamePaused);

	TMap<TObjectPtr<const UInputMappingContext>, int32> AppliedInputContexts;
	TArray<FActiveMapping> ActiveMappings;
	TMap<TObjectPtr<const UInputAction>, FInputActionInstance> ActionInstanceData;
	FKeyStates KeyStates;
};
