/*
 * Tests tags defined at namespace scope with the native tag macros. Their definitions run during
 * static initialization, and the tests then check that the manager knows them, keeps their order
 * within this file, refuses a malformed name, and gets them back after the object system has been
 * shut down.
 */
#include "GameplayTagsManager.h"
#include "GameplayTagsTestTags.h"
#include "NativeGameplayTags.h"

#include <gtest/gtest.h>

// Zeta is defined before Alpha so that definition order differs from alphabetical order; swapping
// the two would leave the order test unable to tell them apart.
UE_DEFINE_GAMEPLAY_TAG(TAG_Native_Order_Zeta, "Native.Order.Zeta");
UE_DEFINE_GAMEPLAY_TAG_STATIC(TAG_Native_Order_Alpha, "Native.Order.Alpha");
UE_DEFINE_GAMEPLAY_TAG_STATIC(TAG_Native_Malformed, "Native..Malformed");

// Nothing has asked for the manager before this test: the definitions above ran before main.
TEST(NativeGameplayTags, AreRegisteredBeforeMain)
{
	const FGameplayTag Zeta = TAG_Native_Order_Zeta;
	EXPECT_TRUE(Zeta.IsValid());
	EXPECT_EQ(Zeta, Tag(TEXT("Native.Order.Zeta")));
	EXPECT_EQ(TAG_Native_Order_Alpha.GetTag(), Tag(TEXT("Native.Order.Alpha")));
	EXPECT_EQ(FGameplayTag(TAG_Test_Weapon_Bow), Tag(TEXT("Test.Weapon.Bow")));
	EXPECT_TRUE(Tag(TEXT("Native.Order")).IsValid()) << "parents are registered with their children";
}

TEST(NativeGameplayTags, MalformedNameGivesInvalidTag)
{
	EXPECT_FALSE(TAG_Native_Malformed.GetTag().IsValid());
	EXPECT_FALSE(Tag(TEXT("Native..Malformed")).IsValid());
	EXPECT_FALSE(Tag(TEXT("Native.Malformed")).IsValid());
}

TEST(NativeGameplayTags, RegisterInDefinitionOrder)
{
	FGameplayTagContainer AllTags;
	UGameplayTagsManager::Get().RequestAllGameplayTags(AllTags, /*OnlyIncludeDictionaryTags*/ true);
	const TArray<FGameplayTag>& Ordered = AllTags.GetGameplayTagArray();
	const int32 ZetaIndex = Ordered.Find(TAG_Native_Order_Zeta);
	const int32 AlphaIndex = Ordered.Find(TAG_Native_Order_Alpha);
	// INDEX_NONE is -1 and would pass the less-than check below, so a missing Zeta has to stop the
	// test here.
	ASSERT_NE(ZetaIndex, INDEX_NONE);
	ASSERT_NE(AlphaIndex, INDEX_NONE);
	EXPECT_LT(ZetaIndex, AlphaIndex);
}

TEST(NativeGameplayTags, OutliveTheObjectSystem)
{
	const FGameplayTag Added = UGameplayTagsManager::Get().AddNativeGameplayTag(FName(TEXT("Native.AddedAtRunTime")));
	ASSERT_TRUE(Added.IsValid());

	// The requests below meet a new manager, which must know the tag added at run time as well as
	// the defined ones.
	UE::CoreUObject::ShutdownObjectSystem();

	EXPECT_EQ(Tag(TEXT("Native.Order.Zeta")), FGameplayTag(TAG_Native_Order_Zeta));
	EXPECT_TRUE(Tags({TEXT("Test.Weapon.Sword.Long")}).HasTag(Tag(TEXT("Test.Weapon"))));
	EXPECT_EQ(Tag(TEXT("Native.AddedAtRunTime")), Added);
}
