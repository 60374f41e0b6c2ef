/*
 * Keeps explicit tags together with the parents they imply, so that hierarchical questions are
 * array lookups instead of walks up the tag tree. GameplayTags is the source; ParentTags is
 * derived from it through the manager, and two 64-bit masks are derived from the arrays to rule
 * out absent tags early. A change to the arrays must end with the masks rebuilt, as AddTagFast and
 * FillParentTags do, or HasTag would miss tags that are there.
 */
#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"
#include "UObject/UnrealType.h"

const FGameplayTagContainer FGameplayTagContainer::EmptyContainer;

FGameplayTagContainer::FGameplayTagContainer(const FGameplayTag& Tag)
{
	AddTag(Tag);
}

FGameplayTagContainer FGameplayTagContainer::CreateFromArray(const TArray<FGameplayTag>& SourceTags)
{
	FGameplayTagContainer Container;
	for (const FGameplayTag& Tag : SourceTags)
	{
		Container.AddTag(Tag);
	}
	return Container;
}

namespace
{
	uint64 TagMaskBit(const FGameplayTag& Tag)
	{
		// The low six bits of the hash pick one of 64 bits. Different tags can share a bit, so a
		// set bit means "perhaps" and only a clear one is an answer.
		return uint64(1) << (GetTypeHash(Tag) & 63);
	}
}

// A container holding A.B has both A.B and A, the second through ParentTags. Each mask test spares
// the array search when the bit is clear; the search still decides when it is set.
bool FGameplayTagContainer::HasTag(const FGameplayTag& TagToCheck) const
{
	const uint64 Bit = TagMaskBit(TagToCheck);
	return TagToCheck.IsValid()
		&& (((ExplicitTagMask & Bit) != 0 && GameplayTags.Contains(TagToCheck)) || ((ParentTagMask & Bit) != 0 && ParentTags.Contains(TagToCheck)));
}

bool FGameplayTagContainer::HasTagExact(const FGameplayTag& TagToCheck) const
{
	return TagToCheck.IsValid() && GameplayTags.Contains(TagToCheck);
}

bool FGameplayTagContainer::HasAny(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
	{
		if (HasTag(Tag))
		{
			return true;
		}
	}
	return false;
}

bool FGameplayTagContainer::HasAnyExact(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
	{
		if (HasTagExact(Tag))
		{
			return true;
		}
	}
	return false;
}

// An empty ContainerToCheck gives true here and false in HasAny. Only its explicit tags are asked
// for, since having a tag implies having its parents.
bool FGameplayTagContainer::HasAll(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
	{
		if (!HasTag(Tag))
		{
			return false;
		}
	}
	return true;
}

bool FGameplayTagContainer::HasAllExact(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
	{
		if (!HasTagExact(Tag))
		{
			return false;
		}
	}
	return true;
}

bool FGameplayTagContainer::MatchesQuery(const FGameplayTagQuery& Query) const
{
	return Query.Matches(*this);
}

// Keeps the tags of this container that equal a tag in OtherContainer or lie below one: {A.B, C}
// filtered by {A} gives {A.B}. Filtering {A} by {A.B} gives nothing.
FGameplayTagContainer FGameplayTagContainer::Filter(const FGameplayTagContainer& OtherContainer) const
{
	FGameplayTagContainer Result;
	for (const FGameplayTag& Tag : GameplayTags)
	{
		if (Tag.MatchesAny(OtherContainer))
		{
			Result.AddTagFast(Tag);
		}
	}
	return Result;
}

FGameplayTagContainer FGameplayTagContainer::FilterExact(const FGameplayTagContainer& OtherContainer) const
{
	FGameplayTagContainer Result;
	for (const FGameplayTag& Tag : GameplayTags)
	{
		if (OtherContainer.HasTagExact(Tag))
		{
			Result.AddTagFast(Tag);
		}
	}
	return Result;
}

FGameplayTag FGameplayTagContainer::GetByIndex(int32 Index) const
{
	return GameplayTags.IsValidIndex(Index) ? GameplayTags[Index] : FGameplayTag();
}

void FGameplayTagContainer::AddTag(const FGameplayTag& TagToAdd)
{
	if (TagToAdd.IsValid() && !GameplayTags.Contains(TagToAdd))
	{
		AddTagFast(TagToAdd);
	}
}

// Skips the duplicate check of AddTag, so the caller must know the tag is not there yet. The
// parents go in before the masks are rebuilt, because the parent mask is computed from them.
void FGameplayTagContainer::AddTagFast(const FGameplayTag& TagToAdd)
{
	if (TagToAdd.IsValid())
	{
		GameplayTags.Add(TagToAdd);
		AddParentsOf(TagToAdd);
		RebuildTagMasks();
	}
}

void FGameplayTagContainer::AddLeafTag(const FGameplayTag& TagToAdd)
{
	// HasTag also sees implied parents, so adding A to {A.B} changes nothing, while adding A.B to
	// {A} replaces A.
	if (!TagToAdd.IsValid() || HasTag(TagToAdd))
	{
		return;
	}
	if (const FGameplayTagContainer* Single = UGameplayTagsManager::Get().GetSingleTagContainer(TagToAdd))
	{
		for (const FGameplayTag& Parent : Single->ParentTags)
		{
			GameplayTags.Remove(Parent);
		}
	}
	// The removed parents are parents of TagToAdd too, so the implied parents stay complete.
	AddTagFast(TagToAdd);
}

void FGameplayTagContainer::AppendTags(const FGameplayTagContainer& Other)
{
	for (const FGameplayTag& Tag : Other.GameplayTags)
	{
		AddTag(Tag);
	}
}

bool FGameplayTagContainer::RemoveTag(const FGameplayTag& TagToRemove)
{
	if (GameplayTags.Remove(TagToRemove) == 0)
	{
		return false;
	}
	// Parents cannot be taken out one by one, since another explicit tag may still imply them:
	// removing A.B from {A.B, A.C} must keep A. They are derived again from what is left.
	FillParentTags();
	return true;
}

void FGameplayTagContainer::RemoveTags(const FGameplayTagContainer& TagsToRemove)
{
	int32 NumRemoved = 0;
	for (const FGameplayTag& Tag : TagsToRemove.GameplayTags)
	{
		NumRemoved += GameplayTags.Remove(Tag);
	}
	// The derived data is rebuilt once after the whole batch, and not at all if nothing was
	// removed.
	if (NumRemoved > 0)
	{
		FillParentTags();
	}
}

void FGameplayTagContainer::Reset(int32 Slack)
{
	GameplayTags.Reset(Slack);
	ParentTags.Reset(Slack);
	ExplicitTagMask = 0;
	ParentTagMask = 0;
}

FString FGameplayTagContainer::ToString() const
{
	// The explicit tags only: the parents are derived from them.
	static const FProperty* const TagsProperty = FindFProperty<FProperty>(StaticStruct(), FName(TEXT("GameplayTags")));
	FString Text(TEXT("(GameplayTags="));
	TagsProperty->ExportText_InContainer(0, Text, this, nullptr, nullptr, PPF_Delimited);
	Text += TEXT(")");
	return Text;
}

FString FGameplayTagContainer::ToStringSimple(bool bQuoted) const
{
	FString Result;
	for (const FGameplayTag& Tag : GameplayTags)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(", ");
		}
		Result += bQuoted ? TEXT("\"") + Tag.ToString() + TEXT("\"") : Tag.ToString();
	}
	return Result;
}

bool FGameplayTagContainer::operator==(const FGameplayTagContainer& Other) const
{
	// Order does not matter. Both directions are needed because AddTagFast can leave duplicates:
	// {A, A} and {A, B} have equal counts, and the second has all of the first, but not the other
	// way round.
	return Num() == Other.Num() && HasAllExact(Other) && Other.HasAllExact(*this);
}

void FGameplayTagContainer::RepairAfterReflectedWrite()
{
	// The tags are moved out first because Reset empties GameplayTags. Adding them back through
	// AddTag drops invalid and repeated tags and derives the parents and masks anew.
	TArray<FGameplayTag> Written = MoveTemp(GameplayTags);
	Reset();
	for (const FGameplayTag& Tag : Written)
	{
		AddTag(Tag);
	}
}

void FGameplayTagContainer::AddParentsOf(const FGameplayTag& Tag)
{
	if (const FGameplayTagContainer* Single = UGameplayTagsManager::Get().GetSingleTagContainer(Tag))
	{
		for (const FGameplayTag& Parent : Single->ParentTags)
		{
			ParentTags.AddUnique(Parent);
		}
	}
}

void FGameplayTagContainer::FillParentTags()
{
	ParentTags.Reset();
	for (const FGameplayTag& Tag : GameplayTags)
	{
		AddParentsOf(Tag);
	}
	RebuildTagMasks();
}

void FGameplayTagContainer::RebuildTagMasks()
{
	auto MaskOf = [](const TArray<FGameplayTag>& Tags)
	{
		uint64 Mask = 0;
		for (const FGameplayTag& Tag : Tags)
		{
			Mask |= TagMaskBit(Tag);
		}
		return Mask;
	};
	ExplicitTagMask = MaskOf(GameplayTags);
	ParentTagMask = MaskOf(ParentTags);
}
