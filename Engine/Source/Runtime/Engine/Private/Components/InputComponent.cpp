/*
 * Constructs the input component, adding nothing to its base class's setup.
 */
#include "Components/InputComponent.h"

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
