/*
 * Edits the set of mapping contexts applied to a player input and rebuilds its control mappings
 * after a change. The input object is fetched on each call; when there is none, edits do nothing
 * and the query answers false.
 */
#include "EnhancedInputSubsystemInterface.h"

#include "EnhancedPlayerInput.h"
#include "InputMappingContext.h"

void IEnhancedInputSubsystemInterface::AddMappingContext(const UInputMappingContext* MappingContext, const int32 Priority, const FModifyContextOptions& Options)
{
	UEnhancedPlayerInput* PlayerInput = GetPlayerInput();
	if (!PlayerInput || !MappingContext)
	{
		return;
	}
	// Contexts are the keys, so adding one again replaces its priority rather than applying it
	// twice.
	PlayerInput->AppliedInputContexts.Add(MappingContext, Priority);
	PlayerInput->RebuildControlMappings(Options.bIgnoreAllPressedKeysUntilRelease);
}

void IEnhancedInputSubsystemInterface::RemoveMappingContext(const UInputMappingContext* MappingContext, const FModifyContextOptions& Options)
{
	UEnhancedPlayerInput* PlayerInput = GetPlayerInput();
	// A context that was not applied causes no rebuild, so held keys are left undisturbed.
	if (PlayerInput && PlayerInput->AppliedInputContexts.Remove(MappingContext) > 0)
	{
		PlayerInput->RebuildControlMappings(Options.bIgnoreAllPressedKeysUntilRelease);
	}
}

void IEnhancedInputSubsystemInterface::ClearAllMappings()
{
	if (UEnhancedPlayerInput* PlayerInput = GetPlayerInput())
	{
		PlayerInput->AppliedInputContexts.Empty();
		PlayerInput->RebuildControlMappings(/*bIgnorePressedKeys*/ false);
	}
}

bool IEnhancedInputSubsystemInterface::HasMappingContext(const UInputMappingContext* MappingContext) const
{
	const UEnhancedPlayerInput* PlayerInput = GetPlayerInput();
	return PlayerInput && MappingContext && PlayerInput->AppliedInputContexts.Contains(MappingContext);
}
