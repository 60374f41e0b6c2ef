/*
 * Exports, imports, saves, compares and visits map values whose key and value types are known only
 * at run time. MapOps works on the container, while KeyProp and ValueProp handle the contents.
 * Incoming pairs are built in temporary elements and then added, because a key has to be complete
 * before it is hashed. Import and loading empty the map first, so they replace its contents rather
 * than merge.
 */
#include "UObject/UnrealType.h"

#include "PropertyTextParsing.h"

IMPLEMENT_FIELD(FMapProperty)

FMapProperty::FMapProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, const UE::CodeGen::FScriptMapOps& InMapOps)
	: FProperty(InOwner, InName, InOffset, InFlags, InValueOps)
	, MapOps(InMapOps)
{
}

FMapProperty::~FMapProperty()
{
	// Both inner properties are owned by this one and die with it.
	delete KeyProp;
	delete ValueProp;
}

FString FMapProperty::GetCPPType() const
{
	return TEXT("TMap<") + KeyProp->GetCPPType() + TEXT(", ") + ValueProp->GetCPPType() + TEXT(">");
}

// Writes pairs in brackets inside an outer pair: integer keys 1 and 2 with values 10 and 20 give
// "((1, 10),(2, 20))", and an empty map gives "()".
void FMapProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += TEXT("(");
	bool bFirst = true;
	MapOps.ForEachPair(const_cast<void*>(PropertyValue), [&](const void* Key, void* Value) {
		ValueStr += bFirst ? TEXT("(") : TEXT(",(");
		bFirst = false;
		// PPF_Delimited makes inner names and texts quote themselves, so a comma or bracket inside
		// one is not mistaken for the map's own punctuation.
		KeyProp->ExportTextItem_Direct(ValueStr, Key, nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		ValueStr += TEXT(", ");
		ValueProp->ExportTextItem_Direct(ValueStr, Value, nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		ValueStr += TEXT(")");
	});
	ValueStr += TEXT(")");
}

const TCHAR* FMapProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const
{
	using namespace UE::PropertyText;
	// Done before parsing, so the old pairs are gone even if the text turns out to be malformed.
	MapOps.Empty(PropertyValue);
	return ReadList(Buffer, [&](const TCHAR* Text) -> const TCHAR* {
		// One "(Key, Value)" pair.
		Text = SkipWhitespace(Text);
		if (*Text != '(')
		{
			return nullptr;
		}
		// Fresh temporaries for each pair; the map is touched after the closing bracket has been
		// seen, so a half-read pair is not added.
		const FDefaultConstructedPropertyElement Key(KeyProp);
		const FDefaultConstructedPropertyElement Value(ValueProp);
		// Without PPF_Delimited an inner name would swallow the rest of the buffer, including the
		// comma checked next.
		Text = KeyProp->ImportText_Internal(SkipWhitespace(Text + 1), Key.GetObjAddress(), OwnerObject, PortFlags | PPF_Delimited);
		if (!Text || *(Text = SkipWhitespace(Text)) != ',')
		{
			return nullptr;
		}
		Text = ValueProp->ImportText_Internal(SkipWhitespace(Text + 1), Value.GetObjAddress(), OwnerObject, PortFlags | PPF_Delimited);
		if (!Text || *(Text = SkipWhitespace(Text)) != ')')
		{
			return nullptr;
		}
		MapOps.Add(PropertyValue, Key.GetObjAddress(), Value.GetObjAddress());
		return Text + 1;
	});
}

void FMapProperty::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	int32 Num = MapOps.Num(Value);
	// The count goes first in both directions. While loading, this overwrites the number taken
	// from the current map.
	Ar << Num;
	if (!Ar.IsLoading())
	{
		MapOps.ForEachPair(Value, [&](const void* PairKey, void* PairValue) {
			KeyProp->SerializeItem(Ar, const_cast<void*>(PairKey), nullptr);
			ValueProp->SerializeItem(Ar, PairValue, nullptr);
		});
		return;
	}
	MapOps.Empty(Value);
	// The count comes from the archive, so it is checked before it drives the loop. A refused
	// count leaves the map empty.
	if (Ar.IsError() || !Ar.CanLoadCount(Num, 2))
	{
		return;
	}
	for (int32 Index = 0; Index < Num && !Ar.IsError(); ++Index)
	{
		const FDefaultConstructedPropertyElement PairKey(KeyProp);
		const FDefaultConstructedPropertyElement PairValue(ValueProp);
		KeyProp->SerializeItem(Ar, PairKey.GetObjAddress(), nullptr);
		ValueProp->SerializeItem(Ar, PairValue.GetObjAddress(), nullptr);
		MapOps.Add(Value, PairKey.GetObjAddress(), PairValue.GetObjAddress());
	}
}

// Keys are hashed: when the visitor redirects one (a duplicate's own stacks, say), every pair is added again, in order.
void FMapProperty::VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const
{
	TArray<TUniquePtr<FDefaultConstructedPropertyElement>> Pairs;
	bool bKeyRedirected = false;
	MapOps.ForEachPair(PropertyValue, [&](const void* Key, void* Value) {
		// Values are not hashed and can be redirected in place. This must come before the value is
		// copied below, so that a rebuilt map receives the redirected value.
		ValueProp->VisitObjectReferences(Value, Visitor);
		TUniquePtr<FDefaultConstructedPropertyElement>& KeyCopy = Pairs.Add_GetRef(MakeUnique<FDefaultConstructedPropertyElement>(KeyProp));
		// Keys are visited in a copy, because changing a stored key would leave it filed under its
		// old hash.
		KeyProp->CopyCompleteValue(KeyCopy->GetObjAddress(), Key);
		KeyProp->VisitObjectReferences(KeyCopy->GetObjAddress(), [&](UObject*& Reference, const FProperty* Referencer) {
			UObject* const Before = Reference;
			Visitor(Reference, Referencer);
			bKeyRedirected |= Reference != Before;
		});
		// Adding to Pairs may move its storage, so KeyCopy must not be used from here on.
		TUniquePtr<FDefaultConstructedPropertyElement>& ValueCopy = Pairs.Add_GetRef(MakeUnique<FDefaultConstructedPropertyElement>(ValueProp));
		ValueProp->CopyCompleteValue(ValueCopy->GetObjAddress(), Value);
	});
	if (!bKeyRedirected)
	{
		return;
	}

	MapOps.Empty(PropertyValue);
	// Keys sit at even positions with their values right after them: two pairs fill four slots,
	// and Index takes 0 and 2.
	for (int32 Index = 0; Index + 1 < Pairs.Num(); Index += 2)
	{
		MapOps.Add(PropertyValue, Pairs[Index]->GetObjAddress(), Pairs[Index + 1]->GetObjAddress());
	}
}

bool FMapProperty::IdenticalValues(const void* A, const void* B) const
{
	void* MapB = const_cast<void*>(B);
	if (MapOps.Num(A) != MapOps.Num(B))
	{
		return false;
	}
	bool bIdentical = true;
	MapOps.ForEachPair(const_cast<void*>(A), [&](const void* Key, void* Value) {
		// ForEachPair has no early exit, so after the first mismatch the lookup is skipped and the
		// result stays false. With equal counts, finding each key of A in B is enough, whatever
		// the order.
		const void* Other = bIdentical ? MapOps.FindValue(MapB, Key) : nullptr;
		bIdentical = Other && ValueProp->Identical(Value, Other);
	});
	return bIdentical;
}
