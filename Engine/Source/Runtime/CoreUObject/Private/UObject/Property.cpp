/*
 * Holds the behaviour shared by all property types: comparing, reading and writing values, either
 * directly or inside a container object. The direct functions work on the value's address, while
 * the _InContainer ones go through a getter or setter where the property has one. Subclasses
 * supply the text format through ExportTextItem_Direct and ImportText_Internal. Temporary values
 * live in FDefaultConstructedPropertyElement, which frees them on every return path.
 */
#include "UObject/UnrealType.h"

IMPLEMENT_FIELD(FProperty)

FProperty::FProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps)
	: FField(InOwner, InName)
	, ElementSize(InValueOps.Size)
	, PropertyFlags(InValueOps.Hash ? InFlags | CPF_HasGetValueTypeHash : InFlags)
	, Offset_Internal(InOffset)
	, ValueOps(InValueOps)
{
}

bool FProperty::SameType(const FProperty* Other) const
{
	// The class alone is not enough: two array properties share one, and only the type text tells
	// their element types apart.
	return Other && GetClass() == Other->GetClass() && GetCPPType() == Other->GetCPPType();
}

// A null side stands for the type's default value, so comparing against null asks whether the
// value is still the default.
bool FProperty::Identical(const void* A, const void* B, uint32 /*PortFlags*/) const
{
	if (!A || !B)
	{
		const FDefaultConstructedPropertyElement Default(this);
		return IdenticalValues(A ? A : Default.GetObjAddress(), B ? B : Default.GetObjAddress());
	}
	return IdenticalValues(A, B);
}

bool FProperty::IdenticalValues(const void* A, const void* B) const
{
	if (ValueOps.Equals)
	{
		return ValueOps.Equals(A, B);
	}
	// Types without an equality operation are equal when they export to the same text, case
	// included.
	FString TextA;
	FString TextB;
	ExportTextItem_Direct(TextA, A, nullptr, nullptr, PPF_None);
	ExportTextItem_Direct(TextB, B, nullptr, nullptr, PPF_None);
	return TextA.Equals(TextB, ESearchCase::CaseSensitive);
}

const TCHAR* FProperty::ImportText_Direct(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const
{
	if (!Buffer || !PropertyValue)
	{
		return nullptr;
	}
	// Read into a copy so a failure halfway through leaves the value as it was.
	const FDefaultConstructedPropertyElement Scratch(this);
	// Starting from the current value also lets text that names only some members of a struct keep
	// the others.
	CopyCompleteValue(Scratch.GetObjAddress(), PropertyValue);
	const TCHAR* End = ImportText_Internal(Buffer, Scratch.GetObjAddress(), OwnerObject, PortFlags);
	if (End)
	{
		MoveValue(PropertyValue, Scratch.GetObjAddress());
	}
	return End;
}

void FProperty::SetValue_InContainer(void* Container, const void* InValue) const
{
	// A setter takes the place of the plain copy, so whatever else it does to the container
	// happens here too.
	if (SetterFunc)
	{
		SetterFunc(Container, InValue);
		return;
	}
	CopyCompleteValue(ContainerPtrToValuePtr<void>(Container), InValue);
}

void FProperty::GetValue_InContainer(const void* Container, void* OutValue) const
{
	// OutValue must already be an initialised value, since the plain copy below assigns over it.
	if (GetterFunc)
	{
		GetterFunc(Container, OutValue);
		return;
	}
	CopyCompleteValue(OutValue, ContainerPtrToValuePtr<void>(Container));
}

void FProperty::ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// Without a getter the values are exported in place, and Index selects the element.
	if (!HasGetter())
	{
		ExportTextItem_Direct(ValueStr, ContainerPtrToValuePtr<void>(Data, Index), Delta ? ContainerPtrToValuePtr<void>(Delta, Index) : nullptr, Parent, PortFlags, ExportRootScope);
		return;
	}
	const FDefaultConstructedPropertyElement Value(this);
	// Made even when Delta is null, but then it is not passed on, so the export sees no default
	// instead of an empty one.
	const FDefaultConstructedPropertyElement DeltaValue(this);
	GetValue_InContainer(Data, Value.GetObjAddress());
	if (Delta)
	{
		GetValue_InContainer(Delta, DeltaValue.GetObjAddress());
	}
	ExportTextItem_Direct(ValueStr, Value.GetObjAddress(), Delta ? DeltaValue.GetObjAddress() : nullptr, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FProperty::ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags) const
{
	if (!Container)
	{
		return nullptr;
	}
	// With no accessor the value is edited in place; ImportText_Direct already protects it against
	// a failed read.
	if (!HasSetterOrGetter())
	{
		return ImportText_Direct(Buffer, ContainerPtrToValuePtr<void>(Container), OwnerObject, PortFlags);
	}
	// Text may give part of a struct, so it is read over the current value before the whole goes to the setter.
	const FDefaultConstructedPropertyElement Value(this);
	GetValue_InContainer(Container, Value.GetObjAddress());
	const TCHAR* End = ImportText_Direct(Buffer, Value.GetObjAddress(), OwnerObject, PortFlags);
	if (End)
	{
		// Reached only after a full read, so the setter does not run for text that failed.
		SetValue_InContainer(Container, Value.GetObjAddress());
	}
	return End;
}

// The default for types that hold no object references. A type that does hold them must override
// this, or instancing leaves its references pointing at the source's objects.
void FProperty::VisitObjectReferences(void* /*PropertyValue*/, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> /*Visitor*/) const
{
}

FDefaultConstructedPropertyElement::FDefaultConstructedPropertyElement(const FProperty* InProperty)
	: Property(InProperty)
	, Obj(::operator new(size_t(InProperty->GetSize()), std::align_val_t(size_t(InProperty->GetMinAlignment()))))
{
	// The memory is raw until this call, and the destructor relies on a live value being there.
	Property->InitializeValue(Obj);
}

FDefaultConstructedPropertyElement::~FDefaultConstructedPropertyElement()
{
	// The value is destroyed before its memory goes. The delete must be given the same alignment
	// as the new, so Property has to outlive this element.
	Property->DestroyValue(Obj);
	::operator delete(Obj, std::align_val_t(size_t(Property->GetMinAlignment())));
}
