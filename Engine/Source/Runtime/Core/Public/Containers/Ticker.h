#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/Delegate.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"

// Returns true to keep ticking, false to be removed.
using FTickerDelegate = TDelegate<bool(float)>;

// Calls delegates as time advances through Tick. A ticker fires on the first Tick at which its
// delay has elapsed since it was added or last fired (a zero delay fires on every Tick) and gets
// that Tick's delta time. Tickers added during a Tick first fire on the next one; removing any
// ticker during a Tick is safe.
class CORE_API FTSTicker
{
public:
	struct FElement
	{
		FTickerDelegate Delegate;
		double FireTime = 0.0;
		float Delay = 0.0f;
		bool bRemoved = false;
		bool bExecuting = false;
	};
	// Goes invalid once the ticker has dropped the element.
	using FDelegateHandle = TWeakPtr<FElement>;

	// The ticker the engine loop advances once per frame.
	static FTSTicker& GetCoreTicker();

	// A negative or NaN delay counts as zero.
	FDelegateHandle AddTicker(const FTickerDelegate& InDelegate, float InDelay = 0.0f);
	FDelegateHandle AddTicker(const TCHAR* InName, float InDelay, TFunction<bool(float)> Function);
	// Works from inside any ticker's delegate, including the one being removed; a stale handle is ignored.
	static void RemoveTicker(FDelegateHandle Handle);

	// A negative or NaN DeltaTime counts as zero. A Tick from inside a ticker's delegate does nothing.
	void Tick(float DeltaTime);

private:
	TArray<TSharedPtr<FElement>> Elements;
	double CurrentTime = 0.0;
	bool bInTick = false;
};
