#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameplayTagContainer.h"
#include "GameplayTagsManager.generated.h"

/** One tag as the config lists it. */
USTRUCT(BlueprintInternalUseOnly)
struct GAMEPLAYTAGS_API FGameplayTagTableRow
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = GameplayTag)
	FName Tag;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = GameplayTag)
	FString DevComment;
};

/** A registered tag. Its container holds the tag itself and every parent, so matching never splits names. */
struct FGameplayTagNode
{
	FGameplayTagContainer CompleteTagWithParents;
	int32 ParentIndex = INDEX_NONE;
	/** Named by a registration rather than only implied as a parent. */
	bool bIsExplicitTag = false;
};

/** Owns the tag tree: native tags from static initialisation and the tags listed in config. */
UCLASS()
class GAMEPLAYTAGS_API UGameplayTagsManager : public UObject
{
	GENERATED_BODY()

public:
	~UGameplayTagsManager() override;

	/** The one manager; made on first use with every native tag and, once GConfig is up, the config tags. */
	static UGameplayTagsManager& Get();

	/** The registered tag of that name, or an invalid tag. */
	FGameplayTag RequestGameplayTag(FName TagName, bool ErrorIfNotFound = true) const;
	/** An invalid tag for a malformed name, or once DoneAddingNativeTags has run. */
	FGameplayTag AddNativeGameplayTag(FName TagName, const FString& TagDevComment = TEXT("(Native)"));
	void DoneAddingNativeTags();
	/** Adds the tags that the GameplayTags config lists; the engine calls this once GConfig is up. */
	void ConstructGameplayTagTree();

	/** The tag and all of its parents as explicit tags; empty for an unregistered tag. */
	FGameplayTagContainer RequestGameplayTagParents(const FGameplayTag& GameplayTag) const;
	/** Every tag below GameplayTag, in registration order. */
	FGameplayTagContainer RequestGameplayTagChildren(const FGameplayTag& GameplayTag) const;
	FGameplayTag RequestGameplayTagDirectParent(const FGameplayTag& GameplayTag) const;
	/** Parents come before their children; OnlyIncludeDictionaryTags leaves out tags that are only implied. */
	void RequestAllGameplayTags(FGameplayTagContainer& TagContainer, bool OnlyIncludeDictionaryTags) const;
	/** The precomputed container of a registered tag, or null. */
	const FGameplayTagContainer* GetSingleTagContainer(const FGameplayTag& GameplayTag) const;
	/** The number of levels the two tags share from the root; 0 when either is unregistered. */
	int32 GameplayTagsMatchDepth(const FGameplayTag& GameplayTagOne, const FGameplayTag& GameplayTagTwo) const;

	/**
	 * False for an empty name, a leading, trailing or doubled dot, or whitespace, commas or quotes.
	 * OutFixedString gets the name with those repaired.
	 */
	bool IsValidGameplayTagString(const FString& TagString, FText* OutError = nullptr, FString* OutFixedString = nullptr) const;

private:
	friend struct FNativeGameplayTag;

	/** Remembers a well-formed name for every manager and adds it to the current one. */
	static FGameplayTag RegisterNativeTag(FName TagName);

	/** Registers a well-formed name and all of its parents. */
	FGameplayTag AddTagToTree(FName TagName);
	int32 FindOrAddTagNode(FName TagName, int32 ParentIndex);

	TArray<FGameplayTagNode> TagNodes;
	TMap<FName, int32> TagNodeIndices;
	bool bDoneAddingNativeTags = false;
};
