#include "Containers/Ticker.h"

namespace
{
	// Absorbs the rounding of float delays against summed float deltas (0.1 + 0.1 + 0.1 vs 0.3).
	constexpr double FireTimeTolerance = 1.e-6;
}

FTSTicker& FTSTicker::GetCoreTicker()
{
	static FTSTicker CoreTicker;
	return CoreTicker;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const FTickerDelegate& InDelegate, float InDelay)
{
	TSharedPtr<FElement> Element = MakeShared<FElement>();
	Element->Delegate = InDelegate;
	Element->Delay = (InDelay > 0.0f) ? InDelay : 0.0f;
	Element->FireTime = CurrentTime + Element->Delay;
	Elements.Add(Element);
	return Element;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const TCHAR*, float InDelay, TFunction<bool(float)> Function)
{
	return AddTicker(FTickerDelegate::CreateLambda(MoveTemp(Function)), InDelay);
}

void FTSTicker::RemoveTicker(FDelegateHandle Handle)
{
	const TSharedPtr<FElement> Element = Handle.Pin();
	if (!Element.IsValid())
	{
		return;
	}
	Element->bRemoved = true;
	// A delegate cannot be destroyed while it runs; the owning ticker drops it after its Tick.
	if (!Element->bExecuting)
	{
		Element->Delegate.Unbind();
	}
}

void FTSTicker::Tick(float DeltaTime)
{
	if (bInTick)
	{
		return;
	}
	bInTick = true;
	const float SafeDelta = (DeltaTime > 0.0f) ? DeltaTime : 0.0f;
	CurrentTime += SafeDelta;

	// Only the tickers present now fire; delegates may append to Elements while they run.
	const int32 TickingCount = Elements.Num();
	for (int32 Index = 0; Index < TickingCount; ++Index)
	{
		const TSharedPtr<FElement> Element = Elements[Index];
		if (Element->bRemoved || Element->FireTime > CurrentTime + FireTimeTolerance)
		{
			continue;
		}
		Element->bExecuting = true;
		const bool bKeep = Element->Delegate.IsBound() && Element->Delegate.Execute(SafeDelta);
		Element->bExecuting = false;
		if (!bKeep)
		{
			Element->bRemoved = true;
		}
		Element->FireTime = CurrentTime + Element->Delay;
	}

	Elements.RemoveAll([](const TSharedPtr<FElement>& Element) { return Element->bRemoved; });
	bInTick = false;
}
