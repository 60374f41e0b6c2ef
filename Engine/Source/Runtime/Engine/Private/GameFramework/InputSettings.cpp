/*
 * Resolves the configured player input and input component classes, loading them on demand and
 * falling back to the engine's own class when a setting gives none.
 */
#include "GameFramework/InputSettings.h"

#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"

UClass* UInputSettings::GetDefaultPlayerInputClass()
{
	UClass* Class = GetDefault<UInputSettings>()->DefaultPlayerInputClass.LoadSynchronous();
	return Class ? Class : UPlayerInput::StaticClass();
}

UClass* UInputSettings::GetDefaultInputComponentClass()
{
	UClass* Class = GetDefault<UInputSettings>()->DefaultInputComponentClass.LoadSynchronous();
	return Class ? Class : UInputComponent::StaticClass();
}
