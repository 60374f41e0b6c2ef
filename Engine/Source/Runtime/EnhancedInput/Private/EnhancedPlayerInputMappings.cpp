/*
 * Turns the applied contexts into the flat list of mappings the player evaluates.
 * CollectActiveMappings sorts and filters the contexts' mappings, and RebuildControlMappings then
 * matches that list against the previous one, so that surviving mappings keep their trigger and
 * modifier objects while new ones get fresh duplicates. Each mapped action also gets an instance
 * in ActionInstanceData.
 */
#include "EnhancedPlayerInput.h"

#include "InputAction.h"
#include "InputMappingContext.h"

namespace
{
	/** The player's own copies: triggers and modifiers remember things between frames. */
	template<class T>
	TArray<TObjectPtr<T>> DuplicateForPlayer(const TArray<TObjectPtr<T>>& Templates, UObject* Outer)
	{
		TArray<TObjectPtr<T>> Copies;
		for (const TObjectPtr<T>& Template : Templates)
		{
			// Null or dying entries are skipped, so a copied array can be shorter than its
			// template; DiscardCopies relies on this when it dereferences without a check.
			if (IsValid(Template))
			{
				Copies.Add(DuplicateObject<T>(Template, Outer));
			}
		}
		return Copies;
	}

	template<class T>
	void DiscardCopies(const TArray<TObjectPtr<T>>& Copies)
	{
		for (const TObjectPtr<T>& Copy : Copies)
		{
			Copy->MarkAsGarbage();
		}
	}
}

TArray<UEnhancedPlayerInput::FActiveMapping> UEnhancedPlayerInput::CollectActiveMappings(const TMap<TObjectPtr<const UInputMappingContext>, int32>& Contexts)
{
	struct FContextByPriority
	{
		const UInputMappingContext* Context;
		int32 Priority;
	};
	TArray<FContextByPriority> Sorted;
	for (const TPair<TObjectPtr<const UInputMappingContext>, int32>& Applied : Contexts)
	{
		if (IsValid(Applied.Key))
		{
			Sorted.Add(FContextByPriority{Applied.Key, Applied.Value});
		}
	}
	// The sort must be stable, so that contexts of equal priority stay in the map's iteration
	// order.
	Sorted.StableSort([](const FContextByPriority& A, const FContextByPriority& B) { return A.Priority > B.Priority; });

	TArray<FActiveMapping> Active;
	TSet<FKey> ConsumedKeys;
	for (const FContextByPriority& Entry : Sorted)
	{
		TSet<FKey> ConsumedHere;
		for (const FEnhancedActionKeyMapping& Mapping : Entry.Context->GetMappings())
		{
			if (!IsValid(Mapping.Action) || !Mapping.Key.IsValid() || ConsumedKeys.Contains(Mapping.Key))
			{
				continue;
			}
			Active.Add(FActiveMapping{Mapping, Entry.Context});
			if (Mapping.Action->bConsumeInput)
			{
				ConsumedHere.Add(Mapping.Key);
			}
		}
		// Merged only after the whole context is read. If a priority 5 context maps one key to two
		// consuming actions, both are kept, while a priority 1 context loses that key.
		ConsumedKeys.Append(ConsumedHere);
	}
	return Active;
}

void UEnhancedPlayerInput::RebuildControlMappings(const bool bIgnorePressedKeys)
{
	TArray<FActiveMapping> Previous = MoveTemp(ActiveMappings);
	ActiveMappings = CollectActiveMappings(AppliedInputContexts);
	for (FActiveMapping& Active : ActiveMappings)
	{
		FEnhancedActionKeyMapping& Mapping = Active.Mapping;
		const int32 Kept = Previous.IndexOfByPredicate([&Active](const FActiveMapping& Old)
			{ return Old.SourceContext == Active.SourceContext && Old.Mapping.Action == Active.Mapping.Action && Old.Mapping.Key == Active.Mapping.Key; });
		if (Kept != INDEX_NONE)
		{
			// The collected mapping still points at the context's templates; the old copies
			// replace them, which preserves what the triggers remember.
			Mapping.Triggers = Previous[Kept].Mapping.Triggers;
			Mapping.Modifiers = Previous[Kept].Mapping.Modifiers;
			Active.bIgnoredUntilRelease = Previous[Kept].bIgnoredUntilRelease;
			// Each old entry can be claimed once, so duplicate mappings pair off one to one and
			// whatever is left in Previous has been dropped.
			Previous.RemoveAt(Kept);
		}
		else
		{
			Mapping.Triggers = DuplicateForPlayer(Mapping.Triggers, this);
			Mapping.Modifiers = DuplicateForPlayer(Mapping.Modifiers, this);
			Active.bIgnoredUntilRelease = bIgnorePressedKeys && KeyStates.IsActuated(Mapping.Key);
		}
		FindOrAddActionInstance(Mapping.Action);
	}
	for (const FActiveMapping& Dropped : Previous)
	{
		DiscardCopies(Dropped.Mapping.Triggers);
		DiscardCopies(Dropped.Mapping.Modifiers);
	}
}

FInputActionInstance& UEnhancedPlayerInput::FindOrAddActionInstance(const UInputAction* Action)
{
	if (FInputActionInstance* Existing = ActionInstanceData.Find(Action))
	{
		return *Existing;
	}
	FInputActionInstance Instance(Action);
	Instance.Triggers = DuplicateForPlayer(Action->Triggers, this);
	Instance.Modifiers = DuplicateForPlayer(Action->Modifiers, this);
	// The reference points into the map, so adding another action may invalidate it.
	return ActionInstanceData.Add(Action, MoveTemp(Instance));
}
