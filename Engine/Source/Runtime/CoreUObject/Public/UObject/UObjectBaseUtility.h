#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectBase.h"

class UPackage;

/** Flags, names, paths and the class and outer queries every object answers. */
class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
public:
	void SetFlags(EObjectFlags NewFlags) { SetFlagsTo(GetFlags() | NewFlags); }
	void ClearFlags(EObjectFlags FlagsToClear) { SetFlagsTo(GetFlags() & ~FlagsToClear); }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) == FlagsToCheck; }

	/**
	 * Kills the object for everyone who asks: IsValid turns false and weak pointers and delegate bindings to it go dead
	 * now. Its memory stays until the object system shuts down. Class default objects and compiled-in types refuse.
	 */
	void MarkAsGarbage();
	void ClearGarbage();
	bool IsGarbage() const;

	/** True for class default objects, archetypes, and anything inside one of them. */
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;

	FString GetName() const { return GetFName().ToString(); }
	/** "/Script/Module.Class", "/Game/Dir/Asset.Asset", "/Game/Map.Map:PersistentLevel.Actor". */
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	/** "ClassName PathName". */
	FString GetFullName(const UObject* StopOuter = nullptr) const;

	/** The package at the top of the outer chain. */
	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }
	/** True when SomeOuter is anywhere in this object's outer chain. */
	bool IsIn(const UObject* SomeOuter) const;
	UObject* GetTypedOuter(const UClass* Target) const;
	template<class T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}

	bool IsA(const UClass* SomeBase) const;
	template<class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	/** True when the class implements the interface, natively or in content only. */
	template<class TInterfaceClass>
	bool Implements() const
	{
		return ImplementsInterfaceClass(TInterfaceClass::StaticClass());
	}

private:
	bool ImplementsInterfaceClass(const UClass* InterfaceClass) const;
};
