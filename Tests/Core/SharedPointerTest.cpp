/*
 * Verifies shared, weak and intrusive self references by counting destructor calls on a small base
 * and derived pair. Inner scopes end the owners' lifetimes, and the counter outside is read
 * afterwards. The death tests cover two misuses that must abort.
 */
#include "Templates/SharedPointer.h"

#include <gtest/gtest.h>

namespace
{
	struct FBase : TSharedFromThis<FBase>
	{
		explicit FBase(int32* InDestroyed)
			: Destroyed(InDestroyed)
		{
		}
		// The counter belongs to the test and must outlive the object, since this writes through
		// the pointer.
		virtual ~FBase() { ++*Destroyed; }
		int32* Destroyed;
	};

	struct FDerived : FBase
	{
		using FBase::FBase;
		TSharedRef<FDerived> Self() { return SharedThis(this); }
		int32 Value = 7;
	};
}

TEST(SharedPointerTest, CountsOwnersAndDestroysOnce)
{
	int32 Destroyed = 0;
	{
		// First, Second and Ref make three owners. Moving Second hands its share to Moved, so the
		// count stays at 3.
		TSharedPtr<FBase> First = MakeShared<FDerived>(&Destroyed);
		EXPECT_EQ(First.GetSharedReferenceCount(), 1);
		TSharedPtr<FBase> Second = First;
		TSharedRef<FBase> Ref = Second.ToSharedRef();
		EXPECT_EQ(First.GetSharedReferenceCount(), 3);
		TSharedPtr<FBase> Moved = MoveTemp(Second);
		EXPECT_FALSE(Second.IsValid());
		EXPECT_EQ(Moved.GetSharedReferenceCount(), 3);
		First.Reset();
		Moved = nullptr;
		EXPECT_TRUE(Ref.IsUnique());
		EXPECT_EQ(Destroyed, 0);
	}
	EXPECT_EQ(Destroyed, 1);

	{
		// Two more objects die at the end of this scope, taking the total from 1 to 3; the null
		// pointer adds nothing.
		TSharedPtr<FBase> Adopted(new FDerived(&Destroyed));
		TSharedRef<FBase> FromShareable = MakeShareable(new FDerived(&Destroyed));
		TSharedPtr<FBase> Null(static_cast<FBase*>(nullptr));
		EXPECT_FALSE(Null.IsValid());
		EXPECT_TRUE(Adopted.IsValid());
	}
	EXPECT_EQ(Destroyed, 3);

	int32 Deleted = 0;
	{
		int32 Storage = 5;
		// Storage lives on the stack, so the custom deleter only counts and must not free it.
		TSharedPtr<int32> Custom = MakeShareable(&Storage, [&Deleted](int32*) { ++Deleted; });
		EXPECT_EQ(*Custom, 5);
	}
	EXPECT_EQ(Deleted, 1);
}

TEST(SharedPointerTest, WeakPointersSeeTheObjectDie)
{
	int32 Destroyed = 0;
	TWeakPtr<FBase> Weak;
	{
		const TSharedRef<FDerived> Object = MakeShared<FDerived>(&Destroyed);
		Weak = Object;
		EXPECT_TRUE(Weak.IsValid());
		EXPECT_TRUE(Weak.HasSameObject(&Object.Get()));
		EXPECT_EQ(Weak.Pin().Get(), &Object.Get());
	}
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(Weak.Pin().IsValid());
	EXPECT_EQ(Destroyed, 1);
	// Copying an expired weak pointer must not revive it.
	TWeakPtr<FBase> Copy = Weak;
	Weak.Reset();
	EXPECT_FALSE(Copy.IsValid());
}

TEST(SharedPointerTest, SharedFromThisAndCasts)
{
	int32 Destroyed = 0;
	FDerived* Raw = nullptr;
	TWeakPtr<FBase> Weak;
	{
		const TSharedPtr<FBase> Base = MakeShared<FDerived>(&Destroyed);
		Raw = static_cast<FDerived*>(Base.Get());
		EXPECT_TRUE(Raw->DoesSharedInstanceExist());
		// Base and Self share one count, so creating Self raises it to 2.
		const TSharedRef<FDerived> Self = Raw->Self();
		EXPECT_EQ(Self->Value, 7);
		EXPECT_EQ(Base.GetSharedReferenceCount(), 2);

		const TSharedPtr<FDerived> Down = StaticCastSharedPtr<FDerived>(Base);
		const TSharedPtr<const FDerived> Const = Down;
		const TSharedPtr<FDerived> Unconst = ConstCastSharedPtr<FDerived>(Const);
		EXPECT_EQ(Unconst.Get(), Raw);
		EXPECT_EQ(StaticCastSharedRef<FDerived>(Base.ToSharedRef())->Value, 7);
		Weak = Raw->AsWeak();
		EXPECT_EQ(GetTypeHash(Base), GetTypeHash(Down));

		// Adopting a raw pointer must also register the owner with the object, or AsShared would
		// fail here.
		const TSharedPtr<FBase> Adopted(new FDerived(&Destroyed));
		EXPECT_EQ(&Adopted->AsShared().Get(), Adopted.Get());
	}
	EXPECT_EQ(Destroyed, 2);
	EXPECT_FALSE(Weak.IsValid());
}

TEST(SharedPointerDeathTest, MisuseIsACheckedError)
{
	int32 Destroyed = 0;
	// It lives on the stack without an owner. EXPECT_DEATH runs each statement in a child process,
	// so the abort does not end the test run.
	FDerived Unowned(&Destroyed);
	EXPECT_DEATH(Unowned.AsShared(), "not owned by a shared pointer");
	EXPECT_DEATH(TSharedPtr<int32>().ToSharedRef(), "IsValid");
}
