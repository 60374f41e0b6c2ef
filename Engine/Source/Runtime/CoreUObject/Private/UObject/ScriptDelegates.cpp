/*
 * Pairs an object with a function name as a delegate, and keeps lists of such pairs for multicast
 * use. An object can stop being valid while its binding stays in the list; the binding then no
 * longer counts as bound, and the next Add drops it through CompactInvocationList. Removal moves
 * the last binding into the gap, so callers cannot count on the order in which bindings were
 * added.
 */
#include "UObject/ScriptDelegates.h"

#include "UObject/Object.h"

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	// Both parts are stored as given; whether the object has such a function is not checked here.
	Object = InObject;
	FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	FunctionName = NAME_None;
}

void FScriptDelegate::VisitBoundObject(TFunctionRef<void(UObject*& Object)> Visitor)
{
	UObject* Bound = Object.Get();
	if (!Bound)
	{
		return;
	}
	UObject* Visited = Bound;
	Visitor(Visited);
	// A visitor that sets null clears the object but leaves the function name, and IsBound then
	// reports false.
	if (Visited != Bound)
	{
		Object = Visited;
	}
}

bool FScriptDelegate::IsBound() const
{
	return !FunctionName.IsNone() && Object.IsValid();
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& InDelegate)
{
	// Runs even when InDelegate turns out to be unbound and is not added.
	CompactInvocationList();
	if (InDelegate.IsBound())
	{
		InvocationList.Add(InDelegate);
	}
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& InDelegate)
{
	if (!Contains(InDelegate))
	{
		Add(InDelegate);
	}
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& InDelegate)
{
	const int32 Index = InvocationList.Find(InDelegate);
	if (Index != INDEX_NONE)
	{
		// Takes out the first match only. Removing A from [A, B, C] leaves [C, B].
		InvocationList.RemoveAtSwap(Index);
	}
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	const int32 Index = InvocationList.IndexOfByPredicate([InObject, InFunctionName](const FScriptDelegate& Binding) {
		// Asking for the object even if it is garbage lets a binding be removed while its object
		// is on its way out.
		return Binding.GetFunctionName() == InFunctionName && Binding.GetUObjectEvenIfGarbage() == InObject;
	});
	if (Index != INDEX_NONE)
	{
		InvocationList.RemoveAtSwap(Index);
	}
}

void FMulticastScriptDelegate::RemoveAll(const UObject* InObject)
{
	for (int32 Index = 0; Index < InvocationList.Num();)
	{
		if (InvocationList[Index].GetUObjectEvenIfGarbage() == InObject)
		{
			// The index stays put because the last binding has just moved into this slot and may
			// match too: removing X from [X, B, X] gives [X, B], then [B].
			InvocationList.RemoveAtSwap(Index);
		}
		else
		{
			++Index;
		}
	}
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& InDelegate) const
{
	return InvocationList.Contains(InDelegate);
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	return InvocationList.ContainsByPredicate([InObject, InFunctionName](const FScriptDelegate& Binding) {
		return Binding.GetFunctionName() == InFunctionName && Binding.GetUObjectEvenIfGarbage() == InObject;
	});
}

bool FMulticastScriptDelegate::IsBound() const
{
	// One live binding is enough; dead ones still in the list do not count.
	return InvocationList.ContainsByPredicate([](const FScriptDelegate& Binding) { return Binding.IsBound(); });
}

TArray<UObject*> FMulticastScriptDelegate::GetAllObjects() const
{
	TArray<UObject*> Objects;
	for (const FScriptDelegate& Binding : InvocationList)
	{
		if (UObject* Object = Binding.GetUObject())
		{
			// Duplicates are kept: an object bound to two functions appears twice.
			Objects.Add(Object);
		}
	}
	return Objects;
}

void FMulticastScriptDelegate::VisitBoundObjects(TFunctionRef<void(UObject*& Object)> Visitor)
{
	for (FScriptDelegate& Binding : InvocationList)
	{
		Binding.VisitBoundObject(Visitor);
	}
}

void FMulticastScriptDelegate::CompactInvocationList() const
{
	// Like the engine: a dead binding's place goes to the last binding.
	for (int32 Index = 0; Index < InvocationList.Num();)
	{
		if (!InvocationList[Index].IsBound())
		{
			InvocationList.RemoveAtSwap(Index);
		}
		else
		{
			++Index;
		}
	}
}

FName UE::CoreUObject::Private::GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
{
	FString Name(InMacroFunctionName ? InMacroFunctionName : TEXT(""));
	const int32 Separator = Name.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// Searching from the end copes with nested scopes: &Ns::AMyActor::OnHit gives OnHit. A bare
	// &OnHit has no separator and loses its ampersand below.
	Name = Separator == INDEX_NONE ? Name.TrimStartAndEnd() : Name.RightChop(Separator + 2);
	if (Name.StartsWith(TEXT("&")))
	{
		Name = Name.RightChop(1).TrimStartAndEnd();
	}
	return FName(*Name);
}
