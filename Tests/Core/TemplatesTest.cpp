/*
 * Checks the core template helpers by value: flag operators on a scoped enum, the function
 * wrappers, pair and tuple access, hashing, ordering, scoped restore and swapping. The tests build
 * their own locals and share no state, so they can run in any order. Twice is the one shared
 * helper and shows that both a stored wrapper and a bare lambda can be passed as a borrowed
 * callable.
 */
#include "Containers/UnrealString.h"
#include "CoreTestPrinters.h"
#include "Misc/EnumClassFlags.h"
#include "Templates/Function.h"
#include "Templates/Tuple.h"
#include "Templates/UnrealTemplate.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	enum class EMoveFlags : uint8
	{
		None = 0,
		Walk = 1 << 0,
		Jump = 1 << 1,
		Climb = 1 << 2,
	};
	ENUM_CLASS_FLAGS(EMoveFlags)

	int32 Twice(TFunctionRef<int32(int32)> Function)
	{
		// The inner result feeds the outer call, so adding one goes 1, 2, 3 and multiplying by ten
		// goes 1, 10, 100.
		return Function(Function(1));
	}
}

TEST(TemplatesTest, EnumClassFlags)
{
	EMoveFlags Flags = EMoveFlags::Walk | EMoveFlags::Jump;
	EXPECT_TRUE(EnumHasAllFlags(Flags, EMoveFlags::Walk | EMoveFlags::Jump));
	EXPECT_FALSE(EnumHasAllFlags(Flags, EMoveFlags::Walk | EMoveFlags::Climb));
	EXPECT_TRUE(EnumHasAnyFlags(Flags, EMoveFlags::Climb | EMoveFlags::Jump));
	EnumRemoveFlags(Flags, EMoveFlags::Walk);
	EnumAddFlags(Flags, EMoveFlags::Climb);
	// Walk and Jump start as 3, removing Walk leaves 2, and adding Climb gives 6.
	EXPECT_EQ(Flags, EMoveFlags::Jump | EMoveFlags::Climb);
	Flags &= ~EMoveFlags::Jump;
	EXPECT_EQ(Flags, EMoveFlags::Climb);
	EXPECT_TRUE(!(Flags & EMoveFlags::Walk));
	Flags ^= EMoveFlags::Climb;
	EXPECT_EQ(Flags, EMoveFlags::None);
}

TEST(TemplatesTest, FunctionWrappers)
{
	TFunction<int32(int32)> AddOne = [](int32 Value) { return Value + 1; };
	const TFunction<int32(int32)> Copy = AddOne;
	EXPECT_EQ(Copy(1), 2);
	EXPECT_EQ(Twice(AddOne), 3);
	EXPECT_EQ(Twice([](int32 Value) { return Value * 10; }), 100);
	TFunction<int32(int32)> Empty;
	EXPECT_FALSE(Empty.IsSet());
	AddOne.Reset();
	EXPECT_FALSE(static_cast<bool>(AddOne));

	auto Owned = std::make_unique<int32>(41);
	// The captured unique_ptr makes this lambda move-only, so it needs TUniqueFunction; TFunction
	// must be able to copy what it holds.
	TUniqueFunction<int32()> Unique = [Owned = MoveTemp(Owned)]() { return *Owned + 1; };
	TUniqueFunction<int32()> MovedTo = MoveTemp(Unique);
	EXPECT_FALSE(Unique.IsSet());
	EXPECT_EQ(MovedTo(), 42);
	TUniqueFunction<int32()> FromFunction = TFunction<int32()>([] { return 5; });
	EXPECT_EQ(FromFunction(), 5);
}

TEST(TemplatesDeathTest, CallingAnEmptyFunctionIsACheckedError)
{
	// The failing call runs in a child process, so this process survives to match the message.
	TFunction<void()> Empty;
	EXPECT_DEATH(Empty(), "unbound TFunction");
}

TEST(TemplatesTest, TuplesPairsAndHelpers)
{
	TPair<FString, int32> Pair(TEXT("Potion"), 3);
	auto& [Key, Value] = Pair;
	Value = 4;
	EXPECT_EQ(Pair.Value, 4);
	EXPECT_EQ(Key, FString(TEXT("Potion")));
	EXPECT_EQ(Pair.Get<0>(), FString(TEXT("Potion")));

	auto Triple = MakeTuple(1, FString(TEXT("two")), 3.0);
	EXPECT_EQ(Triple.Get<1>(), FString(TEXT("two")));
	// The elements arrive as separate arguments: 1 + length 3 + 3 = 7.
	EXPECT_EQ(Triple.ApplyAfter([](int32 A, const FString& B, double C) { return A + B.Len() + static_cast<int32>(C); }), 7);

	EXPECT_EQ(GetTypeHash(TPair<int32, int32>(1, 2)), GetTypeHash(TPair<int32, int32>(1, 2)));
	EXPECT_NE(GetTypeHash(TPair<int32, int32>(1, 2)), GetTypeHash(TPair<int32, int32>(2, 1)));
	// The first element decides, 1 before 2, although 5 is greater than 0.
	EXPECT_TRUE((TPair<int32, int32>(1, 5) < TPair<int32, int32>(2, 0)));

	int32 Guarded = 1;
	{
		// The inner braces end the guard's life, which puts 1 back before the next check.
		TGuardValue<int32> Guard(Guarded, 2);
		EXPECT_EQ(Guarded, 2);
	}
	EXPECT_EQ(Guarded, 1);
	EXPECT_EQ(Exchange(Guarded, 9), 1);
	EXPECT_EQ(Guarded, 9);
	FString A(TEXT("a"));
	FString B(TEXT("b"));
	Swap(A, B);
	EXPECT_EQ(A, FString(TEXT("b")));
	const int32 Numbers[] = {1, 2, 3};
	EXPECT_EQ(UE_ARRAY_COUNT(Numbers), 3u);
}
