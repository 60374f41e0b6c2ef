#pragma once

#include "CoreMinimal.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "Subsystems/Subsystem.h"

/**
 * The subsystems of one outer: an instance of every non-abstract class derived from the base type, made in class
 * registration order unless the class declines. Deinitialize runs them down in the reverse of the order they finished
 * initializing, so a subsystem goes before those it depends on.
 */
class ENGINE_API FSubsystemCollectionBase
{
public:
	FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
	FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;

	/** Only while initializing: makes and initializes the subsystem now if it is not yet there; null when declined. */
	USubsystem* InitializeDependency(TSubclassOf<USubsystem> SubsystemClass);
	template<class TSubsystemClass>
	TSubsystemClass* InitializeDependency()
	{
		return Cast<TSubsystemClass>(InitializeDependency(TSubsystemClass::StaticClass()));
	}

	/** Does nothing when already initialized. */
	void Initialize(UObject* NewOuter);
	void Deinitialize();
	bool IsInitialized() const { return Outer != nullptr; }

	/** The subsystem of exactly that class, else the first one derived from it. */
	USubsystem* GetSubsystemInternal(UClass* SubsystemClass) const;

protected:
	explicit FSubsystemCollectionBase(UClass* InBaseType);

private:
	USubsystem* AddAndInitializeSubsystem(UClass* SubsystemClass);

	UClass* BaseType;
	UObject* Outer = nullptr;
	bool bPopulating = false;
	TMap<UClass*, USubsystem*> SubsystemMap;
	TArray<USubsystem*> InitializedOrder;
};

template<class TBaseType>
class FSubsystemCollection : public FSubsystemCollectionBase
{
public:
	FSubsystemCollection()
		: FSubsystemCollectionBase(TBaseType::StaticClass())
	{
	}

	template<class TSubsystemClass>
	TSubsystemClass* GetSubsystem(const TSubclassOf<TSubsystemClass>& SubsystemClass) const
	{
		return Cast<TSubsystemClass>(GetSubsystemInternal(SubsystemClass));
	}
};
