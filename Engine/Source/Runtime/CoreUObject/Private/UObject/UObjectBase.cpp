/*
 * Answers questions about an object from two sources: its own flags, and the chain of outers that
 * ends at an object with no outer. Garbage state is a single flag bit that is set, cleared and
 * tested here. Path names, containment and template checks all follow GetOuter() upward, while
 * type checks are handed to the object's class.
 */
#include "UObject/UObjectBase.h"

#include "ObjectConstruction.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

UObjectBase::UObjectBase()
{
	UE::CoreUObject::Private::FObjectBaseAccess::InitFromConstruction(*this);
}

void UObjectBaseUtility::MarkAsGarbage()
{
	// Class default objects and objects flagged RF_MarkAsNative silently keep their state, so
	// IsGarbage() can still be false after this call.
	if (!HasAnyFlags(RF_ClassDefaultObject | RF_MarkAsNative))
	{
		SetFlags(RF_MirroredGarbage);
	}
}

void UObjectBaseUtility::ClearGarbage()
{
	ClearFlags(RF_MirroredGarbage);
}

bool UObjectBaseUtility::IsGarbage() const
{
	return HasAnyFlags(RF_MirroredGarbage);
}

bool UObjectBaseUtility::IsTemplate(EObjectFlags TemplateTypes) const
{
	// Starts at the object itself, so a sub-object without the flags still counts when something
	// that contains it, such as a class default object, has them.
	for (const UObjectBaseUtility* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return TEXT("None");
	}
	FString Result;
	const UObject* Outer = GetOuter();
	if (Outer && Outer != StopOuter)
	{
		Result = Outer->GetPathName(StopOuter);
		// The first object below a package's top-level object is a sub-object: "Pkg.Asset:Sub.Inner".
		const UObject* OuterOuter = Outer->GetOuter();
		// Looks at the real outers even past StopOuter, so "Pkg.Asset:Sub" relative to Pkg becomes
		// "Asset:Sub", and relative to Asset just "Sub".
		const bool bSubobjectOfAsset = !Outer->IsA<UPackage>() && OuterOuter && OuterOuter->IsA<UPackage>();
		Result += bSubobjectOfAsset ? TEXT(":") : TEXT(".");
	}
	Result += GetName();
	return Result;
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter) const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName(StopOuter);
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObjectBaseUtility* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	// The topmost object need not be a package; an object whose chain ends elsewhere gets null.
	return Top->IsA<UPackage>() ? static_cast<UPackage*>(const_cast<UObjectBaseUtility*>(Top)) : nullptr;
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	// Starts at the outer, so an object is not in itself, and a null SomeOuter gives false.
	for (const UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

UObject* UObjectBaseUtility::GetTypedOuter(const UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	return GetClass()->IsChildOf(SomeBase);
}

bool UObjectBaseUtility::ImplementsInterfaceClass(const UClass* InterfaceClass) const
{
	return GetClass()->ImplementsInterface(InterfaceClass);
}
