/*
 * Builds tag queries from tag sets and from nested expressions, and checks what they match. A
 * query matches hierarchically, using the parents of the container's tags. An expression that is
 * incomplete, too deep or too large turns into the empty query, which matches nothing. The
 * requirements test then combines required tags, ignored tags and a query, where an empty query
 * counts as no condition.
 */
#include "GameplayEffectTypes.h"
#include "GameplayTagsManager.h"
#include "GameplayTagsTestTags.h"

#include <gtest/gtest.h>

namespace
{
	using FExpr = FGameplayTagQueryExpression;

	// These three build the leaf expressions, each with one kind of test and its tags, for nesting
	// inside the expression kinds that take other expressions.
	FExpr AnyTags(std::initializer_list<const TCHAR*> Names) { return FExpr().AnyTagsMatch().AddTags(Tags(Names)); }
	FExpr AllTags(std::initializer_list<const TCHAR*> Names) { return FExpr().AllTagsMatch().AddTags(Tags(Names)); }
	FExpr NoTags(std::initializer_list<const TCHAR*> Names) { return FExpr().NoTagsMatch().AddTags(Tags(Names)); }
}

TEST(GameplayTagQuery, MatchesHierarchically)
{
	const FGameplayTagContainer LongFire = Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage.Fire")});
	const FGameplayTagContainer Empty;
	struct FCase
	{
		const char* Description;
		FGameplayTagQuery Query;
		bool bMatchesLongFire;
		bool bMatchesEmpty;
	};
	// Any of nothing fails, while all of nothing and no expression of nothing pass even for an
	// empty container; a default query differs from both and matches nothing. "None of Weapon"
	// fails for LongFire because Sword.Long implies Weapon. In the "any expr" row only the second
	// half holds, as Bow is absent and so is Ice. The nested row needs both parts: Sword.Long
	// satisfies the inner any, and Status is absent. An empty container fails it at the inner any.
	const FCase Cases[] = {
		{"empty query", FGameplayTagQuery(), false, false},
		{"any of Sword, Ice", FGameplayTagQuery::MakeQuery_MatchAnyTags(Tags({TEXT("Test.Weapon.Sword"), TEXT("Test.Damage.Ice")})), true, false},
		{"any of Bow, Ice", FGameplayTagQuery::MakeQuery_MatchAnyTags(Tags({TEXT("Test.Weapon.Bow"), TEXT("Test.Damage.Ice")})), false, false},
		{"any of nothing", FGameplayTagQuery::MakeQuery_MatchAnyTags(FGameplayTagContainer()), false, false},
		{"all of Sword, Damage", FGameplayTagQuery::MakeQuery_MatchAllTags(Tags({TEXT("Test.Weapon.Sword"), TEXT("Test.Damage")})), true, false},
		{"all of Sword, Ice", FGameplayTagQuery::MakeQuery_MatchAllTags(Tags({TEXT("Test.Weapon.Sword"), TEXT("Test.Damage.Ice")})), false, false},
		{"all of nothing", FGameplayTagQuery::MakeQuery_MatchAllTags(FGameplayTagContainer()), true, true},
		{"none of Bow, Ice", FGameplayTagQuery::MakeQuery_MatchNoTags(Tags({TEXT("Test.Weapon.Bow"), TEXT("Test.Damage.Ice")})), true, true},
		{"none of Weapon", FGameplayTagQuery::MakeQuery_MatchNoTags(Tags({TEXT("Test.Weapon")})), false, true},
		{"tag Weapon", FGameplayTagQuery::MakeQuery_MatchTag(Tag(TEXT("Test.Weapon"))), true, false},
		{"tag Swordfish", FGameplayTagQuery::MakeQuery_MatchTag(TAG_Test_Weapon_Swordfish), false, false},
		{"any expr: all Bow | none Ice", FGameplayTagQuery::BuildQuery(FExpr().AnyExprMatch().AddExpr(AllTags({TEXT("Test.Weapon.Bow")})).AddExpr(NoTags({TEXT("Test.Damage.Ice")}))), true, true},
		{"all expr: any Sword & none Fire", FGameplayTagQuery::BuildQuery(FExpr().AllExprMatch().AddExpr(AnyTags({TEXT("Test.Weapon.Sword")})).AddExpr(NoTags({TEXT("Test.Damage.Fire")}))), false, false},
		{"no expr: any Ice, all Bow", FGameplayTagQuery::BuildQuery(FExpr().NoExprMatch().AddExpr(AnyTags({TEXT("Test.Damage.Ice")})).AddExpr(AllTags({TEXT("Test.Weapon.Bow")}))), true, true},
		{"no expr of nothing", FGameplayTagQuery::BuildQuery(FExpr().NoExprMatch()), true, true},
		{"nested", FGameplayTagQuery::BuildQuery(FExpr().AllExprMatch()
			.AddExpr(FExpr().AnyExprMatch().AddExpr(AnyTags({TEXT("Test.Weapon.Bow")})).AddExpr(AnyTags({TEXT("Test.Weapon.Sword.Long")})))
			.AddExpr(FExpr().NoExprMatch().AddExpr(AnyTags({TEXT("Test.Status")})))), true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Description);
		EXPECT_EQ(Case.Query.Matches(LongFire), Case.bMatchesLongFire);
		// The container's form of the call must agree with the query's own.
		EXPECT_EQ(LongFire.MatchesQuery(Case.Query), Case.bMatchesLongFire);
		EXPECT_EQ(Case.Query.Matches(Empty), Case.bMatchesEmpty);
	}
}

TEST(GameplayTagQuery, ExpressionsThatCannotBeStoredGiveTheEmptyQuery)
{
	// An expression with no kind set cannot be stored, and one such child empties the whole query,
	// even beside a valid sibling.
	EXPECT_TRUE(FGameplayTagQuery::BuildQuery(FExpr()).IsEmpty());
	EXPECT_TRUE(FGameplayTagQuery::BuildQuery(FExpr().AllExprMatch().AddExpr(AnyTags({TEXT("Test.Weapon")})).AddExpr(FExpr())).IsEmpty());

	// Depth 1 is the bare tag expression and each turn of the loop wraps it once more, so a depth
	// of 3 means two AllExprMatch levels around the leaf.
	auto Nested = [](int32 Depth)
	{
		FExpr Expr = AnyTags({TEXT("Test.Weapon")});
		for (int32 Level = 1; Level < Depth; ++Level)
		{
			Expr = FExpr().AllExprMatch().AddExpr(Expr);
		}
		return FGameplayTagQuery::BuildQuery(Expr);
	};
	const FGameplayTagContainer Long = Tags({TEXT("Test.Weapon.Sword.Long")});
	// The maximum depth itself still works; one level more gives the empty query.
	EXPECT_TRUE(Nested(FGameplayTagQuery::MaxExpressionDepth).Matches(Long));
	EXPECT_TRUE(Nested(FGameplayTagQuery::MaxExpressionDepth + 1).IsEmpty());

	FGameplayTagContainer Many;
	for (int32 Index = 0; Index < 256; ++Index)
	{
		Many.AddTag(UGameplayTagsManager::Get().AddNativeGameplayTag(FName(*FString::Printf(TEXT("Test.Many.T%d"), Index))));
	}
	// AddTag silently drops invalid and repeated tags, so this makes sure the set really is one
	// over the limit before the limit is tested.
	ASSERT_EQ(Many.Num(), 256);
	EXPECT_TRUE(FGameplayTagQuery::MakeQuery_MatchAnyTags(Many).IsEmpty());
	// Removing T255 leaves T0 to T254, which is 255 tags and the most that one expression accepts.
	// Matching T254 shows that the last entry is still usable.
	Many.RemoveTag(Many.Last());
	EXPECT_TRUE(FGameplayTagQuery::MakeQuery_MatchAnyTags(Many).Matches(Tags({TEXT("Test.Many.T254")})));
}

TEST(GameplayTagQuery, ClearAndEquality)
{
	FGameplayTagQuery Query = FGameplayTagQuery::MakeQuery_MatchTag(TAG_Test_Weapon_Bow);
	EXPECT_FALSE(Query.IsEmpty());
	EXPECT_EQ(Query, FGameplayTagQuery::MakeQuery_MatchTag(TAG_Test_Weapon_Bow));
	EXPECT_NE(Query, FGameplayTagQuery::MakeQuery_MatchTag(TAG_Test_Damage_Fire));
	Query.Clear();
	EXPECT_TRUE(Query.IsEmpty());
	// Bow is the tag the query was built for, so a match here would mean that Clear left something
	// behind.
	EXPECT_FALSE(Query.Matches(Tags({TEXT("Test.Weapon.Bow")})));
}

TEST(GameplayTagRequirements, RequirementsMet)
{
	const FGameplayTagContainer LongFire = Tags({TEXT("Test.Weapon.Sword.Long"), TEXT("Test.Damage.Fire")});
	struct FCase
	{
		const char* Description;
		std::initializer_list<const TCHAR*> Require;
		std::initializer_list<const TCHAR*> Ignore;
		FGameplayTagQuery Query;
		bool bMet;
	};
	// Parents count in both lists: Sword.Long meets a required Sword, and Fire breaks an ignored
	// Damage. Rows with a default query can still pass, although such a query matches nothing when
	// it is evaluated alone.
	const FCase Cases[] = {
		{"nothing asked", {}, {}, FGameplayTagQuery(), true},
		{"required parent", {TEXT("Test.Weapon.Sword")}, {}, FGameplayTagQuery(), true},
		{"one required missing", {TEXT("Test.Weapon.Sword"), TEXT("Test.Damage.Ice")}, {}, FGameplayTagQuery(), false},
		{"ignored absent", {}, {TEXT("Test.Damage.Ice")}, FGameplayTagQuery(), true},
		{"ignored parent present", {}, {TEXT("Test.Damage")}, FGameplayTagQuery(), false},
		{"query fails", {}, {}, FGameplayTagQuery::MakeQuery_MatchAnyTags(Tags({TEXT("Test.Weapon.Bow")})), false},
		{"all three pass", {TEXT("Test.Weapon")}, {TEXT("Test.Status")}, FGameplayTagQuery::MakeQuery_MatchNoTags(Tags({TEXT("Test.Weapon.Bow")})), true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Description);
		FGameplayTagRequirements Requirements;
		Requirements.RequireTags = Tags(Case.Require);
		Requirements.IgnoreTags = Tags(Case.Ignore);
		Requirements.TagQuery = Case.Query;
		EXPECT_EQ(Requirements.RequirementsMet(LongFire), Case.bMet);
		// Requirements are empty only when both tag sets and the query are; any one of them being
		// filled is enough to make this false.
		EXPECT_EQ(Requirements.IsEmpty(), Case.Require.size() == 0 && Case.Ignore.size() == 0 && Case.Query.IsEmpty());
	}
}
