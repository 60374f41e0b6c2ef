/*
 * Base input processing leaves the stack, time and pause state untouched.
 */
#include "GameFramework/PlayerInput.h"

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& /*InputComponentStack*/, const float /*DeltaTime*/, const bool /*bGamePaused*/)
{
}
