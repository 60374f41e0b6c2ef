/*
 * Owns the tree of registered tags and answers lookups by name, parent, child and depth. TagNodes
 * holds one node per level of each name, TagNodeIndices finds a node by its full name, and each
 * node carries a container with its tag and all its parents. Get creates the single manager on
 * first use and fills it from the native tag names, then from configuration if there is any.
 * Native names live outside the manager, so they can be given before it exists and outlast it.
 */
#include "GameplayTagsManager.h"
#include "GameplayTagStringRules.h"
#include "Misc/ConfigCacheIni.h"

namespace
{
	// Constant-initialised, so native tags may read it during static initialisation.
	UGameplayTagsManager* GSingletonManager = nullptr;

	/** Every native tag defined so far, in definition order; each new manager starts from them. */
	TArray<FName>& NativeTagNames()
	{
		// A function-local static is built on first use, so native tags in other source files can
		// register during static initialisation in any order.
		static TArray<FName> TagNames;
		return TagNames;
	}

	bool IsWellFormedTagName(FName TagName)
	{
		return !TagName.IsNone() && UE::GameplayTags::CheckTagString(TagName.ToString(), nullptr, nullptr);
	}
}

UGameplayTagsManager::~UGameplayTagsManager()
{
	// Shutting the object system down destroys the manager; the next Get makes a new one.
	if (GSingletonManager == this)
	{
		GSingletonManager = nullptr;
	}
}

UGameplayTagsManager& UGameplayTagsManager::Get()
{
	if (!GSingletonManager)
	{
		GSingletonManager = NewObject<UGameplayTagsManager>();
		for (const FName& TagName : NativeTagNames())
		{
			GSingletonManager->AddTagToTree(TagName);
		}
		// Before the configuration exists the new manager knows the native tags only. This step
		// runs just on the call that creates the manager.
		if (GConfig)
		{
			GSingletonManager->ConstructGameplayTagTree();
		}
	}
	return *GSingletonManager;
}

// Works with or without a manager: the name is recorded for managers still to be made, and added
// to the tree at once if one exists. Otherwise the returned tag is a bare name until Get registers
// it. The name rules are checked here because no tree may be there to refuse it.
FGameplayTag UGameplayTagsManager::RegisterNativeTag(FName TagName)
{
	if (!IsWellFormedTagName(TagName))
	{
		return FGameplayTag();
	}
	NativeTagNames().Add(TagName);
	return GSingletonManager ? GSingletonManager->AddTagToTree(TagName) : FGameplayTag(TagName);
}

FGameplayTag UGameplayTagsManager::RequestGameplayTag(FName TagName, bool /*ErrorIfNotFound: there is no log to report to*/) const
{
	const int32* Index = TagNodeIndices.Find(TagName);
	return Index ? TagNodes[*Index].CompleteTagWithParents.First() : FGameplayTag();
}

// Gives an invalid tag once DoneAddingNativeTags has been called, or for a malformed name. Only
// accepted names are recorded for later managers.
FGameplayTag UGameplayTagsManager::AddNativeGameplayTag(FName TagName, const FString& /*TagDevComment: editor-only data*/)
{
	if (bDoneAddingNativeTags)
	{
		return FGameplayTag();
	}
	const FGameplayTag Tag = AddTagToTree(TagName);
	if (Tag.IsValid())
	{
		NativeTagNames().Add(TagName);
	}
	return Tag;
}

void UGameplayTagsManager::DoneAddingNativeTags()
{
	bDoneAddingNativeTags = true;
}

FGameplayTagContainer UGameplayTagsManager::RequestGameplayTagParents(const FGameplayTag& GameplayTag) const
{
	FGameplayTagContainer Result;
	if (const FGameplayTagContainer* Single = GetSingleTagContainer(GameplayTag))
	{
		// The result includes the tag itself, followed by its parents as explicit tags. They are
		// all distinct, so AddTagFast needs no duplicate check. An unregistered tag gives an empty
		// container.
		Result.AddTagFast(GameplayTag);
		for (const FGameplayTag& Parent : Single->ParentTags)
		{
			Result.AddTagFast(Parent);
		}
	}
	return Result;
}

FGameplayTagContainer UGameplayTagsManager::RequestGameplayTagChildren(const FGameplayTag& GameplayTag) const
{
	FGameplayTagContainer Result;
	if (!GameplayTag.IsValid())
	{
		return Result;
	}
	// ParentTags lists every ancestor, so this finds descendants at any depth, not just direct
	// children, at the cost of a scan over all nodes.
	for (const FGameplayTagNode& Node : TagNodes)
	{
		if (Node.CompleteTagWithParents.ParentTags.Contains(GameplayTag))
		{
			Result.AddTagFast(Node.CompleteTagWithParents.First());
		}
	}
	return Result;
}

FGameplayTag UGameplayTagsManager::RequestGameplayTagDirectParent(const FGameplayTag& GameplayTag) const
{
	const int32* Index = TagNodeIndices.Find(GameplayTag.GetTagName());
	if (!Index || TagNodes[*Index].ParentIndex == INDEX_NONE)
	{
		return FGameplayTag();
	}
	return TagNodes[TagNodes[*Index].ParentIndex].CompleteTagWithParents.First();
}

void UGameplayTagsManager::RequestAllGameplayTags(FGameplayTagContainer& TagContainer, bool OnlyIncludeDictionaryTags) const
{
	for (const FGameplayTagNode& Node : TagNodes)
	{
		// Levels created only as parents of a registered name are left out when
		// OnlyIncludeDictionaryTags is set. Tags already in TagContainer stay.
		if (Node.bIsExplicitTag || !OnlyIncludeDictionaryTags)
		{
			TagContainer.AddTag(Node.CompleteTagWithParents.First());
		}
	}
}

const FGameplayTagContainer* UGameplayTagsManager::GetSingleTagContainer(const FGameplayTag& GameplayTag) const
{
	const int32* Index = TagNodeIndices.Find(GameplayTag.GetTagName());
	// This points into the node itself, not at a copy; null means the name is not registered.
	return Index ? &TagNodes[*Index].CompleteTagWithParents : nullptr;
}

int32 UGameplayTagsManager::GameplayTagsMatchDepth(const FGameplayTag& GameplayTagOne, const FGameplayTag& GameplayTagTwo) const
{
	const FGameplayTagContainer* One = GetSingleTagContainer(GameplayTagOne);
	const FGameplayTagContainer* Two = GetSingleTagContainer(GameplayTagTwo);
	if (!One || !Two)
	{
		return 0;
	}
	// In a tree the shared tags are exactly the common levels from the root.
	int32 Depth = Two->HasTag(GameplayTagOne) ? 1 : 0;
	for (const FGameplayTag& Parent : One->ParentTags)
	{
		Depth += Two->HasTag(Parent) ? 1 : 0;
	}
	return Depth;
}

bool UGameplayTagsManager::IsValidGameplayTagString(const FString& TagString, FText* OutError, FString* OutFixedString) const
{
	return UE::GameplayTags::CheckTagString(TagString, OutError, OutFixedString);
}

// Safe to repeat for a known name: existing nodes are reused and the same tag comes back.
FGameplayTag UGameplayTagsManager::AddTagToTree(FName TagName)
{
	if (!IsWellFormedTagName(TagName))
	{
		return FGameplayTag();
	}
	const FString TagString = TagName.ToString();
	// One node per level, root first, so every parent exists before its children.
	int32 NodeIndex = INDEX_NONE;
	// For "A.B.C" this stops at End 1, 3 and 5, adding A, A.B and A.B.C, each with the previous
	// node as its parent. Starting at 1 is fine because a well-formed name is not empty and does
	// not begin with a dot.
	for (int32 End = 1; End <= TagString.Len(); ++End)
	{
		if (End == TagString.Len() || TagString[End] == TEXT('.'))
		{
			const FName LevelName = End == TagString.Len() ? TagName : FName(*TagString.Left(End));
			NodeIndex = FindOrAddTagNode(LevelName, NodeIndex);
		}
	}
	FGameplayTagNode& Node = TagNodes[NodeIndex];
	// Marks the full name as registered in its own right, even if its node was first made as a
	// parent level of another tag.
	Node.bIsExplicitTag = true;
	return Node.CompleteTagWithParents.First();
}

int32 UGameplayTagsManager::FindOrAddTagNode(FName TagName, int32 ParentIndex)
{
	if (const int32* Existing = TagNodeIndices.Find(TagName))
	{
		return *Existing;
	}
	FGameplayTagNode Node;
	Node.ParentIndex = ParentIndex;
	// The arrays are filled directly because AddTag would ask the manager for the parents of a tag
	// whose node is not in the tree yet.
	Node.CompleteTagWithParents.GameplayTags.Add(FGameplayTag(TagName));
	if (ParentIndex != INDEX_NONE)
	{
		const FGameplayTagContainer& Parent = TagNodes[ParentIndex].CompleteTagWithParents;
		// The direct parent comes first and its own parents follow, so ParentTags runs from the
		// nearest level to the root.
		Node.CompleteTagWithParents.ParentTags.Add(Parent.First());
		Node.CompleteTagWithParents.ParentTags.Append(Parent.ParentTags);
	}
	// Direct writes bypass the masks; left at their old values they would make HasTag deny the
	// tags just stored.
	Node.CompleteTagWithParents.RebuildTagMasks();
	const int32 NewIndex = TagNodes.Add(MoveTemp(Node));
	TagNodeIndices.Add(TagName, NewIndex);
	return NewIndex;
}
