/*
 * Compares tags and containers in all four pairings, with tables that hold the expected answers
 * for hierarchical and exact matching. Hierarchical matching counts the parents of the left-hand
 * side only, so a child matches its parent but a parent does not match its child. Exact matching
 * ignores parents altogether. Each row is traced by its tag names, so a failure shows which one
 * broke.
 */
#include "GameplayTagsTestTags.h"

#include <gtest/gtest.h>

TEST(GameplayTagMatching, TagAgainstTag)
{
	struct FCase
	{
		const TCHAR* TagName;
		const TCHAR* OtherName;
		bool bMatches;
		bool bMatchesExact;
	};
	// Sword.Long matches Sword, Weapon and Test, but Sword does not match Sword.Long. Names are
	// compared by whole segments, so Swordfish does not match Sword although the text begins the
	// same way.
	const FCase Cases[] = {
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon.Sword.Long"), true, true},
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon.Sword"), true, false},
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon"), true, false},
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test"), true, false},
		{TEXT("Test.Weapon.Sword"), TEXT("Test.Weapon.Sword.Long"), false, false},
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon.Sword.Short"), false, false},
		{TEXT("Test.Weapon.Swordfish"), TEXT("Test.Weapon.Sword"), false, false},
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage"), false, false},
		{TEXT("Test.Weapon.Sword.Long"), TEXT(""), false, false},
		{TEXT(""), TEXT("Test.Weapon"), false, false},
		{TEXT(""), TEXT(""), false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(Case.TagName) + " vs " + ToUtf8(Case.OtherName));
		const FGameplayTag Subject = Tag(Case.TagName);
		const FGameplayTag Other = Tag(Case.OtherName);
		EXPECT_EQ(Subject.MatchesTag(Other), Case.bMatches);
		EXPECT_EQ(Subject.MatchesTagExact(Other), Case.bMatchesExact);
		// A tag's single-tag container includes its parents, so it must give the same answers as
		// the tag itself.
		EXPECT_EQ(Subject.GetSingleTagContainer().HasTag(Other), Case.bMatches);
		EXPECT_EQ(Subject.GetSingleTagContainer().HasTagExact(Other), Case.bMatchesExact);
	}
}

TEST(GameplayTagMatching, ContainerAgainstTag)
{
	const FGameplayTagContainer Container = Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage.Fire")});
	struct FCase
	{
		const TCHAR* TagName;
		bool bHasTag;
		bool bHasTagExact;
	};
	// Sword, Weapon, Damage and Test are only implied by the two explicit tags, so HasTag finds
	// them and HasTagExact does not. Siblings such as Sword.Short and Damage.Ice share a parent
	// with an explicit tag, which is not enough for either.
	const FCase Cases[] = {
		{TEXT("Test.Weapon.Sword.Long"), true, true},
		{TEXT("Test.Damage.Fire"), true, true},
		{TEXT("Test.Weapon.Sword"), true, false},
		{TEXT("Test.Weapon"), true, false},
		{TEXT("Test.Damage"), true, false},
		{TEXT("Test"), true, false},
		{TEXT("Test.Weapon.Sword.Short"), false, false},
		{TEXT("Test.Weapon.Swordfish"), false, false},
		{TEXT("Test.Damage.Ice"), false, false},
		{TEXT("Test.Status"), false, false},
		{TEXT(""), false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(Case.TagName));
		EXPECT_EQ(Container.HasTag(Tag(Case.TagName)), Case.bHasTag);
		EXPECT_EQ(Container.HasTagExact(Tag(Case.TagName)), Case.bHasTagExact);
	}
}

TEST(GameplayTagMatching, TagAgainstContainer)
{
	struct FCase
	{
		std::initializer_list<const TCHAR*> Names;
		bool bAny;
		bool bAll;
		bool bAnyExact;
		bool bAllExact;
	};
	// An empty container gives false for the any forms and true for the all forms, as there is
	// nothing to fail on. With Sword.Long and Test, any-exact holds through Sword.Long, but
	// all-exact fails because Test is only a parent.
	const FCase Cases[] = {
		{{}, false, true, false, true},
		{{TEXT("Test.Weapon.Sword")}, true, true, false, false},
		{{TEXT("Test.Weapon.Sword"), TEXT("Test.Weapon.Bow")}, true, false, false, false},
		{{TEXT("Test.Weapon.Sword.Long")}, true, true, true, true},
		{{TEXT("Test.Weapon.Sword.Long"), TEXT("Test")}, true, true, true, false},
		{{TEXT("Test.Weapon.Bow"), TEXT("Test.Damage")}, false, false, false, false},
	};
	const FGameplayTag Long = TAG_Test_Weapon_Sword_Long;
	for (const FCase& Case : Cases)
	{
		const FGameplayTagContainer Container = Tags(Case.Names);
		SCOPED_TRACE(ToUtf8(*Container.ToStringSimple()));
		EXPECT_EQ(Long.MatchesAny(Container), Case.bAny);
		EXPECT_EQ(Long.MatchesAll(Container), Case.bAll);
		EXPECT_EQ(Long.MatchesAnyExact(Container), Case.bAnyExact);
		EXPECT_EQ(Long.MatchesAllExact(Container), Case.bAllExact);
	}
}

TEST(GameplayTagMatching, ContainerAgainstContainer)
{
	const FGameplayTagContainer Container = Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage.Fire")});
	struct FCase
	{
		std::initializer_list<const TCHAR*> Names;
		bool bAny;
		bool bAll;
		bool bAnyExact;
		bool bAllExact;
	};
	// Parents of the argument do not count: Fire and Ice share Damage, yet asking for Ice fails.
	// In the Sword and Ice row, Sword is found through Sword.Long, so any holds and all does not.
	// The order of the names makes no difference, as the reversed row shows.
	const FCase Cases[] = {
		{{}, false, true, false, true},
		{{TEXT("Test.Weapon.Sword"), TEXT("Test.Damage.Fire")}, true, true, true, false},
		{{TEXT("Test.Weapon.Sword"), TEXT("Test.Damage.Ice")}, true, false, false, false},
		{{TEXT("Test.Damage.Fire"), TEXT("Test.Weapon.Sword.Long")}, true, true, true, true},
		{{TEXT("Test.Status"), TEXT("Test.Weapon.Swordfish")}, false, false, false, false},
	};
	for (const FCase& Case : Cases)
	{
		const FGameplayTagContainer Other = Tags(Case.Names);
		SCOPED_TRACE(ToUtf8(*Other.ToStringSimple()));
		EXPECT_EQ(Container.HasAny(Other), Case.bAny);
		EXPECT_EQ(Container.HasAll(Other), Case.bAll);
		EXPECT_EQ(Container.HasAnyExact(Other), Case.bAnyExact);
		EXPECT_EQ(Container.HasAllExact(Other), Case.bAllExact);
	}
	// An empty container has none of the tags asked for, and has all of them only when nothing is
	// asked.
	EXPECT_FALSE(FGameplayTagContainer::EmptyContainer.HasAny(Container));
	EXPECT_FALSE(FGameplayTagContainer::EmptyContainer.HasAll(Container));
	EXPECT_TRUE(FGameplayTagContainer::EmptyContainer.HasAll(FGameplayTagContainer()));
}
