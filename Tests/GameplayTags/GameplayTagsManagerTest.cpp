/*
 * Tests the tag manager's tree: registering names, finding parents and children, listing tags,
 * measuring how far two tags agree, and checking or repairing tag strings. Most tests go through
 * the shared manager from Get(), so tags they add remain there for later tests and use names of
 * their own. The test that closes a manager to native tags makes a separate one.
 */
#include "GameplayTagsManager.h"
#include "GameplayTagsTestTags.h"

#include <gtest/gtest.h>

TEST(GameplayTagsManager, RegisteringATagRegistersItsParents)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	const FGameplayTag Leaf = Manager.AddNativeGameplayTag(FName(TEXT("Tree.Trunk.Branch.Leaf")));
	ASSERT_TRUE(Leaf.IsValid());

	EXPECT_TRUE(Tag(TEXT("Tree")).IsValid());
	EXPECT_TRUE(Tag(TEXT("Tree.Trunk")).IsValid());
	EXPECT_EQ(Leaf.RequestDirectParent(), Tag(TEXT("Tree.Trunk.Branch")));
	EXPECT_FALSE(Tag(TEXT("Tree")).RequestDirectParent().IsValid());
	// The parents container includes the tag itself, while the children container below leaves out
	// the tag that was asked about. A leaf therefore has no children, yet its parents are never
	// empty.
	EXPECT_EQ(Leaf.GetGameplayTagParents(), Tags({TEXT("Tree.Trunk.Branch.Leaf"), TEXT("Tree.Trunk.Branch"), TEXT("Tree.Trunk"), TEXT("Tree")}));
	EXPECT_EQ(Manager.RequestGameplayTagChildren(Tag(TEXT("Tree.Trunk"))), Tags({TEXT("Tree.Trunk.Branch"), TEXT("Tree.Trunk.Branch.Leaf")}));
	EXPECT_TRUE(Manager.RequestGameplayTagChildren(Leaf).IsEmpty());
}

TEST(GameplayTagsManager, UnknownNamesGiveInvalidTags)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	// ErrorIfNotFound is false because the missing name is the point of the test; the answer is
	// the empty tag. The queries below must accept that tag and give back nothing.
	const FGameplayTag Unknown = Manager.RequestGameplayTag(FName(TEXT("Test.Weapon.Axe")), /*ErrorIfNotFound*/ false);
	EXPECT_EQ(Unknown, FGameplayTag::EmptyTag);
	// The trailing dot makes this another name: a request does not repair it into the registered
	// tag.
	EXPECT_FALSE(Tag(TEXT("Test.Weapon.Sword.Long.")).IsValid());
	EXPECT_FALSE(Tag(TEXT("")).IsValid());
	EXPECT_FALSE(Unknown.RequestDirectParent().IsValid());
	EXPECT_TRUE(Unknown.GetGameplayTagParents().IsEmpty());
	EXPECT_TRUE(Manager.RequestGameplayTagChildren(Unknown).IsEmpty());
	EXPECT_EQ(Manager.GetSingleTagContainer(Unknown), nullptr);
}

TEST(GameplayTagsManager, NamesCompareWithoutCase)
{
	EXPECT_EQ(Tag(TEXT("test.weapon.BOW")), FGameplayTag(TAG_Test_Weapon_Bow));
}

TEST(GameplayTagsManager, AllTagsListParentsFirstAndDictionaryTagsOnlyOnRequest)
{
	FGameplayTagContainer Dictionary;
	FGameplayTagContainer Everything;
	UGameplayTagsManager::Get().RequestAllGameplayTags(Dictionary, /*OnlyIncludeDictionaryTags*/ true);
	UGameplayTagsManager::Get().RequestAllGameplayTags(Everything, /*OnlyIncludeDictionaryTags*/ false);

	EXPECT_TRUE(Dictionary.HasTagExact(TAG_Test_Weapon_Sword_Long));
	// Test.Weapon.Sword was never defined itself and exists only as the parent of Long and Short,
	// so it is missing from the dictionary list but present in the full one.
	EXPECT_FALSE(Dictionary.HasTagExact(Tag(TEXT("Test.Weapon.Sword"))));
	EXPECT_TRUE(Everything.HasTagExact(Tag(TEXT("Test.Weapon.Sword"))));
	EXPECT_TRUE(Everything.HasAllExact(Dictionary));
	const TArray<FGameplayTag>& Ordered = Everything.GetGameplayTagArray();
	EXPECT_LT(Ordered.Find(Tag(TEXT("Test.Weapon"))), Ordered.Find(TAG_Test_Weapon_Sword_Long));
}

TEST(GameplayTagsManager, AddNativeGameplayTagRefusesMalformedNamesAndLateTags)
{
	// A manager of its own, because DoneAddingNativeTags refuses later native tags and other tests
	// still add some through the shared manager.
	UGameplayTagsManager* Manager = NewObject<UGameplayTagsManager>();
	EXPECT_FALSE(Manager->AddNativeGameplayTag(FName(TEXT("Late..Malformed"))).IsValid());
	EXPECT_FALSE(Manager->AddNativeGameplayTag(NAME_None).IsValid());
	EXPECT_TRUE(Manager->AddNativeGameplayTag(FName(TEXT("Late.Early"))).IsValid());

	Manager->DoneAddingNativeTags();

	EXPECT_FALSE(Manager->AddNativeGameplayTag(FName(TEXT("Late.TooLate"))).IsValid());
	// The refused tag must not have slipped into the tree either, while the one added in time is
	// still found after closing.
	EXPECT_FALSE(Manager->RequestGameplayTag(FName(TEXT("Late.TooLate"))).IsValid());
	EXPECT_TRUE(Manager->RequestGameplayTag(FName(TEXT("Late.Early"))).IsValid());
}

TEST(GameplayTagsManager, MatchDepthCountsSharedLevels)
{
	struct FCase
	{
		const TCHAR* TagOne;
		const TCHAR* TagTwo;
		int32 Depth;
	};
	// Depth counts the levels shared from the root. Sword.Long and Swordfish share Test and
	// Test.Weapon, which gives 2, although the third names begin with the same letters. The order
	// of the two tags makes no difference, and an invalid tag shares nothing, so it gives 0.
	const FCase Cases[] = {
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon.Sword.Long"), 4},
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon.Sword.Short"), 3},
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon.Swordfish"), 2},
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Weapon"), 2},
		{TEXT("Test.Weapon"), TEXT("Test.Weapon.Sword.Long"), 2},
		{TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage.Fire"), 1},
		{TEXT("Test.Weapon.Sword.Long"), TEXT(""), 0},
		{TEXT(""), TEXT(""), 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(Case.TagOne) + " / " + ToUtf8(Case.TagTwo));
		EXPECT_EQ(Tag(Case.TagOne).MatchesTagDepth(Tag(Case.TagTwo)), Case.Depth);
	}
}

// The repair trims blanks at the ends, drops dots at the ends, reduces a run of dots to one and
// turns each refused character inside into an underscore. "A...B.." becomes "A.B", and "..." has
// nothing left, so its repair is empty. A valid string comes back unchanged.
TEST(GameplayTagsManager, IsValidGameplayTagStringReportsAndRepairs)
{
	struct FCase
	{
		const TCHAR* Input;
		bool bValid;
		const TCHAR* Fixed;
	};
	const FCase Cases[] = {
		{TEXT("A.B"), true, TEXT("A.B")},
		{TEXT("A"), true, TEXT("A")},
		{TEXT("Under_Score.Digit9"), true, TEXT("Under_Score.Digit9")},
		{TEXT(""), false, TEXT("")},
		{TEXT(".A.B"), false, TEXT("A.B")},
		{TEXT("A.B."), false, TEXT("A.B")},
		{TEXT("A..B"), false, TEXT("A.B")},
		{TEXT("A...B.."), false, TEXT("A.B")},
		{TEXT("..."), false, TEXT("")},
		{TEXT(" A.B\t"), false, TEXT("A.B")},
		{TEXT("A B.C"), false, TEXT("A_B.C")},
		{TEXT("A,B"), false, TEXT("A_B")},
		{TEXT("A\"B'C"), false, TEXT("A_B_C")},
		{TEXT("A\nB"), false, TEXT("A_B")},
	};
	const UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(Case.Input));
		FText Error;
		FString Fixed;
		EXPECT_EQ(Manager.IsValidGameplayTagString(FString(Case.Input), &Error, &Fixed), Case.bValid);
		EXPECT_EQ(Fixed, FString(Case.Fixed));
		// The error text is filled exactly when the string is refused.
		EXPECT_EQ(Error.IsEmpty(), Case.bValid);
		if (Case.bValid)
		{
			// Both output arguments are optional.
			EXPECT_TRUE(Manager.IsValidGameplayTagString(FString(Case.Input)));
		}
	}
}
