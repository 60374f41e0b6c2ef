/*
 * Collects a description of a map and registers a factory that builds its world on load. The
 * chained calls only store settings and actors or add to Errors, and a single error makes Register
 * refuse. The factory then creates the world, imports the world settings, and spawns, configures
 * and finishes the actors in order; any failure cleans up the world and yields null.
 */
#include "Content/ActorContentClass.h"

#include "Content/ContentRegistry.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UnrealType.h"

namespace
{
	/** Sets a property, or one of an object a property refers to ("Mesh.BoxExtent"), from its text form. */
	bool ImportPropertyValue(UObject* Target, const FString& PropertyPath, const FString& Value)
	{
		int32 Dot = INDEX_NONE;
		const bool bNested = PropertyPath.FindChar(TEXT('.'), Dot);
		const FString Head = bNested ? PropertyPath.Left(Dot) : PropertyPath;
		FProperty* Property = Target ? FindFProperty<FProperty>(Target->GetClass(), FName(*Head)) : nullptr;
		if (!Property)
		{
			return false;
		}
		// "Mesh.BoxExtent" splits at 4: "Mesh" is looked up here and "BoxExtent" on the object it
		// refers to, so longer paths descend one object per call. An unset reference arrives as a
		// null Target and fails.
		if (bNested)
		{
			const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property);
			return ObjectProperty && ImportPropertyValue(ObjectProperty->GetObjectPropertyValue_InContainer(Target), PropertyPath.RightChop(Dot + 1), Value);
		}
		const TCHAR* End = Property->ImportText_InContainer(*Value, Target, Target, PPF_None);
		// Import stops where it no longer understands the text, so anything but whitespace left
		// over counts as a failure.
		return End && FString(End).TrimStartAndEnd().IsEmpty();
	}

	bool IsPlaceable(const UClass* ActorClass)
	{
		return ActorClass && !ActorClass->HasAnyClassFlags(CLASS_Abstract) && ActorClass->IsChildOf(AActor::StaticClass());
	}

	bool ImportPropertyValues(UObject* Target, const FMapContentBuilder::FPropertyValues& Values)
	{
		for (const TPair<FString, FString>& Value : Values)
		{
			if (!ImportPropertyValue(Target, Value.Key, Value.Value))
			{
				return false;
			}
		}
		return true;
	}
}

FMapContentBuilder::FMapContentBuilder(const TCHAR* InPackagePath)
{
	const FSoftObjectPath Path(InPackagePath);
	if (Path.IsNull() || !Path.GetAssetName().IsEmpty() || !Path.GetSubPathString().IsEmpty())
	{
		Errors.Add(FString::Printf(TEXT("'%s' is not a package path like /Game/Maps/Name"), InPackagePath ? InPackagePath : TEXT("")));
		return;
	}
	PackagePath = Path.GetLongPackageName();
}

FMapContentBuilder& FMapContentBuilder::WorldSetting(const TCHAR* PropertyPath, const TCHAR* Value)
{
	if (!PropertyPath || !Value)
	{
		Errors.Add(TEXT("a world setting needs a property and a value"));
		return *this;
	}
	WorldSettings.Add({PropertyPath, Value});
	return *this;
}

FMapContentBuilder& FMapContentBuilder::Actor(UClass* ActorClass, const FTransform& Transform, FPropertyValues Properties)
{
	if (!IsPlaceable(ActorClass))
	{
		Errors.Add(FString::Printf(TEXT("%s cannot be placed in a map"), ActorClass ? *ActorClass->GetName() : TEXT("None")));
		return *this;
	}
	Actors.Add({ActorClass, FSoftObjectPath(), Transform, MoveTemp(Properties)});
	return *this;
}

FMapContentBuilder& FMapContentBuilder::Actor(const TCHAR* ActorClassPath, const FTransform& Transform, FPropertyValues Properties)
{
	const FSoftObjectPath ClassPath(ActorClassPath);
	if (ClassPath.IsNull())
	{
		Errors.Add(FString::Printf(TEXT("'%s' is not a class path"), ActorClassPath ? ActorClassPath : TEXT("")));
		return *this;
	}
	// A path can't be checked until its class is loaded, so LoadPlacedClass does that when the map
	// is built, and a bad class fails the load rather than Register.
	Actors.Add({nullptr, ClassPath, Transform, MoveTemp(Properties)});
	return *this;
}

UClass* FMapContentBuilder::LoadPlacedClass(const FPlacedActor& Placed)
{
	if (Placed.Class)
	{
		return Placed.Class;
	}
	UClass* Loaded = LoadClass<AActor>(nullptr, *Placed.ClassPath.ToString());
	// LoadClass ensures an actor class but can still give an abstract one.
	return IsPlaceable(Loaded) ? Loaded : nullptr;
}

// The factory runs on every load of a map whose last world has died, building a fresh world each time.
bool FMapContentBuilder::Register()
{
	if (!Errors.IsEmpty())
	{
		return false;
	}
	int32 LastSlash = INDEX_NONE;
	PackagePath.FindLastChar(TEXT('/'), LastSlash);
	const FName MapName(*PackagePath.RightChop(LastSlash + 1));
	// The lambda owns copies, so the builder may be a temporary, and steps added after Register
	// don't reach this factory. For "/Game/Maps/Arena" the registry key becomes
	// "/Game/Maps/Arena.Arena", matching the world named "Arena" in that package.
	FContentRegistry::Get().RegisterFactory(FSoftObjectPath(*PackagePath), [Package = PackagePath, MapName, Settings = WorldSettings, Placed = Actors]() -> UObject*
		{
			UWorld* World = UWorld::CreateWorld(EWorldType::Game, MapName, CreatePackage(*Package));
			if (!World)
			{
				return nullptr;
			}
			bool bLoaded = ImportPropertyValues(World->GetWorldSettings(), Settings);
			for (const FPlacedActor& Entry : Placed)
			{
				FActorSpawnParameters SpawnParameters;
				// Deferring leaves the actor unfinished until FinishSpawning, so the property
				// values are in place before its construction completes.
				SpawnParameters.bDeferConstruction = true;
				UClass* const Class = bLoaded ? LoadPlacedClass(Entry) : nullptr;
				AActor* Actor = Class ? World->SpawnActor(Class, &Entry.Transform, SpawnParameters) : nullptr;
				// After one failure Class and Actor stay null, so bLoaded remains false and the
				// remaining actors are skipped.
				bLoaded = Actor && ImportPropertyValues(Actor, Entry.Properties);
				if (bLoaded)
				{
					Actor->FinishSpawning(Entry.Transform);
				}
			}
			if (!bLoaded)
			{
				World->CleanupWorld();
				return nullptr;
			}
			return World;
		});
	return true;
}
