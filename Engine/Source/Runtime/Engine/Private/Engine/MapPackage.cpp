/*
 * Saves a world to a binary map file and builds a world back from it. The file holds a magic
 * number, a version, the world settings' properties and an actor count, then for each actor a
 * class path, a transform and its components as name and byte block. SaveMap and LoadMap must keep
 * the same order, and a change of layout needs a new version number. A part that does not load
 * fails the whole map.
 */
#include "Engine/MapPackage.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "Engine/Level.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"
#include "Serialization/StructuredArchive.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPath.h"

namespace
{
	constexpr uint32 MapFileMagic = 0x50414D54;
	// 2: the world settings are stored ahead of the actors.
	constexpr int32 MapFileVersion = 2;

	// Returned by reference so that SetMapsContentDir can assign it. While it is empty, the
	// project's content directory applies.
	FString& MapsContentDirOverride()
	{
		static FString Dir;
		return Dir;
	}

	// One component as read from the file, held until a component of that name exists on the
	// spawned actor.
	struct FStoredComponent
	{
		FName Name;
		TArray<uint8> Properties;
	};

	/** The object's properties as a package holds them: the record form, through a persistent archive. */
	bool SerializeObject(UObject* Object, FArchive& Inner)
	{
		FObjectAndNameAsStringProxyArchive Ar(Inner, /*bInLoadIfFindFails*/ true);
		FStructuredArchive Structured(Ar);
		Object->Serialize(Structured.Open().EnterRecord());
		// Loading must use up the whole block; bytes left over mean that the data does not match
		// what the object reads.
		return !Ar.IsError() && (!Ar.IsLoading() || Ar.AtEnd());
	}

	/**
	 * As a package save does, a first persistent pass lets the object settle what it stores (an identifier it assigns
	 * after its properties are written, say) before the pass that is written.
	 */
	bool SaveObject(UObject* Object, TArray<uint8>& OutBytes)
	{
		TArray<uint8> Harvested;
		FMemoryWriter Harvest(Harvested, /*bIsPersistent*/ true);
		FMemoryWriter Writer(OutBytes, /*bIsPersistent*/ true);
		return SerializeObject(Object, Harvest) && SerializeObject(Object, Writer);
	}

	bool LoadObjectProperties(UObject* Object, const TArray<uint8>& Bytes)
	{
		FMemoryReader Reader(Bytes, /*bIsPersistent*/ true);
		return SerializeObject(Object, Reader);
	}

	UActorComponent* FindComponent(const AActor* Actor, FName Name)
	{
		TArray<UActorComponent*> Components;
		Actor->GetComponents(Components);
		UActorComponent* const* Found = Components.FindByPredicate([Name](const UActorComponent* Component) { return Component->GetFName() == Name; });
		return Found ? *Found : nullptr;
	}

	void SerializeTransform(FArchive& Ar, FTransform& Transform)
	{
		// The same code serves both directions. When saving, the archive writes these locals; when
		// loading, it overwrites them, and the transform is rebuilt from the result.
		FVector Location = Transform.GetLocation();
		FRotator Rotation = Transform.Rotator();
		FVector Scale = Transform.GetScale3D();
		Ar << Location.X << Location.Y << Location.Z << Rotation.Pitch << Rotation.Yaw << Rotation.Roll << Scale.X << Scale.Y << Scale.Z;
		Transform = FTransform(Rotation, Location, Scale);
	}

	/** Spawns one stored actor; false when its class is gone or its components do not load. */
	bool LoadActor(UWorld* World, FArchive& Ar)
	{
		FString ClassPath;
		FTransform Transform;
		Ar << ClassPath;
		SerializeTransform(Ar, Transform);
		int32 NumComponents = 0;
		Ar << NumComponents;
		// The count comes from the file, so it is checked before the loop uses it.
		if (Ar.IsError() || !Ar.CanLoadCount(NumComponents, 8))
		{
			return false;
		}
		// The actor's full record is read before anything is spawned, so a truncated one adds no
		// actor to the world.
		TArray<FStoredComponent> Stored;
		for (int32 Index = 0; Index < NumComponents && !Ar.IsError(); ++Index)
		{
			FStoredComponent& Component = Stored[Stored.AddDefaulted()];
			Ar << Component.Name << Component.Properties;
		}
		UClass* Class = Ar.IsError() ? nullptr : LoadClass<AActor>(nullptr, *ClassPath);
		if (!Class || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			return false;
		}

		FActorSpawnParameters SpawnParameters;
		// Construction is deferred so that native components have their stored properties before
		// FinishSpawning is called.
		SpawnParameters.bDeferConstruction = true;
		AActor* Actor = World->SpawnActor(Class, &Transform, SpawnParameters);
		if (!Actor)
		{
			return false;
		}
		// Native components exist now; those of the construction script once the actor has finished spawning.
		TArray<FStoredComponent*> Later;
		for (FStoredComponent& Component : Stored)
		{
			UActorComponent* Found = FindComponent(Actor, Component.Name);
			if (Found && !LoadObjectProperties(Found, Component.Properties))
			{
				return false;
			}
			if (!Found)
			{
				// These pointers stay valid because Stored no longer grows once the file has been
				// read.
				Later.Add(&Component);
			}
		}
		Actor->FinishSpawning(Transform);
		for (FStoredComponent* Component : Later)
		{
			UActorComponent* Found = FindComponent(Actor, Component->Name);
			// A stored component that is still missing after spawning has finished fails the
			// actor, and with it the map.
			if (!Found || !LoadObjectProperties(Found, Component->Properties))
			{
				return false;
			}
		}
		return true;
	}
}

FString UE::MapPackage::GetMapFilename(const FString& MapPath)
{
	const FSoftObjectPath Path(MapPath);
	const FString PackageName = Path.GetLongPackageName();
	// Only whole maps under /Game/ have a file. Another root, a '..' that could lead out of the
	// content directory, or a path to a subobject gives an empty name.
	if (!PackageName.StartsWith(TEXT("/Game/")) || PackageName.Contains(TEXT("..")) || !Path.GetSubPathString().IsEmpty())
	{
		return FString();
	}
	const FString ContentDir = MapsContentDirOverride().IsEmpty() ? FPaths::ProjectContentDir() : MapsContentDirOverride();
	// Dropping six characters removes '/Game/', so '/Game/Maps/Town' becomes 'Maps/Town.umap'
	// below the content directory.
	return ContentDir + PackageName.RightChop(6) + TEXT(".umap");
}

void UE::MapPackage::SetMapsContentDir(const FString& ContentDir)
{
	// The trailing slash is added because GetMapFilename joins the parts by plain concatenation.
	// An empty directory stays empty, which removes the override.
	MapsContentDirOverride() = ContentDir.IsEmpty() || ContentDir.EndsWith(TEXT("/")) ? ContentDir : ContentDir + TEXT("/");
}

bool UE::MapPackage::SaveMap(UWorld* World, const FString& Filename)
{
	if (!World || !World->PersistentLevel)
	{
		return false;
	}
	TArray<AActor*> Placed;
	for (AActor* Actor : World->PersistentLevel->Actors)
	{
		// Slots of destroyed actors are null and are skipped. The world settings are stored
		// separately, because CreateWorld spawns them for each new world and loading only fills
		// them in.
		if (IsValid(Actor) && !Actor->IsA<AWorldSettings>())
		{
			Placed.Add(Actor);
		}
	}

	TArray<uint8> Bytes;
	FMemoryWriter Ar(Bytes, /*bIsPersistent*/ true);
	TArray<uint8> WorldSettings;
	if (!World->GetWorldSettings() || !SaveObject(World->GetWorldSettings(), WorldSettings))
	{
		return false;
	}
	// Copied to variables because the archive operator takes references, the same for writing as
	// for reading.
	uint32 Magic = MapFileMagic;
	int32 Version = MapFileVersion;
	int32 NumActors = Placed.Num();
	Ar << Magic << Version << WorldSettings << NumActors;
	for (AActor* Actor : Placed)
	{
		FString ClassPath = Actor->GetClass()->GetPathName();
		FTransform Transform = Actor->GetActorTransform();
		Ar << ClassPath;
		SerializeTransform(Ar, Transform);
		TArray<UActorComponent*> Components;
		Actor->GetComponents(Components);
		int32 NumComponents = Components.Num();
		Ar << NumComponents;
		for (UActorComponent* Component : Components)
		{
			FName Name = Component->GetFName();
			TArray<uint8> Properties;
			if (!SaveObject(Component, Properties))
			{
				return false;
			}
			Ar << Name << Properties;
		}
	}
	// The file is touched only once everything has been serialized in memory, so an object that
	// fails to save leaves an earlier file as it was.
	return !Ar.IsError() && FFileHelper::SaveArrayToFile(Bytes, *Filename);
}

UWorld* UE::MapPackage::LoadMap(const FString& Filename, const FString& MapPath)
{
	TArray<uint8> Bytes;
	if (!FFileHelper::LoadFileToArray(Bytes, *Filename))
	{
		return nullptr;
	}
	FMemoryReader Ar(Bytes, /*bIsPersistent*/ true);
	uint32 Magic = 0;
	int32 Version = 0;
	TArray<uint8> WorldSettings;
	int32 NumActors = 0;
	Ar << Magic << Version;
	// Checked before reading further, because the layout of the rest depends on the version.
	if (Ar.IsError() || Magic != MapFileMagic || Version != MapFileVersion)
	{
		return nullptr;
	}
	Ar << WorldSettings << NumActors;
	if (Ar.IsError() || !Ar.CanLoadCount(NumActors, 8))
	{
		return nullptr;
	}

	const FSoftObjectPath Path(MapPath);
	const FString PackageName = Path.GetLongPackageName();
	// The world takes the last part of the package name: '/Game/Maps/Town' gives a world named
	// 'Town' inside that package.
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, FName(*FPaths::GetBaseFilename(PackageName)), CreatePackage(*PackageName));
	bool bLoaded = World && World->GetWorldSettings() && LoadObjectProperties(World->GetWorldSettings(), WorldSettings);
	for (int32 Index = 0; Index < NumActors && bLoaded; ++Index)
	{
		bLoaded = LoadActor(World, Ar);
	}
	// Bytes left after the last actor also count as failure. A partly built world is cleaned up
	// here and not handed to the caller.
	if (!bLoaded || !Ar.AtEnd())
	{
		if (World)
		{
			World->CleanupWorld();
		}
		return nullptr;
	}
	return World;
}
