/*
 * Finds an object's world by asking its outer, so nested objects pass the question one level up at
 * a time.
 */
#include "OuterWorld.h"

#include "Engine/World.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"

namespace UE::InventorySystem::Private
{
	UWorld* GetWorldThroughOuter(const UObject& Object)
	{
		const UObject* const Outer = Object.GetOuter();
		if (!Outer)
		{
			return nullptr;
		}
		if (Outer->IsA<UPackage>())
		{
			return Cast<UWorld>(Outer->GetOuter());
		}
		return Outer->GetWorld();
	}
}
