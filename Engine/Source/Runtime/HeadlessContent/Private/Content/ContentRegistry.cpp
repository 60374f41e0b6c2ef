/*
 * Answers asset loads from a table keyed by asset path. Registering a path stores either a factory
 * or an object in its entry; LoadAsset then tries the object in memory, the one the entry
 * remembers, and last the factory through RunFactory. The constructor installs the singleton as
 * the asset source and the destructor removes it, while a static object at the end creates it
 * during start-up.
 */
#include "Content/ContentRegistry.h"

#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

FContentRegistry& FContentRegistry::Get()
{
	static FContentRegistry Registry;
	return Registry;
}

FContentRegistry::FContentRegistry()
{
	UE::CoreUObject::SetAssetSource(this);
}

FContentRegistry::~FContentRegistry()
{
	UE::CoreUObject::SetAssetSource(nullptr);
}

FName FContentRegistry::GetAssetKey(const FSoftObjectPath& AssetPath)
{
	if (AssetPath.IsNull() || !AssetPath.GetAssetName().IsEmpty())
	{
		return AssetPath.GetAssetPathName();
	}
	const FString Package = AssetPath.GetLongPackageName();
	int32 LastSlash = INDEX_NONE;
	Package.FindLastChar(TEXT('/'), LastSlash);
	// "/Game/Dir/Asset" has its last slash at 9, so RightChop(10) gives "Asset". Without a slash
	// the index stays -1 and the whole name is repeated.
	return FName(Package + TEXT(".") + Package.RightChop(LastSlash + 1));
}

void FContentRegistry::RegisterFactory(const FSoftObjectPath& AssetPath, FAssetFactory Factory)
{
	const FName Key = GetAssetKey(AssetPath);
	if (!Key.IsNone())
	{
		// An existing entry keeps its counts and its refusal, which last until Reset. Dropping the
		// old object stops LoadAsset from returning it from the entry in place of running the new
		// factory.
		FEntry& Entry = Entries.FindOrAdd(Key);
		Entry.Factory = MoveTemp(Factory);
		Entry.Object.Reset();
	}
}

void FContentRegistry::RegisterObject(const FSoftObjectPath& AssetPath, UObject* Object)
{
	const FName Key = GetAssetKey(AssetPath);
	if (!Key.IsNone())
	{
		FEntry& Entry = Entries.FindOrAdd(Key);
		Entry.Factory = nullptr;
		Entry.Object = Object;
	}
}

void FContentRegistry::RefuseLoad(const FSoftObjectPath& AssetPath)
{
	const FName Key = GetAssetKey(AssetPath);
	if (!Key.IsNone())
	{
		Entries.FindOrAdd(Key).bRefused = true;
	}
}

int32 FContentRegistry::GetLoadRequestCount(const FSoftObjectPath& AssetPath) const
{
	const FEntry* Entry = Entries.Find(GetAssetKey(AssetPath));
	return Entry ? Entry->LoadRequests : 0;
}

int32 FContentRegistry::GetFactoryRunCount(const FSoftObjectPath& AssetPath) const
{
	const FEntry* Entry = Entries.Find(GetAssetKey(AssetPath));
	return Entry ? Entry->FactoryRuns : 0;
}

void FContentRegistry::Reset()
{
	Entries.Empty();
}

UObject* FContentRegistry::LoadAsset(const FSoftObjectPath& AssetPath)
{
	const FName Key = GetAssetKey(AssetPath);
	if (Key.IsNone())
	{
		return nullptr;
	}
	// An unregistered path gets an entry too, so its failed loads are counted.
	FEntry& Entry = Entries.FindOrAdd(Key);
	++Entry.LoadRequests;
	if (Entry.bRefused)
	{
		return nullptr;
	}
	if (UObject* InMemory = StaticFindObject(UObject::StaticClass(), nullptr, *Key.ToString()); IsValid(InMemory))
	{
		return InMemory;
	}
	if (UObject* Registered = Entry.Object.Get())
	{
		return Registered;
	}
	return Entry.Factory && !Entry.bBuilding ? RunFactory(Key) : nullptr;
}

// The factory may load other assets (a content class loads its parent), which can grow Entries, so no entry
// reference is held across the call; a factory that ends up loading its own path gets null instead of recursing.
UObject* FContentRegistry::RunFactory(FName Key)
{
	FAssetFactory Factory;
	{
		FEntry& Entry = Entries.FindOrAdd(Key);
		Entry.bBuilding = true;
		++Entry.FactoryRuns;
		Factory = Entry.Factory;
	}
	UObject* Built = Factory();
	FEntry& Entry = Entries.FindOrAdd(Key);
	Entry.bBuilding = false;
	// The entry refers to the object weakly: once it is destroyed, the next load runs the factory
	// again.
	Entry.Object = Built;
	return IsValid(Built) ? Built : nullptr;
}

namespace
{
	// Linking the headless content is enough for loads to find it, whoever registers the first asset.
	struct FInstallRegistry
	{
		FInstallRegistry() { FContentRegistry::Get(); }
	};
	const FInstallRegistry GInstallRegistry;
}
