/*
 * Resolves a name to an object or class and returns it only if it has the requested type. With an
 * outer, the name is looked up among existing objects; without one, it is a full path that goes to
 * the asset source, if one is set.
 */
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	UE::CoreUObject::IAssetSource* GAssetSource = nullptr;

	UObject* LoadAnyObject(UObject* Outer, const TCHAR* Name)
	{
		if (!Name)
		{
			return nullptr;
		}
		if (Outer)
		{
			UObject* Found = StaticFindObject(UObject::StaticClass(), Outer, Name);
			return IsValid(Found) ? Found : nullptr;
		}
		const FSoftObjectPath Path(Name);
		UObject* Asset = GAssetSource ? GAssetSource->LoadAsset(Path) : StaticFindObject(UObject::StaticClass(), nullptr, *Path.GetAssetPathString());
		if (!Asset || Path.GetSubPathString().IsEmpty())
		{
			return Asset;
		}
		// The sub-object is resolved only now, because it can be found only once its asset is
		// there.
		return Path.ResolveObject();
	}
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* /*Filename*/, uint32 /*LoadFlags*/)
{
	if (!Class)
	{
		return nullptr;
	}
	UObject* Object = LoadAnyObject(InOuter, Name);
	return Object && Object->IsA(Class) ? Object : nullptr;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* /*Filename*/, uint32 /*LoadFlags*/)
{
	if (!BaseClass)
	{
		return nullptr;
	}
	UClass* Class = Cast<UClass>(LoadAnyObject(InOuter, Name));
	return Class && Class->IsChildOf(BaseClass) ? Class : nullptr;
}

void UE::CoreUObject::SetAssetSource(IAssetSource* Source)
{
	// Only the pointer is kept, so the source must outlive its use here. Null goes back to finding
	// existing objects.
	GAssetSource = Source;
}
