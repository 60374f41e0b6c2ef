#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

namespace UE::CoreUObject::Private
{
	/**
	 * What ProcessEvent runs on objects of content classes, resolved once per class and event: a function takes an
	 * index on its first dispatch to a content class, and each content class keeps its answer at that index. Whatever
	 * could change an answer (a class re-parented or destroyed, an override set) bumps the serial, and every class
	 * resolves afresh, so no class hands out the body of a destroyed class.
	 */
	struct FEventDispatch
	{
		/** Runs Function on Object, an object of a content class: the most-derived override, else the native thunk. */
		static void ProcessContentEvent(UObject* Object, UFunction* Function, void* Parms)
		{
			const UClass::FResolvedEvent* Event = FindResolved(*Object->GetClass(), *Function);
			if (UNLIKELY(!Event))
			{
				ResolveAndProcess(Object, Function, Parms);
				return;
			}
			Process(*Event, Object, Parms);
		}

		static void Invalidate() { ++Serial; }

	private:
		static const UClass::FResolvedEvent* FindResolved(const UClass& Class, const UFunction& Function)
		{
			const uint32 Index = static_cast<uint32>(Function.EventIndex);
			if (Class.ResolvedEventsSerial != Serial || Index >= static_cast<uint32>(Class.ResolvedEvents.Num()))
			{
				return nullptr;
			}
			const UClass::FResolvedEvent& Event = Class.ResolvedEvents.GetData()[Index];
			return Event.bResolved ? &Event : nullptr;
		}

		static void Process(const UClass::FResolvedEvent& Event, UObject* Object, void* Parms)
		{
			if (Event.Override)
			{
				Event.InvokeOverride(*Event.Override, Object, Parms);
			}
			else if (Event.Native)
			{
				Event.Native(Object, Parms);
			}
		}

		static void ResolveAndProcess(UObject* Object, UFunction* Function, void* Parms);
		static const UClass::FResolvedEvent& Resolve(const UClass& Class, UFunction& Function);

		static uint32 Serial;
		static int32 NumEventIndices;
	};
}
