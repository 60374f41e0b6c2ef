#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "GameplayTagContainer.generated.h"

class FFieldVariant;
class FProperty;
class UGameplayTagsManager;
struct FGameplayTagContainer;
struct FGameplayTagQuery;

/** A hierarchical name such as "Damage.Type.Fall"; only names registered with the manager make valid tags. */
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTag
{
	GENERATED_BODY()

public:
	FGameplayTag() = default;

	/** The registered tag of that name, or an invalid tag when nobody registered it. */
	static FGameplayTag RequestGameplayTag(const FName& TagName, bool ErrorIfNotFound = true);

	bool IsValid() const { return TagName != NAME_None; }
	const FName& GetTagName() const { return TagName; }
	FString ToString() const { return TagName.ToString(); }

	/** "A.B.C" matches "A.B.C", "A.B" and "A"; an invalid tag matches nothing. */
	bool MatchesTag(const FGameplayTag& TagToCheck) const;
	bool MatchesTagExact(const FGameplayTag& TagToCheck) const { return TagToCheck.IsValid() && TagName == TagToCheck.TagName; }
	/** How many levels from the root the two tags share: "A.B.C" and "A.B.D" share 2. */
	int32 MatchesTagDepth(const FGameplayTag& TagToCheck) const;

	bool MatchesAny(const FGameplayTagContainer& ContainerToCheck) const;
	bool MatchesAll(const FGameplayTagContainer& ContainerToCheck) const;
	bool MatchesAnyExact(const FGameplayTagContainer& ContainerToCheck) const;
	bool MatchesAllExact(const FGameplayTagContainer& ContainerToCheck) const;

	FGameplayTag RequestDirectParent() const;
	/** This tag and all of its parents, each as an explicit tag. */
	FGameplayTagContainer GetGameplayTagParents() const;
	/** This tag alone, its parents implied. */
	FGameplayTagContainer GetSingleTagContainer() const;

	bool operator==(const FGameplayTag& Other) const { return TagName == Other.TagName; }
	bool operator!=(const FGameplayTag& Other) const { return TagName != Other.TagName; }
	friend uint32 GetTypeHash(const FGameplayTag& Tag) { return GetTypeHash(Tag.TagName); }

	static const FGameplayTag EmptyTag;

private:
	explicit FGameplayTag(const FName& InTagName) : TagName(InTagName) {}

	friend class UGameplayTagsManager;

	UPROPERTY(VisibleAnywhere, Category = GameplayTags, SaveGame)
	FName TagName;
};

/**
 * A set of explicit tags in the order they were added, plus the parents they imply.
 * The implied parents are kept current on every change so that hierarchical matching is a lookup.
 */
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTagContainer
{
	GENERATED_BODY()

public:
	FGameplayTagContainer() = default;
	explicit FGameplayTagContainer(const FGameplayTag& Tag);

	static FGameplayTagContainer CreateFromArray(const TArray<FGameplayTag>& SourceTags);

	/** True when TagToCheck is one of the explicit tags or a parent of one. */
	bool HasTag(const FGameplayTag& TagToCheck) const;
	bool HasTagExact(const FGameplayTag& TagToCheck) const;
	/** False for an empty ContainerToCheck. */
	bool HasAny(const FGameplayTagContainer& ContainerToCheck) const;
	bool HasAnyExact(const FGameplayTagContainer& ContainerToCheck) const;
	/** True for an empty ContainerToCheck. */
	bool HasAll(const FGameplayTagContainer& ContainerToCheck) const;
	bool HasAllExact(const FGameplayTagContainer& ContainerToCheck) const;
	bool MatchesQuery(const FGameplayTagQuery& Query) const;

	/** The explicit tags that match any tag of OtherContainer, hierarchically or exactly. */
	FGameplayTagContainer Filter(const FGameplayTagContainer& OtherContainer) const;
	FGameplayTagContainer FilterExact(const FGameplayTagContainer& OtherContainer) const;

	int32 Num() const { return GameplayTags.Num(); }
	bool IsEmpty() const { return GameplayTags.Num() == 0; }
	bool IsValid() const { return GameplayTags.Num() > 0; }
	bool IsValidIndex(int32 Index) const { return GameplayTags.IsValidIndex(Index); }
	/** The tag at Index, or an invalid tag out of range. */
	FGameplayTag GetByIndex(int32 Index) const;
	FGameplayTag First() const { return GetByIndex(0); }
	FGameplayTag Last() const { return GetByIndex(GameplayTags.Num() - 1); }
	const TArray<FGameplayTag>& GetGameplayTagArray() const { return GameplayTags; }

	/** Ignores invalid tags and tags already present. */
	void AddTag(const FGameplayTag& TagToAdd);
	/** For callers that know TagToAdd is absent: skips the duplicate check. */
	void AddTagFast(const FGameplayTag& TagToAdd);
	/** Adds TagToAdd in place of its parents; does nothing when the tag or a child of it is present. */
	void AddLeafTag(const FGameplayTag& TagToAdd);
	void AppendTags(const FGameplayTagContainer& Other);
	bool RemoveTag(const FGameplayTag& TagToRemove);
	void RemoveTags(const FGameplayTagContainer& TagsToRemove);
	void Reset(int32 Slack = 0);

	/** The text form, (GameplayTags=((TagName="A.B"),(TagName="C"))). */
	FString ToString() const;
	/** The tag names joined by ", ", each in quotes when bQuoted. */
	FString ToStringSimple(bool bQuoted = false) const;

	/** Same explicit tags, in any order. */
	bool operator==(const FGameplayTagContainer& Other) const;
	bool operator!=(const FGameplayTagContainer& Other) const { return !(*this == Other); }

	auto begin() const { return GameplayTags.begin(); }
	auto end() const { return GameplayTags.end(); }

	static const FGameplayTagContainer EmptyContainer;

private:
	void AddParentsOf(const FGameplayTag& Tag);
	void FillParentTags();
	void RebuildTagMasks();
	/** Drops invalid and repeated explicit tags and derives the parents again, after reflection wrote GameplayTags. */
	void RepairAfterReflectedWrite();

	friend class UGameplayTagsManager;
	friend class FGameplayTagContainerProperty;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = GameplayTags, SaveGame)
	TArray<FGameplayTag> GameplayTags;

	/** Every parent of the explicit tags, derived from them and never edited. */
	UPROPERTY(Transient)
	TArray<FGameplayTag> ParentTags;

	/** One bit per hashed tag of each array, so a lookup skips the arrays that cannot hold the tag. */
	uint64 ExplicitTagMask = 0;
	uint64 ParentTagMask = 0;
};

namespace UE::CodeGen
{
	template<class T>
	struct TPropertyFactory;

	/** Container properties rebuild the implied parents after every text import and load. */
	template<>
	struct GAMEPLAYTAGS_API TPropertyFactory<FGameplayTagContainer>
	{
		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags);
	};
}

enum class EGameplayTagQueryExprType : uint8
{
	Undefined = 0,
	AnyTagsMatch,
	AllTagsMatch,
	NoTagsMatch,
	AnyExprMatch,
	AllExprMatch,
	NoExprMatch,
};

/** Builder for one node of a query: a kind, then its tags or its sub-expressions. */
struct GAMEPLAYTAGS_API FGameplayTagQueryExpression
{
	FGameplayTagQueryExpression& AnyTagsMatch() { ExprType = EGameplayTagQueryExprType::AnyTagsMatch; return *this; }
	FGameplayTagQueryExpression& AllTagsMatch() { ExprType = EGameplayTagQueryExprType::AllTagsMatch; return *this; }
	FGameplayTagQueryExpression& NoTagsMatch() { ExprType = EGameplayTagQueryExprType::NoTagsMatch; return *this; }
	FGameplayTagQueryExpression& AnyExprMatch() { ExprType = EGameplayTagQueryExprType::AnyExprMatch; return *this; }
	FGameplayTagQueryExpression& AllExprMatch() { ExprType = EGameplayTagQueryExprType::AllExprMatch; return *this; }
	FGameplayTagQueryExpression& NoExprMatch() { ExprType = EGameplayTagQueryExprType::NoExprMatch; return *this; }

	FGameplayTagQueryExpression& AddTag(const FGameplayTag& Tag);
	FGameplayTagQueryExpression& AddTags(const FGameplayTagContainer& Tags);
	FGameplayTagQueryExpression& AddExpr(const FGameplayTagQueryExpression& Expr);

	/** Tags of an expression kind, or sub-expressions of a tag kind, are not part of the query. */
	bool UsesTagSet() const;
	bool UsesExprSet() const;

	EGameplayTagQueryExprType ExprType = EGameplayTagQueryExprType::Undefined;
	TArray<FGameplayTagQueryExpression> ExprSet;
	TArray<FGameplayTag> TagSet;
};

/**
 * A boolean expression over tags, stored flat as a token stream that indexes a tag dictionary.
 * Tags match hierarchically. An empty query matches nothing, and so does a stream that does not parse.
 */
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTagQuery
{
	GENERATED_BODY()

public:
	/**
	 * An expression that is undefined, nests deeper than MaxExpressionDepth or needs more than 255
	 * entries in the dictionary or in one set gives the empty query.
	 */
	static FGameplayTagQuery BuildQuery(const FGameplayTagQueryExpression& RootQueryExpr);
	static FGameplayTagQuery MakeQuery_MatchAnyTags(const FGameplayTagContainer& InTags);
	static FGameplayTagQuery MakeQuery_MatchAllTags(const FGameplayTagContainer& InTags);
	static FGameplayTagQuery MakeQuery_MatchNoTags(const FGameplayTagContainer& InTags);
	static FGameplayTagQuery MakeQuery_MatchTag(const FGameplayTag& InTag);

	bool Matches(const FGameplayTagContainer& Tags) const;
	bool IsEmpty() const { return QueryTokenStream.Num() == 0; }
	void Clear();

	bool operator==(const FGameplayTagQuery& Other) const;
	bool operator!=(const FGameplayTagQuery& Other) const { return !(*this == Other); }

	static constexpr int32 MaxExpressionDepth = 32;

private:
	friend class FGameplayTagQueryWriter;

	UPROPERTY()
	TArray<FGameplayTag> TagDictionary;

	/** Per expression: its kind, its entry count, then a dictionary index per tag or a nested expression. */
	UPROPERTY()
	TArray<uint8> QueryTokenStream;
};
