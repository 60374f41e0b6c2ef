#pragma once

#include "CoreMinimal.h"
// Content code registers the classes it builds, so one include brings both.
#include "Content/ContentClassBuilder.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

class UObject;

/**
 * The stand-in's assets on disk: what each /Game path loads, how often it was asked for, and which paths fail.
 * It is the object system's asset source: StaticLoadObject asks it for anything not already in memory. Tests and
 * the demo content fill it.
 */
class HEADLESSCONTENT_API FContentRegistry : public UE::CoreUObject::IAssetSource
{
public:
	/** Builds the asset on demand; null means the asset failed to load. */
	using FAssetFactory = TFunction<UObject*()>;

	static FContentRegistry& Get();

	/** The factory runs on the first load of the path, and again only if what it built has died. */
	void RegisterFactory(const FSoftObjectPath& AssetPath, FAssetFactory Factory);
	void RegisterObject(const FSoftObjectPath& AssetPath, UObject* Object);
	/** Loads of the path fail as for a missing asset, even when the object is in memory. */
	void RefuseLoad(const FSoftObjectPath& AssetPath);

	/** Loads requested for the path, whatever their outcome. */
	int32 GetLoadRequestCount(const FSoftObjectPath& AssetPath) const;
	int32 GetFactoryRunCount(const FSoftObjectPath& AssetPath) const;

	/** Forgets every asset, count and refusal. The objects themselves go with UE::CoreUObject::ShutdownObjectSystem. */
	void Reset();

	/**
	 * The loader's half of StaticLoadObject: counts the request, then gives the top-level asset of the path from
	 * memory or from the registry. Null when the path is refused, unknown, or its factory fails.
	 */
	virtual UObject* LoadAsset(const FSoftObjectPath& AssetPath) override;

private:
	/** The first use installs the registry as the object system's asset source. */
	FContentRegistry();
	virtual ~FContentRegistry() override;

	struct FEntry
	{
		FAssetFactory Factory;
		FWeakObjectPtr Object;
		int32 LoadRequests = 0;
		int32 FactoryRuns = 0;
		bool bRefused = false;
		bool bBuilding = false;
	};

	/** "/Game/Dir/Asset" names the asset "/Game/Dir/Asset.Asset", as when loading by package name. */
	static FName GetAssetKey(const FSoftObjectPath& AssetPath);
	UObject* RunFactory(FName Key);

	TMap<FName, FEntry> Entries;
};
