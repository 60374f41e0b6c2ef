/*
 * Checks that the tag types work through the reflection system: lookup by path, text export and
 * import, saving to bytes, and calls by function name. UTaggedTestObject supplies the properties,
 * and the helpers below reach them by name. Implied parents are not part of the stored form, so
 * they have to be rebuilt after an import or a load; the container tests ask HasTag for a parent
 * to prove it. Damaged query data must be accepted on import and then match nothing.
 */
#include "GameplayEffectTypes.h"
#include "GameplayTagAssetInterface.h"
#include "GameplayTagsManager.h"
#include "GameplayTagsSettings.h"
#include "GameplayTagsTestTags.h"
#include "TaggedTestObject.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	const FProperty* PropertyOf(const TCHAR* Name)
	{
		// Gives null for an unknown name, and the two helpers below use the result unchecked, so
		// callers must name a property that UTaggedTestObject has.
		return FindFProperty<FProperty>(UTaggedTestObject::StaticClass(), FName(Name));
	}

	FString ExportProperty(const UTaggedTestObject& Object, const TCHAR* Name)
	{
		FString Text;
		// With no default value to compare against, the property is written whatever it holds.
		PropertyOf(Name)->ExportText_InContainer(0, Text, &Object, nullptr, nullptr, PPF_None);
		return Text;
	}

	/** Text import as content and config do it; false when the importer refused the text. */
	bool ImportProperty(UTaggedTestObject& Object, const TCHAR* Name, const TCHAR* Text)
	{
		// The importer returns the position after the text it consumed, or null on failure.
		return PropertyOf(Name)->ImportText_InContainer(Text, &Object, &Object, PPF_None) != nullptr;
	}
}

TEST(GameplayTagReflection, TypesAreFoundUnderTheModulePackage)
{
	// Reflected names drop the C++ prefix F or U, and content refers to the types by these paths,
	// so renaming a type or its module would break such references.
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/GameplayTags.GameplayTag")), FGameplayTag::StaticStruct());
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/GameplayTags.GameplayTagContainer")), FGameplayTagContainer::StaticStruct());
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/GameplayTags.GameplayTagQuery")), FGameplayTagQuery::StaticStruct());
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/GameplayTags.GameplayTagRequirements")), FGameplayTagRequirements::StaticStruct());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/GameplayTags.GameplayTagsManager")), UGameplayTagsManager::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/GameplayTags.GameplayTagsSettings")), UGameplayTagsSettings::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/GameplayTags.GameplayTagAssetInterface")), UGameplayTagAssetInterface::StaticClass());

	EXPECT_NE(FindFProperty<FNameProperty>(FGameplayTag::StaticStruct(), FName(TEXT("TagName"))), nullptr);
	EXPECT_NE(FindFProperty<FArrayProperty>(FGameplayTagContainer::StaticStruct(), FName(TEXT("GameplayTags"))), nullptr);
	const FProperty* ParentTags = FindFProperty<FArrayProperty>(FGameplayTagContainer::StaticStruct(), FName(TEXT("ParentTags")));
	ASSERT_NE(ParentTags, nullptr);
	// A transient property is left out of saved data, which is why the parents must be derived
	// again from GameplayTags.
	EXPECT_TRUE(ParentTags->HasAnyPropertyFlags(CPF_Transient));
}

TEST(GameplayTagReflection, TagTextRoundTrips)
{
	UTaggedTestObject* Object = NewObject<UTaggedTestObject>();
	Object->PrimaryTag = TAG_Test_Weapon_Bow;
	EXPECT_EQ(ExportProperty(*Object, TEXT("PrimaryTag")), FString(TEXT("(TagName=\"Test.Weapon.Bow\")")));

	ASSERT_TRUE(ImportProperty(*Object, TEXT("PrimaryTag"), TEXT("(TagName=\"Test.Damage.Fire\")")));
	EXPECT_EQ(Object->PrimaryTag, FGameplayTag(TAG_Test_Damage_Fire));
	EXPECT_TRUE(Object->PrimaryTag.MatchesTag(Tag(TEXT("Test.Damage"))));
}

TEST(GameplayTagReflection, ContainerTextRoundTripsWithItsParents)
{
	UTaggedTestObject* Object = NewObject<UTaggedTestObject>();
	Object->OwnedTags = Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage.Fire")});
	const FString Exported = ExportProperty(*Object, TEXT("OwnedTags"));
	EXPECT_EQ(Exported, FString(TEXT("(GameplayTags=((TagName=\"Test.Weapon.Sword.Long\"),(TagName=\"Test.Damage.Fire\")))")));
	// Exporting the property and calling ToString must give the same text, so that either can be
	// imported.
	EXPECT_EQ(Exported, Object->OwnedTags.ToString());

	ASSERT_TRUE(ImportProperty(*Object, TEXT("OwnedTags"), TEXT("(GameplayTags=((TagName=\"Test.Weapon.Bow\"),(TagName=\"Test.Status.Stunned\")))")));
	// An import replaces the earlier tags and does not add to them.
	EXPECT_EQ(Object->OwnedTags, Tags({TEXT("Test.Weapon.Bow"), TEXT("Test.Status.Stunned")}));
	EXPECT_TRUE(Object->OwnedTags.HasTag(Tag(TEXT("Test.Weapon"))));
	EXPECT_FALSE(Object->OwnedTags.HasTag(Tag(TEXT("Test.Damage")))) << "parents of the tags before the import are gone";
}

TEST(GameplayTagReflection, ImportedContainersDropInvalidAndDuplicateTags)
{
	UTaggedTestObject* Object = NewObject<UTaggedTestObject>();
	// None is the name of an invalid tag, and names compare without regard to case, so
	// test.weapon.bow repeats the first entry. Four entries therefore leave two, in their original
	// order.
	ImportProperty(*Object, TEXT("OwnedTags"),
		TEXT("(GameplayTags=((TagName=\"Test.Weapon.Bow\"),(TagName=\"None\"),(TagName=\"test.weapon.bow\"),(TagName=\"Test.Damage.Fire\")))"));
	EXPECT_EQ(Object->OwnedTags.GetGameplayTagArray(), (TArray<FGameplayTag>{TAG_Test_Weapon_Bow, TAG_Test_Damage_Fire}));

	// A map is written as a list of key and value pairs, here one pair with the key Hit.
	ImportProperty(*Object, TEXT("TagsByName"), TEXT("((\"Hit\", (GameplayTags=((TagName=\"Test.Damage.Ice\")))))"));
	const FGameplayTagContainer* Hit = Object->TagsByName.Find(FName(TEXT("Hit")));
	ASSERT_NE(Hit, nullptr);
	EXPECT_TRUE(Hit->HasTag(Tag(TEXT("Test.Damage")))) << "containers inside maps get their parents too";
}

TEST(GameplayTagReflection, UnregisteredImportedTagMatchesOnlyItself)
{
	UTaggedTestObject* Object = NewObject<UTaggedTestObject>();
	// The import accepts a name that was never registered and keeps it as it is. With no
	// registered parents the tag does not match Test.Weapon, although its name starts that way,
	// and its depth is 0 even against itself.
	ASSERT_TRUE(ImportProperty(*Object, TEXT("PrimaryTag"), TEXT("(TagName=\"Test.Weapon.Unregistered\")")));
	const FGameplayTag Unregistered = Object->PrimaryTag;
	EXPECT_TRUE(Unregistered.MatchesTag(Unregistered));
	EXPECT_FALSE(Unregistered.MatchesTag(Tag(TEXT("Test.Weapon"))));
	EXPECT_FALSE(Unregistered.RequestDirectParent().IsValid());
	EXPECT_EQ(Unregistered.MatchesTagDepth(Unregistered), 0);
	EXPECT_TRUE(Unregistered.GetSingleTagContainer().HasTagExact(Unregistered));
}

TEST(GameplayTagReflection, SavedContainersComeBackWithTheirParents)
{
	UTaggedTestObject* Saved = NewObject<UTaggedTestObject>();
	Saved->OwnedTags = Tags({TEXT("Test.Weapon.Sword.Short")});
	Saved->PrimaryTag = TAG_Test_Damage_Ice;
	TArray<uint8> Bytes;
	// Only properties marked for save games are written, so OwnedTags and PrimaryTag need that
	// mark, and the load below has to pass the same flag.
	ASSERT_TRUE(UE::Serialization::SaveObjectToBytes(Saved, Bytes, /*bSaveGameOnly*/ true));

	UTaggedTestObject* Loaded = NewObject<UTaggedTestObject>();
	ASSERT_TRUE(UE::Serialization::LoadObjectFromBytes(Loaded, Bytes, /*bSaveGameOnly*/ true));
	EXPECT_EQ(Loaded->OwnedTags, Saved->OwnedTags);
	// Only Sword.Short was saved, so this match depends on parents rebuilt during the load.
	EXPECT_TRUE(Loaded->OwnedTags.HasTag(Tag(TEXT("Test.Weapon.Sword"))));
	EXPECT_EQ(Loaded->PrimaryTag, FGameplayTag(TAG_Test_Damage_Ice));
}

TEST(GameplayTagReflection, MalformedQueryStreamsMatchNothing)
{
	// The dictionary built below holds one tag, so 0 is the only valid tag index. In
	// 4,2,1,1,0,3,1,0 the outer expression has two entries, 1,1,0 and 3,1,0, and both are read to
	// the end. Among the failing rows, 1,2,0 promises two entries but holds one, 1,1,5 points
	// outside the dictionary, 1,1,0,7 has a value left over, and a lone 1 ends before its count.
	struct FCase
	{
		const TCHAR* Stream;
		bool bMatches;
	};
	// AnyTagsMatch is 1; each expression is its kind, its entry count, then its entries.
	const FCase Cases[] = {
		{TEXT("(1,1,0)"), true},
		{TEXT("(4,2,1,1,0,3,1,0)"), true},
		{TEXT("(1,2,0)"), false},
		{TEXT("(1,1,5)"), false},
		{TEXT("(9,0)"), false},
		{TEXT("(0,0)"), false},
		{TEXT("(1,1,0,7)"), false},
		{TEXT("(4,1)"), false},
		{TEXT("(1)"), false},
	};
	UTaggedTestObject* Object = NewObject<UTaggedTestObject>();
	const FGameplayTagContainer Long = Tags({TEXT("Test.Weapon.Sword.Long")});
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(Case.Stream));
		const FString Text = FString(TEXT("(TagQuery=(TagDictionary=((TagName=\"Test.Weapon\")),QueryTokenStream=")) + Case.Stream + TEXT("))");
		ASSERT_TRUE(ImportProperty(*Object, TEXT("Requirements"), *Text));
		// Even a malformed query is not empty, so a false result below comes from reading the
		// stream and not from the rule for empty queries.
		EXPECT_FALSE(Object->Requirements.TagQuery.IsEmpty());
		EXPECT_EQ(Object->Requirements.TagQuery.Matches(Long), Case.bMatches);
	}
}

TEST(GameplayTagAssetInterface, AnswersFromOwnedTagsNativelyAndThroughReflection)
{
	UTaggedTestObject* Object = NewObject<UTaggedTestObject>();
	Object->OwnedTags = Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage.Fire")});
	// The calls go through the interface, as from a caller that does not know the concrete class.
	const IGameplayTagAssetInterface& Interface = *Object;
	EXPECT_TRUE(Interface.HasMatchingGameplayTag(Tag(TEXT("Test.Weapon"))));
	EXPECT_FALSE(Interface.HasMatchingGameplayTag(TAG_Test_Weapon_Bow));
	EXPECT_TRUE(Interface.HasAllMatchingGameplayTags(Tags({TEXT("Test.Weapon.Sword"), TEXT("Test.Damage")})));
	EXPECT_FALSE(Interface.HasAllMatchingGameplayTags(Tags({TEXT("Test.Weapon.Sword"), TEXT("Test.Damage.Ice")})));
	EXPECT_TRUE(Interface.HasAnyMatchingGameplayTags(Tags({TEXT("Test.Weapon.Bow"), TEXT("Test.Damage")})));
	// Asking for any of nothing is false, in line with HasAny on a container.
	EXPECT_FALSE(Interface.HasAnyMatchingGameplayTags(FGameplayTagContainer()));

	EXPECT_TRUE(Object->GetClass()->ImplementsInterface(UGameplayTagAssetInterface::StaticClass()));
	UFunction* Function = Object->FindFunction(FName(TEXT("HasMatchingGameplayTag")));
	ASSERT_NE(Function, nullptr);
	// ProcessEvent reads the argument from this block and writes the result back into it, so the
	// fields must follow the function's parameters in order and type. ReturnValue starts as false
	// so that a call which does nothing fails the test.
	struct
	{
		FGameplayTag TagToCheck;
		bool ReturnValue = false;
	} Parms{Tag(TEXT("Test.Damage")), false};
	Object->ProcessEvent(Function, &Parms);
	EXPECT_TRUE(Parms.ReturnValue);
}
