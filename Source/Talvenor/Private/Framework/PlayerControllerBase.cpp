/*
 * Turns Enhanced Input actions into controller calls. SetupInputComponent first adds the mapping
 * contexts to the local player, then binds the actions named by InputConfig to the look, pause,
 * radial menu and potion handlers. An action left unset in the configuration is skipped without
 * affecting the others.
 */
#include "Framework/PlayerControllerBase.h"

#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"
#include "Framework/InputConfig.h"
#include "InputActionValue.h"
#include "Kismet/GameplayStatics.h"

const UInputConfig* APlayerControllerBase::GetInputConfig() const
{
	return InputConfig;
}

// Returns the controller at player index 0 whatever class is asked for, so the caller has to check
// the type.
APlayerController* APlayerControllerBase::GetPlayerControllerByClass(const UObject* WorldContextObject, TSubclassOf<APlayerController> /*PlayerControllerClass*/)
{
	return UGameplayStatics::GetPlayerController(WorldContextObject, 0);
}

void APlayerControllerBase::SetupInputComponent()
{
	Super::SetupInputComponent();
	AddMappingContexts();

	if (!InputComponent || !InputConfig)
	{
		return;
	}
	// The project's input component class is Enhanced Input's; any other class gets no bindings.
	UEnhancedInputComponent* EnhancedInput = Cast<UEnhancedInputComponent>(InputComponent);
	if (!EnhancedInput)
	{
		return;
	}

	if (InputConfig->LookInputAction)
	{
		EnhancedInput->BindAction(InputConfig->LookInputAction, ETriggerEvent::Triggered, this, &APlayerControllerBase::HandleLookInput);
	}
	if (InputConfig->PauseInputAction)
	{
		EnhancedInput->BindAction(InputConfig->PauseInputAction, ETriggerEvent::Started, this, &APlayerControllerBase::ShowPauseMenu);
	}
	if (InputConfig->ShowRadialMenuInputAction)
	{
		// One action drives both ends of the menu: it is shown when the input starts and hidden
		// when it completes.
		EnhancedInput->BindAction(InputConfig->ShowRadialMenuInputAction, ETriggerEvent::Started, this, &APlayerControllerBase::ShowPotionsMenu);
		EnhancedInput->BindAction(InputConfig->ShowRadialMenuInputAction, ETriggerEvent::Completed, this, &APlayerControllerBase::HidePotionsMenu);
	}
	if (InputConfig->UsePotionInputAction)
	{
		EnhancedInput->BindAction(InputConfig->UsePotionInputAction, ETriggerEvent::Started, this, &APlayerControllerBase::OnUsePotionInput);
	}
}

void APlayerControllerBase::AddMappingContexts()
{
	ULocalPlayer* LocalPlayer = GetLocalPlayer();
	// A controller without a local player, such as the server's copy of a remote player's, has no
	// input subsystem to add contexts to.
	if (!LocalPlayer)
	{
		return;
	}
	if (UEnhancedInputLocalPlayerSubsystem* Subsystem = LocalPlayer->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>())
	{
		// Both contexts share priority 0, so keyboard and gamepad mappings are active together and
		// neither overrides the other.
		Subsystem->AddMappingContext(DefaultMappingContextKMB, 0);
		Subsystem->AddMappingContext(DefaultMappingContextGamepad, 0);
	}
}

void APlayerControllerBase::HandleLookInput(const FInputActionValue& Value)
{
	const FVector2D LookAxis = Value.Get<FVector2D>();
	AddYawInput(static_cast<float>(LookAxis.X));
	// The vertical axis is negated: an input Y of 0.5 becomes a pitch input of -0.5.
	AddPitchInput(static_cast<float>(-LookAxis.Y));
}
