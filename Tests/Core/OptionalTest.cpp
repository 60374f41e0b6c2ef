/*
 * Exercises TOptional with a plain int32 for presence and defaults, an FString for in-place
 * construction, an instance counter for ownership and a unique_ptr for move-only payloads. The
 * counter is one static shared by all FTracked instances, so the ownership test closes a scope
 * before expecting zero.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	// Counts live instances so a leak or a double destruction shows up.
	struct FTracked
	{
		static inline int32 Alive = 0;
		int32 Value;
		explicit FTracked(int32 InValue) : Value(InValue) { ++Alive; }
		// Declaring this copy constructor suppresses the implicit move constructor, so moving an
		// FTracked also lands here and keeps the count balanced.
		FTracked(const FTracked& Other) : Value(Other.Value) { ++Alive; }
		~FTracked() { --Alive; }
	};
}

TEST(Optional, SetResetAndDefaults)
{
	TOptional<int32> Value;
	EXPECT_FALSE(Value.IsSet());
	EXPECT_FALSE(static_cast<bool>(Value));
	EXPECT_EQ(Value.Get(7), 7);

	Value = 3;
	EXPECT_TRUE(Value.IsSet());
	EXPECT_EQ(Value.GetValue(), 3);
	EXPECT_EQ(*Value, 3);
	EXPECT_EQ(Value.Get(7), 3);
	Value.Reset();
	EXPECT_FALSE(Value.IsSet());

	TOptional<int32> FromNull(NullOpt);
	TOptional<int32> FromBraces = {};
	EXPECT_FALSE(FromNull.IsSet());
	EXPECT_FALSE(FromBraces.IsSet());

	TOptional<FString> Text;
	EXPECT_EQ(Text.Emplace(TEXT("abc")).Len(), 3);
	EXPECT_EQ(Text->Len(), 3);
}

TEST(Optional, EqualityComparesPresenceThenValue)
{
	struct FCase
	{
		TOptional<int32> A;
		TOptional<int32> B;
		bool bEqual;
	};
	// An optional holding 0 must differ from an unset one, which catches a comparison that looks
	// only at the stored value.
	const FCase Cases[] = {
		{{}, {}, true},
		{{}, 0, false},
		{0, {}, false},
		{1, 1, true},
		{1, 2, false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.A == Case.B, Case.bEqual);
		EXPECT_EQ(Case.A != Case.B, !Case.bEqual);
	}
}

TEST(Optional, OwnsItsValueExactlyOnce)
{
	{
		TOptional<FTracked> Value;
		Value.Emplace(1);
		EXPECT_EQ(FTracked::Alive, 1);
		Value.Emplace(2);
		EXPECT_EQ(FTracked::Alive, 1) << "emplace replaces the old value";
		TOptional<FTracked> Copy = Value;
		EXPECT_EQ(FTracked::Alive, 2);
		Value.Reset();
		EXPECT_EQ(FTracked::Alive, 1);
		EXPECT_EQ(Copy->Value, 2);
	}
	EXPECT_EQ(FTracked::Alive, 0);

	TOptional<std::unique_ptr<int32>> MoveOnly(std::make_unique<int32>(5));
	// This compiles only if the move path avoids copying the payload.
	TOptional<std::unique_ptr<int32>> Moved = MoveTemp(MoveOnly);
	EXPECT_EQ(**Moved, 5);
}
