/*
 * Creates, destroys, copies and compares struct values in raw memory. Native struct ops do the
 * work when they are set; otherwise the PropertyLink chain is walked field by field. Array
 * elements lie PropertiesSize bytes apart, so the size has to be set before these methods are
 * used.
 */
#include "UObject/ScriptStruct.h"

#include "UObject/UnrealType.h"

UScriptStruct::~UScriptStruct()
{
	delete CppStructOps;
}

// Takes ownership of the ops and deletes the previous ones. Null removes the ops but leaves the
// size and alignment as they were.
void UScriptStruct::SetCppStructOps(ICppStructOps* InCppStructOps)
{
	delete CppStructOps;
	CppStructOps = InCppStructOps;
	if (CppStructOps)
	{
		SetPropertiesSize(CppStructOps->GetSize(), CppStructOps->GetAlignment());
	}
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	// Zeroing comes first so that bytes no constructor or property sets, such as padding, start at
	// zero. The size is widened before multiplying, which keeps large arrays from overflowing
	// int32.
	FMemory::Memzero(Dest, static_cast<SIZE_T>(PropertiesSize) * ArrayDim);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + static_cast<SIZE_T>(PropertiesSize) * Index;
		if (CppStructOps)
		{
			CppStructOps->Construct(Element);
			continue;
		}
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->InitializeValue(Property->ContainerPtrToValuePtr<void>(Element));
		}
	}
}

// Expects elements that were initialized before, and ends their lifetime without freeing the
// memory.
void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + static_cast<SIZE_T>(PropertiesSize) * Index;
		if (CppStructOps)
		{
			CppStructOps->Destruct(Element);
			continue;
		}
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->DestroyValue(Property->ContainerPtrToValuePtr<void>(Element));
		}
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	if (CppStructOps)
	{
		// The native copy takes the element count itself, so it is called once for the whole
		// array.
		CppStructOps->Copy(Dest, Src, ArrayDim);
		return;
	}
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		const SIZE_T ElementOffset = static_cast<SIZE_T>(PropertiesSize) * Index;
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(static_cast<uint8*>(Dest) + ElementOffset),
				Property->ContainerPtrToValuePtr<void>(static_cast<const uint8*>(Src) + ElementOffset));
		}
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	bool bIdentical = false;
	// A false return means the native type gave no answer; bIdentical is then ignored and the
	// fields decide.
	if (CppStructOps && CppStructOps->Identical(A, B, bIdentical))
	{
		return bIdentical;
	}
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (!Property->Identical(Property->ContainerPtrToValuePtr<void>(A), Property->ContainerPtrToValuePtr<void>(B), PortFlags))
		{
			return false;
		}
	}
	return true;
}
