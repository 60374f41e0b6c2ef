/*
 * Exports, imports, saves, compares and visits set values whose element type is known only at run
 * time. SetOps works on the container and ElementProp on the elements. Because position depends on
 * an element's hash, new elements are completed in a temporary before being added, and stored ones
 * are not edited in place. Import and loading empty the set first and so replace its contents.
 */
#include "UObject/UnrealType.h"

#include "PropertyTextParsing.h"

IMPLEMENT_FIELD(FSetProperty)

FSetProperty::FSetProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, const UE::CodeGen::FScriptSetOps& InSetOps)
	: FProperty(InOwner, InName, InOffset, InFlags, InValueOps)
	, SetOps(InSetOps)
{
}

FSetProperty::~FSetProperty()
{
	// The element property belongs to this one and is destroyed with it.
	delete ElementProp;
}

FString FSetProperty::GetCPPType() const
{
	return TEXT("TSet<") + ElementProp->GetCPPType() + TEXT(">");
}

// Elements are separated by a bare comma, so integers 1, 2 and 3 give "(1,2,3)" and an empty set
// gives "()".
void FSetProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += TEXT("(");
	bool bFirst = true;
	SetOps.ForEach(PropertyValue, [&](const void* Element) {
		if (!bFirst)
		{
			ValueStr += TEXT(",");
		}
		bFirst = false;
		// Elements are written delimited so that names and texts are quoted and their commas stay
		// apart from the separators.
		ElementProp->ExportTextItem_Direct(ValueStr, Element, nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	});
	ValueStr += TEXT(")");
}

const TCHAR* FSetProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const
{
	// The old elements are dropped before parsing and do not return if the text is malformed.
	SetOps.Empty(PropertyValue);
	return UE::PropertyText::ReadList(Buffer, [&](const TCHAR* Text) {
		const FDefaultConstructedPropertyElement Element(ElementProp);
		const TCHAR* End = ElementProp->ImportText_Internal(Text, Element.GetObjAddress(), OwnerObject, PortFlags | PPF_Delimited);
		// An element that fails to parse is not added, and the null End tells ReadList to stop.
		if (End)
		{
			SetOps.Add(PropertyValue, Element.GetObjAddress());
		}
		return End;
	});
}

void FSetProperty::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	int32 Num = SetOps.Num(Value);
	Ar << Num;
	if (!Ar.IsLoading())
	{
		// SerializeItem takes a mutable pointer because it serves both directions. The const_cast
		// relies on saving not changing the element, whose hash must stay valid.
		SetOps.ForEach(Value, [&](const void* Element) { ElementProp->SerializeItem(Ar, const_cast<void*>(Element), nullptr); });
		return;
	}
	SetOps.Empty(Value);
	// The loaded count is checked before it drives the loop; when it is refused, the set stays
	// empty.
	if (Ar.IsError() || !Ar.CanLoadCount(Num, 1))
	{
		return;
	}
	for (int32 Index = 0; Index < Num && !Ar.IsError(); ++Index)
	{
		const FDefaultConstructedPropertyElement Element(ElementProp);
		ElementProp->SerializeItem(Ar, Element.GetObjAddress(), nullptr);
		SetOps.Add(Value, Element.GetObjAddress());
	}
}

bool FSetProperty::IdenticalValues(const void* A, const void* B) const
{
	// Equal counts make a one-way check sufficient: elements are unique, so if each element of A
	// is in B, B has no room for another.
	if (SetOps.Num(A) != SetOps.Num(B))
	{
		return false;
	}
	bool bIdentical = true;
	// ForEach cannot be stopped early, so once a miss is found the flag short-circuits the
	// remaining lookups.
	SetOps.ForEach(A, [&](const void* Element) { bIdentical = bIdentical && SetOps.Contains(B, Element); });
	return bIdentical;
}

// Elements are hashed: when the visitor redirects one, every element is added again, in order.
void FSetProperty::VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const
{
	TArray<TUniquePtr<FDefaultConstructedPropertyElement>> Elements;
	bool bRedirected = false;
	SetOps.ForEach(PropertyValue, [&](const void* Element) {
		TUniquePtr<FDefaultConstructedPropertyElement>& Copy = Elements.Add_GetRef(MakeUnique<FDefaultConstructedPropertyElement>(ElementProp));
		// The visitor gets a copy, so the stored element and its hash stay consistent until the
		// rebuild below.
		ElementProp->CopyCompleteValue(Copy->GetObjAddress(), Element);
		ElementProp->VisitObjectReferences(Copy->GetObjAddress(), [&](UObject*& Reference, const FProperty* Referencer) {
			UObject* const Before = Reference;
			Visitor(Reference, Referencer);
			bRedirected |= Reference != Before;
		});
	});
	// With nothing redirected the copies are discarded and the set is left untouched, which avoids
	// a rehash.
	if (!bRedirected)
	{
		return;
	}

	// The copies hold the complete contents, redirected or not, so the set can be emptied before
	// they are added back.
	SetOps.Empty(PropertyValue);
	for (const TUniquePtr<FDefaultConstructedPropertyElement>& Element : Elements)
	{
		SetOps.Add(PropertyValue, Element->GetObjAddress());
	}
}
