#pragma once

#include "CoreMinimal.h"
#include "UObject/ScriptDelegates.h"

/** What a Blueprint's "bind event" node does: binds a content function of Object by name. */
inline void BindContentFunction(FMulticastScriptDelegate& Delegate, UObject* Object, const TCHAR* FunctionName)
{
	FScriptDelegate Binding;
	Binding.BindUFunction(Object, FName(FunctionName));
	Delegate.Add(Binding);
}
