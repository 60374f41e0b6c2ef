#pragma once

#include "Containers/Array.h"
#include "Delegates/DelegateSignatureImpl.h"

template <typename FuncType>
class TMulticastDelegate;

/**
 * A list of bindings called together by Broadcast, latest added first (the engine's order). Broadcast works on the
 * bindings present when it starts: ones added meanwhile wait for the next Broadcast, ones removed before their turn
 * are skipped. Bindings whose weak target died are skipped and dropped.
 */
template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
	using FDelegate = TDelegate<void(ParamTypes...)>;

private:
	struct FEntry
	{
		explicit FEntry(const FDelegate& InDelegate)
			: Delegate(InDelegate)
		{
		}

		FDelegate Delegate;
		bool bRemoved = false;
	};

public:
	TMulticastDelegate() = default;
	TMulticastDelegate(const TMulticastDelegate& Other) { CopyFrom(Other); }
	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			Clear();
			CopyFrom(Other);
		}
		return *this;
	}
	~TMulticastDelegate() { Clear(); }

	/** Adds a bound delegate; an unbound one is ignored and gives an invalid handle. */
	FDelegateHandle Add(const FDelegate& Delegate)
	{
		if (!Delegate.IsBound())
		{
			return FDelegateHandle();
		}
		InvocationList.Add(MakeShared<FEntry>(Delegate));
		return Delegate.GetHandle();
	}

	template <typename... ArgTypes>
	FDelegateHandle AddStatic(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateStatic(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddLambda(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateLambda(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddRaw(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateRaw(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddSP(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateSP(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddUObject(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateUObject(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddWeakLambda(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateWeakLambda(Forward<ArgTypes>(Args)...));
	}

	/** Removes the binding with Handle; false if there was none. */
	bool Remove(FDelegateHandle Handle)
	{
		if (!Handle.IsValid())
		{
			return false;
		}
		return RemoveWhere([Handle](const FDelegate& Delegate) { return Delegate.GetHandle() == Handle; }) > 0;
	}

	/** Removes every binding made on Object; returns how many. */
	int32 RemoveAll(const void* Object)
	{
		return RemoveWhere([Object](const FDelegate& Delegate) { return Delegate.IsBoundToObject(Object); });
	}

	void Clear()
	{
		RemoveWhere([](const FDelegate&) { return true; });
	}

	bool IsBound() const
	{
		return InvocationList.ContainsByPredicate([](const TSharedRef<FEntry>& Entry) { return Entry->Delegate.IsBound(); });
	}

	bool IsBoundToObject(const void* Object) const
	{
		return InvocationList.ContainsByPredicate([Object](const TSharedRef<FEntry>& Entry) { return Entry->Delegate.IsBoundToObject(Object); });
	}

	void Broadcast(ParamTypes... Params) const
	{
		const TArray<TSharedRef<FEntry>> Snapshot = InvocationList;
		bool bHasDeadBindings = false;
		for (int32 Index = Snapshot.Num() - 1; Index >= 0; --Index)
		{
			const FEntry& Entry = *Snapshot[Index];
			if (Entry.bRemoved)
			{
				continue;
			}
			if (!Entry.Delegate.IsBound())
			{
				bHasDeadBindings = true;
				continue;
			}
			Entry.Delegate.Execute(Params...);
		}
		if (bHasDeadBindings)
		{
			const_cast<TMulticastDelegate*>(this)->RemoveWhere([](const FDelegate& Delegate) { return !Delegate.IsBound(); });
		}
	}

private:
	template <typename PredicateType>
	int32 RemoveWhere(const PredicateType& Predicate)
	{
		return InvocationList.RemoveAll([&Predicate](const TSharedRef<FEntry>& Entry) {
			if (Predicate(Entry->Delegate))
			{
				Entry->bRemoved = true;
				return true;
			}
			return false;
		});
	}

	void CopyFrom(const TMulticastDelegate& Other)
	{
		for (const TSharedRef<FEntry>& Entry : Other.InvocationList)
		{
			InvocationList.Add(MakeShared<FEntry>(Entry->Delegate));
		}
	}

	// Entries are shared with running Broadcasts, which check bRemoved before each call.
	TArray<TSharedRef<FEntry>> InvocationList;
};
