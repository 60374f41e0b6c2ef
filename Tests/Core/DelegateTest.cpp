/*
 * Exercises single and multicast delegates with static, lambda, raw and shared-pointer bindings.
 * Listeners and lambdas mostly append to a log local to the test, so comparing the log shows which
 * bindings ran and in what order. Bindings hold that log by pointer or reference, so it is
 * declared before them and outlives them. The later tests change bindings while a call is in
 * progress, or let their targets die, and check what still runs.
 */
#include "Containers/UnrealString.h"
#include "CoreTestPrinters.h"
#include "Delegates/Delegate.h"

#include <gtest/gtest.h>

DECLARE_DELEGATE_RetVal_TwoParams(int32, FCombineDelegate, int32, int32);
DECLARE_DELEGATE_OneParam(FNoteDelegate, const FString&);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnNote, const FString&);

namespace
{
	// Scale is the payload: it is stored when the delegate is created and passed after the call's
	// own arguments, so Execute(2, 3) with payload 10 gives 2 * 3 * 10 = 60.
	int32 Multiply(int32 A, int32 B, int32 Scale)
	{
		return A * B * Scale;
	}

	// Deriving from TSharedFromThis lets a shared-pointer binding be made from a plain pointer to
	// the listener. Log is borrowed, never owned.
	class FListener : public TSharedFromThis<FListener>
	{
	public:
		explicit FListener(FString InName, TArray<FString>* InLog)
			: Name(MoveTemp(InName))
			, Log(InLog)
		{
		}

		void Note(const FString& Message) { Log->Add(Name + TEXT(":") + Message); }
		void NoteWithTag(const FString& Message, FString Tag) { Log->Add(Name + TEXT(":") + Message + TEXT("#") + Tag); }
		int32 Add(int32 A, int32 B) const { return A + B; }

		FString Name;
		TArray<FString>* Log;
	};
}

TEST(DelegateTest, EachBindingKindCallsThroughWithPayload)
{
	TArray<FString> Log;
	FListener Raw(TEXT("raw"), &Log);
	const TSharedRef<FListener> Shared = MakeShared<FListener>(TEXT("sp"), &Log);

	EXPECT_EQ(FCombineDelegate::CreateStatic(&Multiply, 10).Execute(2, 3), 60);
	EXPECT_EQ(FCombineDelegate::CreateLambda([](int32 A, int32 B) { return A - B; }).Execute(5, 3), 2);
	EXPECT_EQ(FCombineDelegate::CreateRaw(&Raw, &FListener::Add).Execute(1, 2), 3);
	EXPECT_EQ(FCombineDelegate::CreateSP(Shared, &FListener::Add).Execute(4, 4), 8);

	FNoteDelegate Note;
	// Passes a plain pointer, so the binding has to find the owning shared pointer through the
	// object itself. This works only for a listener that a shared pointer already owns.
	Note.BindSP(Shared.ToSharedPtr().Get(), &FListener::NoteWithTag, FString(TEXT("t")));
	Note.Execute(TEXT("hi"));
	// Binding again replaces the previous target, so "yo" reaches the raw listener alone.
	Note.BindRaw(&Raw, &FListener::Note);
	EXPECT_TRUE(Note.ExecuteIfBound(TEXT("yo")));
	int32 Calls = 0;
	Note.BindLambda([&Calls](const FString&) { ++Calls; });
	Note.Execute(TEXT(""));
	Note.Execute(TEXT(""));
	EXPECT_EQ(Calls, 2);
	EXPECT_EQ(Log, (TArray<FString>{TEXT("sp:hi#t"), TEXT("raw:yo")}));

	// A lambda bound once keeps its state between calls.
	FCombineDelegate Counter = FCombineDelegate::CreateLambda([Count = 0](int32, int32) mutable { return ++Count; });
	const FCombineDelegate CounterCopy = Counter;
	Counter.Execute(0, 0);
	// The copy shares the lambda object with the original: the call through Counter made the count
	// 1, so this one returns 2. Separate copies would both return 1.
	EXPECT_EQ(CounterCopy.Execute(0, 0), 2);
	EXPECT_EQ(Counter.GetHandle(), CounterCopy.GetHandle());
}

TEST(DelegateTest, WeakSharedPointerTargetsStopBeingBound)
{
	TArray<FString> Log;
	FNoteDelegate Note;
	EXPECT_FALSE(Note.IsBound());
	EXPECT_FALSE(Note.ExecuteIfBound(TEXT("nobody")));
	{
		const TSharedRef<FListener> Shared = MakeShared<FListener>(TEXT("sp"), &Log);
		Note.BindSP(Shared, &FListener::Note);
		EXPECT_TRUE(Note.IsBound());
		EXPECT_TRUE(Note.IsBoundToObject(&Shared.Get()));
		// The binding does not keep its target alive.
		EXPECT_EQ(Shared.GetSharedReferenceCount(), 1);
	}
	// Leaving the block dropped the only strong reference, so the delegate reports itself unbound
	// although Unbind has not been called yet.
	EXPECT_FALSE(Note.IsBound());
	EXPECT_FALSE(Note.ExecuteIfBound(TEXT("gone")));
	EXPECT_TRUE(Log.IsEmpty());
	Note.Unbind();
	EXPECT_FALSE(Note.GetHandle().IsValid());
}

TEST(DelegateTest, RebindingDuringExecutionIsSafe)
{
	FNoteDelegate Note;
	FString Seen;
	Note.BindLambda([&Note, &Seen, Capture = FString(TEXT("first"))](const FString&) {
		Note.BindLambda([&Seen](const FString&) { Seen += TEXT("+second"); });
		// The capture of the running binding is still valid after the rebind.
		Seen += Capture;
	});
	// The first call replaces the binding it is running in and appends "first"; the second reaches
	// the new lambda and appends "+second".
	Note.Execute(TEXT(""));
	Note.Execute(TEXT(""));
	EXPECT_EQ(Seen, FString(TEXT("first+second")));
}

TEST(DelegateDeathTest, ExecutingAnUnboundDelegateIsACheckedError)
{
	FCombineDelegate Unbound;
	// GoogleTest runs the statement in a child process, so the failed check ends that process and
	// not the test run.
	EXPECT_DEATH(Unbound.Execute(1, 2), "Executing an unbound delegate");
}

TEST(MulticastDelegateTest, BroadcastCallsLatestAddedFirst)
{
	TArray<FString> Log;
	FOnNote OnNote;
	EXPECT_FALSE(OnNote.IsBound());
	const FDelegateHandle First = OnNote.AddLambda([&Log](const FString& M) { Log.Add(TEXT("1") + M); });
	OnNote.AddLambda([&Log](const FString& M) { Log.Add(TEXT("2") + M); });
	EXPECT_TRUE(First.IsValid());
	EXPECT_TRUE(OnNote.IsBound());
	OnNote.Broadcast(TEXT("x"));
	EXPECT_EQ(Log, (TArray<FString>{TEXT("2x"), TEXT("1x")}));

	EXPECT_TRUE(OnNote.Remove(First));
	// A handle works once: after removal it matches nothing, and a default handle never matched.
	// Adding an unbound delegate likewise returns an invalid handle.
	EXPECT_FALSE(OnNote.Remove(First));
	EXPECT_FALSE(OnNote.Remove(FDelegateHandle()));
	EXPECT_FALSE(OnNote.Add(FOnNote::FDelegate()).IsValid());
}

TEST(MulticastDelegateTest, BroadcastWorksOnASnapshot)
{
	TArray<FString> Log;
	FOnNote OnNote;
	FDelegateHandle Earlier;
	FDelegateHandle Self;
	// Added first, so called last: removed by a later binding before its turn.
	Earlier = OnNote.AddLambda([&Log](const FString&) { Log.Add(TEXT("earlier")); });
	// The handle is known only after AddLambda returns, so Self is captured by reference and
	// filled in before the first broadcast.
	Self = OnNote.AddLambda([&](const FString&) {
		Log.Add(TEXT("self"));
		OnNote.Remove(Self);
	});
	OnNote.AddLambda([&](const FString&) {
		Log.Add(TEXT("adder"));
		OnNote.Remove(Earlier);
		OnNote.AddLambda([&Log](const FString&) { Log.Add(TEXT("added")); });
	});

	OnNote.Broadcast(TEXT(""));
	// The adder ran first. It removed Earlier, which is skipped although the broadcast had already
	// begun, and the binding it added has to wait for the next broadcast.
	EXPECT_EQ(Log, (TArray<FString>{TEXT("adder"), TEXT("self")}));

	Log.Reset();
	OnNote.Broadcast(TEXT(""));
	// "adder" ran again and added another; the first "added" now runs (latest first).
	EXPECT_EQ(Log, (TArray<FString>{TEXT("added"), TEXT("adder")}));
}

TEST(MulticastDelegateTest, RemoveAllAndDeadWeakTargets)
{
	TArray<FString> Log;
	FOnNote OnNote;
	FListener Raw(TEXT("raw"), &Log);
	TSharedPtr<FListener> Shared = MakeShared<FListener>(TEXT("sp"), &Log);
	OnNote.AddRaw(&Raw, &FListener::Note);
	OnNote.AddSP(Shared.ToSharedRef(), &FListener::Note);
	OnNote.AddRaw(&Raw, &FListener::NoteWithTag, FString(TEXT("tag")));
	EXPECT_TRUE(OnNote.IsBoundToObject(&Raw));

	// Removal goes by target object, so both raw bindings go, whatever method or payload they
	// have, and the shared one stays.
	EXPECT_EQ(OnNote.RemoveAll(&Raw), 2);
	EXPECT_EQ(OnNote.RemoveAll(&Raw), 0);
	EXPECT_EQ(OnNote.RemoveAll(nullptr), 0);
	OnNote.Broadcast(TEXT("a"));
	EXPECT_EQ(Log, (TArray<FString>{TEXT("sp:a")}));

	// The dead target is still in the list but no longer counts as bound, and broadcasting passes
	// over it.
	Shared.Reset();
	EXPECT_FALSE(OnNote.IsBound());
	OnNote.Broadcast(TEXT("b"));
	EXPECT_EQ(Log.Num(), 1);

	OnNote.AddLambda([&Log](const FString& M) { Log.Add(M); });
	// The copy has its own list of bindings, so clearing the original does not empty it.
	const FOnNote Copy = OnNote;
	OnNote.Clear();
	EXPECT_FALSE(OnNote.IsBound());
	Copy.Broadcast(TEXT("copy"));
	EXPECT_EQ(Log.Last(), FString(TEXT("copy")));
}
