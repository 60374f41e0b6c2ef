#include "EventDispatch.h"

namespace UE::CoreUObject::Private
{
	uint32 FEventDispatch::Serial = 1;
	int32 FEventDispatch::NumEventIndices = 0;

	void FEventDispatch::ResolveAndProcess(UObject* Object, UFunction* Function, void* Parms)
	{
		// A copy: the event may grow or reset the class's answers while it runs.
		const UClass::FResolvedEvent Event = Resolve(*Object->GetClass(), *Function);
		Process(Event, Object, Parms);
	}

	const UClass::FResolvedEvent& FEventDispatch::Resolve(const UClass& Class, UFunction& Function)
	{
		if (Class.ResolvedEventsSerial != Serial)
		{
			Class.ResolvedEvents.Reset();
			Class.ResolvedEventsSerial = Serial;
		}
		// Indices are never reused, so an answer kept for a destroyed function is never found for another.
		if (Function.EventIndex == INDEX_NONE)
		{
			Function.EventIndex = NumEventIndices++;
		}
		if (Function.EventIndex >= Class.ResolvedEvents.Num())
		{
			Class.ResolvedEvents.AddDefaulted(Function.EventIndex + 1 - Class.ResolvedEvents.Num());
		}
		UClass::FResolvedEvent& Event = Class.ResolvedEvents[Function.EventIndex];
		const UClass* OwnerClass = Function.GetOuterUClass();
		// An interface's thunk looks the implementation up itself; any other function needs an object of its class.
		if (OwnerClass && (OwnerClass->HasAnyClassFlags(CLASS_Interface) || Class.IsChildOf(OwnerClass)))
		{
			const UClass::FScriptEventOverride* Override = Class.FindScriptEventOverride(Function.GetFName());
			Event.Override = Override ? &Override->GetBody() : nullptr;
			Event.InvokeOverride = Override ? Override->GetBody().GetInvokeFunc() : nullptr;
			Event.Native = Function.Func;
		}
		Event.bResolved = true;
		return Event;
	}
}
