#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/UObjectGlobals.h"
#include "Serialization/StructuredArchive.h"

class FArchive;
class FProperty;
class UFunction;
class UWorld;

/** The base of every reflected class. */
class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	DECLARE_CLASS(UObject, UObject, COREUOBJECT_API)

public:
	UObject() = default;
	explicit UObject(const FObjectInitializer& ObjectInitializer);

	/** The world this object lives in: the outer's by default, null at the top. */
	virtual UWorld* GetWorld() const;

	/** Runs once the object's properties hold their archetype's values and its sub-objects are instanced. */
	virtual void PostInitProperties();
	virtual void PostLoad();
	virtual void PostDuplicate(bool bDuplicateForPIE);
	virtual void BeginDestroy();
	virtual void FinishDestroy();
	/** Marks the object as garbage and runs BeginDestroy once; false when it had already begun. */
	bool ConditionalBeginDestroy();

	/** Reflected properties as tagged values. */
	virtual void Serialize(FArchive& Ar);
	/** The record form, as packages serialize objects: by default the archive form over the record's archive. */
	virtual void Serialize(FStructuredArchive::FRecord Record);

	/** Reads the Config properties of the class chain from the class's config section. */
	void LoadConfig(UClass* ConfigClass = nullptr, const TCHAR* InFilename = nullptr, uint32 PropagationFlags = 0, FProperty* PropertyToLoad = nullptr);
	void SaveConfig(uint64 RequiredPropertyFlags = CPF_Config, const TCHAR* InFilename = nullptr);
	/** Rewrites the class's section of Config/Default<ConfigName>.ini from this object. */
	void UpdateDefaultConfigFile(const FString& SpecificFileLocation = FString());
	FString GetDefaultConfigFilename() const;

	/**
	 * The one door for reflected calls. A content override of the function on this object's class runs if there is
	 * one, else the native body if the function has one; otherwise nothing runs and Parms keeps its values. A static
	 * function runs on its class default object. A null function, or one of an unrelated class, does nothing.
	 */
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	/** Searches the class chain, then the interfaces the class implements. */
	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;

	/** The I-class part of this object for a native implementer; null for content-only implementers and others. */
	void* GetInterfaceAddress(UClass* InterfaceClass);
	const void* GetInterfaceAddress(UClass* InterfaceClass) const;
	void* GetNativeInterfaceAddress(UClass* InterfaceClass);
	const void* GetNativeInterfaceAddress(UClass* InterfaceClass) const;

	/** What new objects of this object's kind start from: the matching sub-object of the outer's archetype, else the class default object. */
	UObject* GetArchetype() const;

	/**
	 * Creates a sub-object owned by this object. Valid only inside this object's constructor; elsewhere null.
	 * The outer's class may replace the class (SetDefaultSubobjectClass) or suppress it (DoNotCreateDefaultSubobject).
	 */
	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(), TReturnType::StaticClass(), /*bIsRequired*/ true, bTransient));
	}
	/** A sub-object a subclass may suppress with DoNotCreateDefaultSubobject. */
	template<class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(), TReturnType::StaticClass(), /*bIsRequired*/ false, bTransient));
	}
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient);
};

/** Non-null and not marked as garbage. */
FORCEINLINE bool IsValid(const UObject* Test)
{
	return Test && !Test->IsGarbage();
}

/** Like IsValid for an object that must not be null. */
FORCEINLINE bool IsValidChecked(const UObject* Test)
{
	check(Test);
	return !Test->IsGarbage();
}

// Game code expects object pointers and casts wherever UObject is known, as in the engine.
#include "UObject/ObjectPtr.h"
#include "Templates/Casts.h"
