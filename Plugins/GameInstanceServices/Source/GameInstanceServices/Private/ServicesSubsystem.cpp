/*
 * Creates services on demand and keeps one instance per resolved class. A request first goes
 * through the replacement tables, and the result is cached, so settings are consulted once per
 * requested class. The resolved class then keys the live services, which lets several requested
 * classes share an instance. When the game instance starts, the configured startup services are
 * created through the same path, and then the services that exist by then get PostStartup.
 */
#include "ServicesSubsystem.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "ServiceBase.h"
#include "ServicesPlatform.h"
#include "ServicesSubsystemSettings.h"

namespace
{
	/** In-memory class if there is one, else a synchronous load when the reference names a path. */
	UClass* LoadClassOf(const TSoftClassPtr<UServiceBase>& Reference)
	{
		if (UClass* Loaded = Reference.Get())
		{
			return Loaded;
		}
		return Reference.IsNull() ? nullptr : Reference.LoadSynchronous();
	}

	bool IsServiceClass(const UClass* Class)
	{
		return IsValid(Class) && Class->IsChildOf(UServiceBase::StaticClass());
	}

	/** A replacement entry decides the result even when its class does not resolve. */
	UClass* FindReplacement(const TMap<TSoftClassPtr<UServiceBase>, TSoftClassPtr<UServiceBase>>& References, const TSoftClassPtr<UServiceBase>& Requested, bool& bOutHasEntry)
	{
		const TSoftClassPtr<UServiceBase>* Replacement = References.Find(Requested);
		bOutHasEntry = Replacement != nullptr;
		if (!Replacement)
		{
			return nullptr;
		}
		UClass* Class = LoadClassOf(*Replacement);
		return IsServiceClass(Class) ? Class : nullptr;
	}
}

void UServicesSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	FWorldDelegates::OnStartGameInstance.AddUObject(this, &UServicesSubsystem::HandleStartGameInstance);
}

void UServicesSubsystem::Deinitialize()
{
	// A service may request another one while shutting down, which would add to Services, so the
	// loop walks a copy.
	TArray<TObjectPtr<UServiceBase>> Recorded;
	Services.GenerateValueArray(Recorded);
	for (UServiceBase* Service : Recorded)
	{
		Service->Deinitialize();
	}
	Super::Deinitialize();
}

UServiceBase* UServicesSubsystem::GetService(TSubclassOf<UServiceBase> ServiceClass)
{
	UClass* Class = ResolveServiceClass(ServiceClass);
	if (!Class)
	{
		return nullptr;
	}
	if (const TObjectPtr<UServiceBase>* Existing = Services.Find(Class))
	{
		return *Existing;
	}
	// Two services that request each other from Init would otherwise recurse without end; the
	// inner request gets the object whose Init has not yet returned.
	if (UServiceBase* const* UnderConstruction = ServicesBeingInitialized.Find(Class))
	{
		return *UnderConstruction;
	}

	// The subsystem as outer is what Init casts to OwningSubsystem and what GetWorld goes through.
	UServiceBase* Service = NewObject<UServiceBase>(this, Class, Class->GetFName());
	if (!Service)
	{
		return nullptr;
	}
	ServicesBeingInitialized.Add(Class, Service);
	Service->Init();
	// The service moves to Services only after Init returns, so whatever that map holds has
	// finished Init.
	ServicesBeingInitialized.Remove(Class);
	Services.Add(Class, Service);
	return Service;
}

UServiceBase* UServicesSubsystem::K2_GetService(const UObject* WorldContextObject, TSubclassOf<UServiceBase> ServiceClass)
{
	UGameInstance* GameInstance = UGameplayStatics::GetGameInstance(WorldContextObject);
	if (!GameInstance)
	{
		return nullptr;
	}
	UServicesSubsystem* Subsystem = GameInstance->GetSubsystem<UServicesSubsystem>();
	if (!IsValid(Subsystem))
	{
		return nullptr;
	}
	return Subsystem->GetService(ServiceClass);
}

void UServicesSubsystem::HandleStartGameInstance(UGameInstance* /*GameInstance*/)
{
	const UServicesSubsystemSettings* Settings = GetDefault<UServicesSubsystemSettings>();
	for (const TSoftClassPtr<UServiceBase>& Entry : Settings->StartupServices)
	{
		UClass* Class = LoadClassOf(Entry);
		if (IsServiceClass(Class))
		{
			GetService(Class);
		}
	}

	// PostStartup may create further services and change the map, hence the copy. A service
	// created from here on gets Init but no PostStartup.
	TArray<TObjectPtr<UServiceBase>> Snapshot;
	Services.GenerateValueArray(Snapshot);
	for (UServiceBase* Service : Snapshot)
	{
		Service->PostStartup();
	}
}

UClass* UServicesSubsystem::ResolveServiceClass(TSubclassOf<UServiceBase> ServiceClass)
{
	if (!ServiceClass)
	{
		return nullptr;
	}
	if (UClass* const* Cached = CachedServiceReferences.Find(ServiceClass))
	{
		return *Cached;
	}

	const UServicesSubsystemSettings* Settings = GetDefault<UServicesSubsystemSettings>();
	const TSoftClassPtr<UServiceBase> Requested(ServiceClass.Get());
	bool bHasEntry = false;
	// Replacement is a single step: with A mapped to B and B to C, a request for A gives B, while
	// a request for B gives C.
	UClass* Resolved = FindReplacement(Settings->ServicesReferences, Requested, bHasEntry);
	if (!bHasEntry)
	{
		if (const FPlatformServiceReference* Platform = Settings->PlatformServiceReferences.Find(UE::GameInstanceServices::BuildPlatformFilter))
		{
			Resolved = FindReplacement(Platform->ServicesReferences, Requested, bHasEntry);
		}
	}
	if (!bHasEntry)
	{
		Resolved = IsServiceClass(ServiceClass.Get()) ? ServiceClass.Get() : nullptr;
	}

	// A null result is cached too, so a class that failed to resolve is not tried again.
	CachedServiceReferences.Add(ServiceClass, Resolved);
	return Resolved;
}
