#pragma once

#include "CoreMinimal.h"
#include "UObject/Struct.h"

namespace UE::CoreUObject::Private
{
	struct FEventDispatch;
}

/** A reflected function or delegate signature: its parameters are its properties, in the parameter block's layout. */
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct, COREUOBJECT_API)

public:
	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	/** Size of the parameter block. */
	uint16 ParmsSize = 0;
	/** MAX_uint16 when the function returns nothing. */
	uint16 ReturnValueOffset = MAX_uint16;
	/** The native thunk; null for implementable events, content functions and signatures. */
	FNativeFuncPtr Func = nullptr;

	UFunction();

	/** The class the function belongs to; null for delegate signatures declared at file scope. */
	UClass* GetOuterUClass() const { return OuterClass; }

	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }

	FProperty* GetReturnProperty() const;
	/** Counts parameters and records the return value's offset. */
	void AddCppProperty(FProperty* Property) override;

private:
	UClass* OuterClass;
	/** Its slot in content classes' resolved events, given on its first dispatch to a content class. */
	int32 EventIndex = INDEX_NONE;

	friend struct UE::CoreUObject::Private::FEventDispatch;
};
