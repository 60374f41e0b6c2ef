/*
 * Lets a single tag answer matching questions, mostly by handing them to its container in the
 * manager, which holds the tag and its precomputed parents. The hierarchical matches look that
 * container up on each call and fall back to the exact ones when the manager has none. Nothing is
 * cached in the tag itself.
 */
#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"

const FGameplayTag FGameplayTag::EmptyTag;

// A registered tag answers from its precomputed container; an unregistered name has no parents,
// so for it hierarchical matching is exact matching.
static const FGameplayTagContainer* FindSingleTagContainer(const FGameplayTag& Tag)
{
	return UGameplayTagsManager::Get().GetSingleTagContainer(Tag);
}

FGameplayTag FGameplayTag::RequestGameplayTag(const FName& TagName, bool ErrorIfNotFound)
{
	return UGameplayTagsManager::Get().RequestGameplayTag(TagName, ErrorIfNotFound);
}

// Matching goes upwards only: A.B matches A, because A is among the parents of A.B, but A does not
// match A.B.
bool FGameplayTag::MatchesTag(const FGameplayTag& TagToCheck) const
{
	const FGameplayTagContainer* Single = FindSingleTagContainer(*this);
	return Single ? Single->HasTag(TagToCheck) : MatchesTagExact(TagToCheck);
}

int32 FGameplayTag::MatchesTagDepth(const FGameplayTag& TagToCheck) const
{
	return UGameplayTagsManager::Get().GameplayTagsMatchDepth(*this, TagToCheck);
}

bool FGameplayTag::MatchesAny(const FGameplayTagContainer& ContainerToCheck) const
{
	const FGameplayTagContainer* Single = FindSingleTagContainer(*this);
	return Single ? Single->HasAny(ContainerToCheck) : MatchesAnyExact(ContainerToCheck);
}

bool FGameplayTag::MatchesAll(const FGameplayTagContainer& ContainerToCheck) const
{
	const FGameplayTagContainer* Single = FindSingleTagContainer(*this);
	return Single ? Single->HasAll(ContainerToCheck) : MatchesAllExact(ContainerToCheck);
}

bool FGameplayTag::MatchesAnyExact(const FGameplayTagContainer& ContainerToCheck) const
{
	return ContainerToCheck.HasTagExact(*this);
}

// An empty container gives true. Two different tags in it give false, as one tag cannot equal
// both.
bool FGameplayTag::MatchesAllExact(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck)
	{
		if (!MatchesTagExact(Tag))
		{
			return false;
		}
	}
	return true;
}

FGameplayTag FGameplayTag::RequestDirectParent() const
{
	return UGameplayTagsManager::Get().RequestGameplayTagDirectParent(*this);
}

FGameplayTagContainer FGameplayTag::GetGameplayTagParents() const
{
	return UGameplayTagsManager::Get().RequestGameplayTagParents(*this);
}

// Unlike the manager's method of this name, this builds a new container by value, so it also works
// for an unregistered name, which then simply has no parents in it.
FGameplayTagContainer FGameplayTag::GetSingleTagContainer() const
{
	return FGameplayTagContainer(*this);
}
