/*
 * Creates one subsystem for each concrete class under BaseType and owns their order of setup and
 * teardown. Initialize walks the loaded classes, and a subsystem being set up can call
 * InitializeDependency to have another one ready first. Deinitialize undoes this in reverse and
 * clears the outer, after which the collection can be initialized again.
 */
#include "Subsystems/SubsystemCollection.h"

#include "UObject/UObjectIterator.h"

FSubsystemCollectionBase::FSubsystemCollectionBase(UClass* InBaseType)
	: BaseType(InBaseType)
{
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(TSubclassOf<USubsystem> SubsystemClass)
{
	// Dependencies can be requested only while Initialize is running.
	if (!bPopulating || !SubsystemClass || !SubsystemClass->IsChildOf(BaseType))
	{
		return nullptr;
	}
	return AddAndInitializeSubsystem(SubsystemClass);
}

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
	if (Outer || !NewOuter)
	{
		return;
	}
	Outer = NewOuter;
	bPopulating = true;
	// Gathered first, because creating subsystems adds objects to the very set the iterator walks.
	TArray<UClass*> Classes;
	for (TObjectIterator<UClass> It; It; ++It)
	{
		if (It->IsChildOf(BaseType) && !It->HasAnyClassFlags(CLASS_Abstract))
		{
			Classes.Add(*It);
		}
	}
	for (UClass* Class : Classes)
	{
		AddAndInitializeSubsystem(Class);
	}
	bPopulating = false;
}

void FSubsystemCollectionBase::Deinitialize()
{
	// If A asked for B during setup, the order is B, A; going backwards lets A shut down while B
	// still works.
	for (int32 Index = InitializedOrder.Num() - 1; Index >= 0; --Index)
	{
		InitializedOrder[Index]->Deinitialize();
	}
	InitializedOrder.Empty();
	SubsystemMap.Empty();
	Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(UClass* SubsystemClass) const
{
	if (!SubsystemClass)
	{
		return nullptr;
	}
	if (USubsystem* const* Exact = SubsystemMap.Find(SubsystemClass))
	{
		return *Exact;
	}
	// No exact match, so a base class finds a derived subsystem; with several, the first in map
	// order wins.
	for (const TPair<UClass*, USubsystem*>& Pair : SubsystemMap)
	{
		if (Pair.Key->IsChildOf(SubsystemClass))
		{
			return Pair.Value;
		}
	}
	return nullptr;
}

// The subsystem is in the map before its Initialize runs, so a dependency cycle finds it instead of recursing.
USubsystem* FSubsystemCollectionBase::AddAndInitializeSubsystem(UClass* SubsystemClass)
{
	if (USubsystem* const* Existing = SubsystemMap.Find(SubsystemClass))
	{
		return *Existing;
	}
	const USubsystem* Default = SubsystemClass->GetDefaultObject<USubsystem>();
	// The class default object is asked, so a refusal costs no instance.
	if (!Default || !Default->ShouldCreateSubsystem(Outer))
	{
		return nullptr;
	}
	USubsystem* Subsystem = NewObject<USubsystem>(Outer, SubsystemClass);
	if (!Subsystem)
	{
		return nullptr;
	}
	SubsystemMap.Add(SubsystemClass, Subsystem);
	Subsystem->Initialize(*this);
	// Added after Initialize returns, which places dependencies ahead of the subsystem that
	// requested them.
	InitializedOrder.Add(Subsystem);
	return Subsystem;
}
