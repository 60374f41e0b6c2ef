/*
 * Tests a tag container against required tags, ignored tags and a query, where an empty one
 * restricts nothing.
 */
#include "GameplayEffectTypes.h"

bool FGameplayTagRequirements::RequirementsMet(const FGameplayTagContainer& Container) const
{
	return Container.HasAll(RequireTags) && !Container.HasAny(IgnoreTags) && (TagQuery.IsEmpty() || TagQuery.Matches(Container));
}

bool FGameplayTagRequirements::IsEmpty() const
{
	return RequireTags.IsEmpty() && IgnoreTags.IsEmpty() && TagQuery.IsEmpty();
}
