#include "InputMappingContext.h"

// Does not look for an existing pairing, so repeated calls add duplicates. The returned reference
// holds only until Mappings next changes.
FEnhancedActionKeyMapping& UInputMappingContext::MapKey(const UInputAction* Action, const FKey ToKey)
{
	return Mappings.Add_GetRef(FEnhancedActionKeyMapping(Action, ToKey));
}

void UInputMappingContext::UnmapKey(const UInputAction* Action, const FKey Key)
{
	// Takes out the first match only; the remaining mappings keep their order.
	const int32 Index = Mappings.IndexOfByPredicate([Action, &Key](const FEnhancedActionKeyMapping& Mapping)
		{ return Mapping.Action == Action && Mapping.Key == Key; });
	if (Index != INDEX_NONE)
	{
		Mappings.RemoveAt(Index);
	}
}
