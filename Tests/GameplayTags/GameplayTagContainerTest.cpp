/*
 * Checks that a container's explicit tags and its HasTag answers stay in step while tags are
 * added, removed, filtered and reset. Array turns a container back into an ordered list, which is
 * needed wherever order matters because container equality ignores it. ExpectConsistent works out
 * from the explicit tags alone what HasTag must say for each known tag. The last test runs a
 * repeatable pseudo-random series of edits and makes that check after each step.
 */
#include "GameplayTagsManager.h"
#include "GameplayTagsTestTags.h"

#include <gtest/gtest.h>

namespace
{
	TArray<FGameplayTag> Array(const FGameplayTagContainer& Container)
	{
		TArray<FGameplayTag> Result;
		for (const FGameplayTag& Each : Container)
		{
			Result.Add(Each);
		}
		return Result;
	}

	/** Explicit tags are valid and unique, and HasTag answers exactly what the explicit tags imply. */
	void ExpectConsistent(const FGameplayTagContainer& Container)
	{
		const TArray<FGameplayTag>& Explicit = Container.GetGameplayTagArray();
		for (int32 Index = 0; Index < Explicit.Num(); ++Index)
		{
			EXPECT_TRUE(Explicit[Index].IsValid());
			// Find returns the first equal element, so a repeated tag yields an index lower than
			// its own and fails here.
			EXPECT_EQ(Explicit.Find(Explicit[Index]), Index) << "duplicate " << ToUtf8(*Explicit[Index].ToString());
		}
		FGameplayTagContainer Universe;
		// Passing false keeps tags that exist only as parents of others, so HasTag is probed on
		// those too.
		UGameplayTagsManager::Get().RequestAllGameplayTags(Universe, /*OnlyIncludeDictionaryTags*/ false);
		for (const FGameplayTag& Probe : Universe)
		{
			bool bImplied = false;
			for (const FGameplayTag& Each : Explicit)
			{
				// A tag matches itself and its ancestors, so OR-ing over the explicit tags gives
				// the expected answer without using the container's stored parents.
				bImplied |= Each.MatchesTag(Probe);
			}
			EXPECT_EQ(Container.HasTag(Probe), bImplied) << ToUtf8(*Probe.ToString());
		}
	}
}

TEST(GameplayTagContainer, AddTagKeepsOrderAndIgnoresInvalidAndDuplicates)
{
	FGameplayTagContainer Container;
	Container.AddTag(TAG_Test_Weapon_Bow);
	Container.AddTag(TAG_Test_Weapon_Sword_Long);
	// The repeated Bow and the invalid tag change nothing, so Fire lands at index 2 and index 3 is
	// the first one out of range.
	Container.AddTag(TAG_Test_Weapon_Bow);
	Container.AddTag(FGameplayTag());
	Container.AddTag(TAG_Test_Damage_Fire);

	EXPECT_EQ(Array(Container), (TArray<FGameplayTag>{TAG_Test_Weapon_Bow, TAG_Test_Weapon_Sword_Long, TAG_Test_Damage_Fire}));
	EXPECT_EQ(Container.Num(), 3);
	EXPECT_EQ(Container.First(), FGameplayTag(TAG_Test_Weapon_Bow));
	EXPECT_EQ(Container.Last(), FGameplayTag(TAG_Test_Damage_Fire));
	EXPECT_EQ(Container.GetByIndex(1), FGameplayTag(TAG_Test_Weapon_Sword_Long));
	EXPECT_FALSE(Container.GetByIndex(3).IsValid());
	EXPECT_FALSE(Container.GetByIndex(-1).IsValid());
	EXPECT_FALSE(Container.IsValidIndex(3));
	// The same rules apply here: of four inputs, one is invalid and one a repeat, which leaves
	// two.
	EXPECT_EQ(FGameplayTagContainer::CreateFromArray({TAG_Test_Weapon_Bow, FGameplayTag(), TAG_Test_Weapon_Sword_Long, TAG_Test_Weapon_Bow}),
		Tags({TEXT("Test.Weapon.Bow"), TEXT("Test.Weapon.Sword.Long")}));
	ExpectConsistent(Container);
}

TEST(GameplayTagContainer, EmptyContainer)
{
	const FGameplayTagContainer Empty;
	EXPECT_TRUE(Empty.IsEmpty());
	EXPECT_FALSE(Empty.IsValid());
	EXPECT_FALSE(Empty.First().IsValid());
	EXPECT_FALSE(Empty.Last().IsValid());
	EXPECT_EQ(Empty.ToStringSimple(), FString());
	EXPECT_EQ(Empty, FGameplayTagContainer::EmptyContainer);
	EXPECT_FALSE(FGameplayTagContainer(FGameplayTag()).IsValid());
}

TEST(GameplayTagContainer, RemoveTagUpdatesImpliedParents)
{
	// Long and Short both imply Sword, so that parent must outlive the first removal and go only
	// with the second. Dropping all parents of a removed tag at once would break this.
	FGameplayTagContainer Container = Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon.Sword.Short"), TEXT("Test.Damage.Fire")});

	EXPECT_TRUE(Container.RemoveTag(TAG_Test_Weapon_Sword_Long));
	EXPECT_TRUE(Container.HasTag(Tag(TEXT("Test.Weapon.Sword")))) << "still implied by Short";
	EXPECT_FALSE(Container.RemoveTag(TAG_Test_Weapon_Sword_Long));
	EXPECT_FALSE(Container.RemoveTag(Tag(TEXT("Test.Damage")))) << "implied parents are not explicit";

	EXPECT_TRUE(Container.RemoveTag(TAG_Test_Weapon_Sword_Short));
	EXPECT_FALSE(Container.HasTag(Tag(TEXT("Test.Weapon"))));
	// Test.Damage.Fire still implies Test, although nothing is left under Test.Weapon.
	EXPECT_TRUE(Container.HasTag(Tag(TEXT("Test"))));
	ExpectConsistent(Container);

	Container.Reset();
	EXPECT_TRUE(Container.IsEmpty());
	EXPECT_FALSE(Container.HasTag(Tag(TEXT("Test"))));
}

TEST(GameplayTagContainer, RemoveTagsAndAppendTags)
{
	FGameplayTagContainer Container = Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon.Bow"), TEXT("Test.Damage.Fire")});
	// Stunned is not in the container; asking to remove it has no effect on the rest.
	Container.RemoveTags(Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage.Fire"), TEXT("Test.Status.Stunned")}));
	EXPECT_EQ(Array(Container), TArray<FGameplayTag>{TAG_Test_Weapon_Bow});
	EXPECT_FALSE(Container.HasTag(Tag(TEXT("Test.Damage"))));
	EXPECT_FALSE(Container.HasTag(Tag(TEXT("Test.Weapon.Sword"))));

	// Bow is already present and keeps its place, so only Ice is appended.
	Container.AppendTags(Tags({TEXT("Test.Damage.Ice"), TEXT("Test.Weapon.Bow")}));
	EXPECT_EQ(Array(Container), (TArray<FGameplayTag>{TAG_Test_Weapon_Bow, TAG_Test_Damage_Ice}));
	EXPECT_TRUE(Container.HasTag(Tag(TEXT("Test.Damage"))));
}

TEST(GameplayTagContainer, AddLeafTagReplacesParentsButNotChildren)
{
	struct FCase
	{
		std::initializer_list<const TCHAR*> Before;
		const TCHAR* Leaf;
		std::initializer_list<const TCHAR*> After;
	};
	// Adding Sword.Long to Weapon, Damage.Fire, Sword removes both ancestors and appends the leaf,
	// giving Damage.Fire, Sword.Long. Adding Sword while Sword.Long is present changes nothing,
	// because a more specific tag already covers it. Swordfish is no child of Sword, so those two
	// stay side by side.
	const FCase Cases[] = {
		{{TEXT("Test.Weapon.Sword")}, TEXT("Test.Weapon.Sword.Long"), {TEXT("Test.Weapon.Sword.Long")}},
		{{TEXT("Test.Weapon"), TEXT("Test.Damage.Fire"), TEXT("Test.Weapon.Sword")}, TEXT("Test.Weapon.Sword.Long"),
			{TEXT("Test.Damage.Fire"), TEXT("Test.Weapon.Sword.Long")}},
		{{TEXT("Test.Weapon.Sword.Long")}, TEXT("Test.Weapon.Sword"), {TEXT("Test.Weapon.Sword.Long")}},
		{{TEXT("Test.Weapon.Swordfish")}, TEXT("Test.Weapon.Sword"), {TEXT("Test.Weapon.Swordfish"), TEXT("Test.Weapon.Sword")}},
		{{TEXT("Test.Damage.Fire")}, TEXT(""), {TEXT("Test.Damage.Fire")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(Case.Leaf));
		FGameplayTagContainer Container = Tags(Case.Before);
		Container.AddLeafTag(Tag(Case.Leaf));
		EXPECT_EQ(Array(Container), Array(Tags(Case.After)));
		ExpectConsistent(Container);
	}
}

TEST(GameplayTagContainer, FilterKeepsMatchingExplicitTags)
{
	const FGameplayTagContainer Container = Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon.Bow"), TEXT("Test.Damage.Fire")});
	// Sword.Long is kept through its parent Sword and Fire through Damage, while Bow matches
	// neither. The result follows the container's order, not the filter's.
	EXPECT_EQ(Array(Container.Filter(Tags({TEXT("Test.Damage"), TEXT("Test.Weapon.Sword")}))),
		(TArray<FGameplayTag>{TAG_Test_Weapon_Sword_Long, TAG_Test_Damage_Fire}));
	// Exact filtering ignores parents, so Sword no longer keeps Sword.Long.
	EXPECT_EQ(Array(Container.FilterExact(Tags({TEXT("Test.Damage.Fire"), TEXT("Test.Weapon.Sword")}))), TArray<FGameplayTag>{TAG_Test_Damage_Fire});
	EXPECT_TRUE(Container.Filter(FGameplayTagContainer()).IsEmpty());
	EXPECT_TRUE(Container.Filter(Tags({TEXT("Test.Damage")})).HasTag(Tag(TEXT("Test"))));
}

TEST(GameplayTagContainer, EqualityIgnoresOrderButNotContents)
{
	const FGameplayTagContainer LongFire = Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage.Fire")});
	EXPECT_EQ(LongFire, Tags({TEXT("Test.Damage.Fire"), TEXT("Test.Weapon.Sword.Long")}));
	// The unequal cases cover a different count, a different tag at the same count, and a parent
	// in place of its child.
	EXPECT_NE(LongFire, Tags({TEXT("Test.Weapon.Sword.Long")}));
	EXPECT_NE(LongFire, Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage.Ice")}));
	EXPECT_NE(LongFire, Tags({TEXT("Test.Weapon.Sword"), TEXT("Test.Damage.Fire")})) << "a parent is not its child";
}

TEST(GameplayTagContainer, TextForms)
{
	const FGameplayTagContainer Container = Tags({TEXT("Test.Weapon.Bow"), TEXT("Test.Damage.Fire")});
	EXPECT_EQ(Container.ToStringSimple(), FString(TEXT("Test.Weapon.Bow, Test.Damage.Fire")));
	EXPECT_EQ(Container.ToStringSimple(/*bQuoted*/ true), FString(TEXT("\"Test.Weapon.Bow\", \"Test.Damage.Fire\"")));
	// This is the struct's property text; it lists explicit tags only and leaves out the implied
	// parents.
	EXPECT_EQ(Container.ToString(), FString(TEXT("(GameplayTags=((TagName=\"Test.Weapon.Bow\"),(TagName=\"Test.Damage.Fire\")))")));
}

TEST(GameplayTagContainer, StaysConsistentThroughAnEditSequence)
{
	// Leaves are mixed with their own ancestors so that edits often meet a duplicate, a parent or
	// a child already in the container.
	const FGameplayTag Pool[] = {TAG_Test_Weapon_Sword_Long, TAG_Test_Weapon_Sword_Short, TAG_Test_Weapon_Swordfish, TAG_Test_Weapon_Bow,
		TAG_Test_Damage_Fire, TAG_Test_Damage_Ice, TAG_Test_Status_Stunned, Tag(TEXT("Test.Weapon.Sword")), Tag(TEXT("Test.Weapon")), Tag(TEXT("Test"))};
	constexpr int32 PoolSize = UE_ARRAY_COUNT(Pool);
	FGameplayTagContainer Container;
	// The fixed seed repeats the same sequence on each run, so a failure can be reproduced from
	// the step number in the trace.
	uint32 Seed = 12345;
	auto NextRandom = [&Seed]()
	{
		Seed = Seed * 1664525u + 1013904223u;
		// The unsigned multiply and add may wrap, which is well defined. Shifting by 16 leaves 0
		// to 65535, so the result is never negative and the remainders below are valid indexes.
		return int32(Seed >> 16);
	};
	for (int32 Step = 0; Step < 400; ++Step)
	{
		const FGameplayTag Subject = Pool[NextRandom() % PoolSize];
		const FGameplayTagContainer Pair = Tags({*Subject.ToString(), *Pool[NextRandom() % PoolSize].ToString()});
		switch (NextRandom() % 7)
		{
		case 0: Container.AddTag(Subject); break;
		// AddTagFast leaves the uniqueness check to its caller, so an invalid tag is passed
		// instead when Subject is already explicit.
		case 1: Container.AddTagFast(Container.HasTagExact(Subject) ? FGameplayTag() : Subject); break;
		case 2: Container.AddLeafTag(Subject); break;
		case 3: Container.RemoveTag(Subject); break;
		case 4: Container.RemoveTags(Pair); break;
		case 5: Container.AppendTags(Pair); break;
		default: Container = Container.Filter(Pair); break;
		}
		SCOPED_TRACE(Step);
		ExpectConsistent(Container);
		// Later steps would build on the broken state, so the run stops at the first failing one.
		if (HasFailure())
		{
			return;
		}
	}
}
