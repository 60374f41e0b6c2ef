#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"

class UObject;
class UClass;

/**
 * The path of an object that may not be loaded: "/Game/Dir/Asset.Asset", "/Game/Dir/BP.BP_C", or a sub-object
 * "/Game/Map.Map:PersistentLevel.Actor". Text that is not an object path gives the null path.
 */
struct COREUOBJECT_API FSoftObjectPath
{
	FSoftObjectPath() = default;
	FSoftObjectPath(const FString& Path) { SetPath(Path); }
	FSoftObjectPath(const TCHAR* Path) { SetPath(Path ? FString(Path) : FString()); }
	FSoftObjectPath(const UObject* Object);

	/** Accepts the plain path, a quoted path and the exported form Class'/Game/Dir/Asset.Asset'. */
	void SetPath(const FString& Path);
	void Reset();

	FString ToString() const;
	FName GetAssetPathName() const { return AssetPathName; }
	FString GetAssetPathString() const;
	const FString& GetSubPathString() const { return SubPathString; }
	FString GetLongPackageName() const;
	FString GetAssetName() const;

	bool IsValid() const { return !AssetPathName.IsNone(); }
	bool IsNull() const { return AssetPathName.IsNone(); }

	/** The object if it is in memory; never loads. */
	UObject* ResolveObject() const;
	/** The object, loaded through StaticLoadObject when it is not in memory. */
	UObject* TryLoad() const;

	bool operator==(const FSoftObjectPath& Other) const
	{
		return AssetPathName == Other.AssetPathName && SubPathString == Other.SubPathString;
	}
	bool operator!=(const FSoftObjectPath& Other) const { return !(*this == Other); }

	friend uint32 GetTypeHash(const FSoftObjectPath& Path)
	{
		return HashCombine(GetTypeHash(Path.AssetPathName), GetTypeHash(Path.SubPathString));
	}

private:
	/** "/Package/Path.AssetName", or just the package for a path to a package. */
	FName AssetPathName;
	/** The part after ':', empty for a top-level asset. */
	FString SubPathString;

	friend struct Z_Construct_UScriptStruct_FSoftObjectPath_Statics;
};

/** A soft path known to name a class. */
struct COREUOBJECT_API FSoftClassPath : public FSoftObjectPath
{
	using FSoftObjectPath::FSoftObjectPath;
	FSoftClassPath() = default;
	FSoftClassPath(const UClass* Class);

	/** The class if it loads and derives from T, else null. */
	template<class T = UObject>
	UClass* TryLoadClass() const
	{
		return IsValid() ? LoadClass<T>(nullptr, *ToString()) : nullptr;
	}
};
