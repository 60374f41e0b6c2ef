/*
 * Handles arrays by looping over the elements and passing each to the Inner property, while
 * ArrayOps hides the concrete array type. Text, serialization, comparison and reference visits all
 * follow this pattern, so nested element types work by recursion.
 */
#include "UObject/UnrealType.h"

#include "PropertyTextParsing.h"

IMPLEMENT_FIELD(FArrayProperty)

FArrayProperty::FArrayProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, const UE::CodeGen::FScriptArrayOps& InArrayOps)
	: FProperty(InOwner, InName, InOffset, InFlags, InValueOps)
	, ArrayOps(InArrayOps)
{
}

FArrayProperty::~FArrayProperty()
{
	// The array property owns Inner.
	delete Inner;
}

FString FArrayProperty::GetCPPType() const
{
	// Built from the element type, as in "TArray<uint8>"; SameType compares this text.
	return TEXT("TArray<") + Inner->GetCPPType() + TEXT(">");
}

void FArrayProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// The array operations take a non-const pointer; nothing is changed here.
	void* Array = const_cast<void*>(PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < ArrayOps.Num(Array); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		// Elements get no default value, and PPF_Delimited tells them that they stand inside a
		// list.
		Inner->ExportTextItem_Direct(ValueStr, ArrayOps.GetElement(Array, Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr += TEXT(")");
}

const TCHAR* FArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const
{
	// Text replaces the whole array. When called through ImportText_Direct this empties a scratch
	// copy, so a bad element does not cost the caller the old contents.
	ArrayOps.Empty(PropertyValue);
	return UE::PropertyText::ReadList(Buffer, [&](const TCHAR* Element) {
		return Inner->ImportText_Internal(Element, ArrayOps.AddDefaulted(PropertyValue), OwnerObject, PortFlags | PPF_Delimited);
	});
}

void FArrayProperty::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	int32 Num = ArrayOps.Num(Value);
	Ar << Num;
	if (!Ar.IsLoading())
	{
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Inner->SerializeItem(Ar, ArrayOps.GetElement(Value, Index), nullptr);
		}
		return;
	}
	// Emptied before the checks, so a failed count leaves an empty array and not the old one. An
	// error later on keeps the elements added so far.
	ArrayOps.Empty(Value);
	// Every element takes at least a byte, which caps what a corrupt count can make us allocate.
	if (Ar.IsError() || !Ar.CanLoadCount(Num, 1))
	{
		return;
	}
	for (int32 Index = 0; Index < Num && !Ar.IsError(); ++Index)
	{
		Inner->SerializeItem(Ar, ArrayOps.AddDefaulted(Value), nullptr);
	}
}

void FArrayProperty::VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const
{
	for (int32 Index = 0; Index < ArrayOps.Num(PropertyValue); ++Index)
	{
		// Elements are visited in place, so the visitor can rewrite a reference inside the array.
		Inner->VisitObjectReferences(ArrayOps.GetElement(PropertyValue, Index), Visitor);
	}
}

bool FArrayProperty::IdenticalValues(const void* A, const void* B) const
{
	void* ArrayA = const_cast<void*>(A);
	void* ArrayB = const_cast<void*>(B);
	// Length is compared first, then elements by position: the same elements in another order are
	// not equal.
	const int32 Num = ArrayOps.Num(A);
	if (Num != ArrayOps.Num(B))
	{
		return false;
	}
	for (int32 Index = 0; Index < Num; ++Index)
	{
		if (!Inner->Identical(ArrayOps.GetElement(ArrayA, Index), ArrayOps.GetElement(ArrayB, Index)))
		{
			return false;
		}
	}
	return true;
}
