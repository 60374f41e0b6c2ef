#include "ObjectConstruction.h"
#include "ObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	using UE::CoreUObject::Private::FObjectItem;
	using UE::CoreUObject::Private::FObjectRegistry;

	/** Slots of the objects made at run time, newest first so owned objects go before their owners. */
	TArray<int32> GetRuntimeObjectSlots()
	{
		const FObjectRegistry& Registry = FObjectRegistry::Get();
		TArray<int32> Slots;
		for (int32 Index = 0; Index < Registry.Num(); ++Index)
		{
			const UObject* Object = Registry.GetItem(Index)->Object;
			if (Object && !Object->HasAnyFlags(RF_MarkAsNative))
			{
				Slots.Add(Index);
			}
		}
		Slots.Sort([&Registry](int32 A, int32 B) { return Registry.GetItem(A)->SerialNumber > Registry.GetItem(B)->SerialNumber; });
		return Slots;
	}

	void DestroyObjects(const TArray<int32>& Slots)
	{
		const FObjectRegistry& Registry = FObjectRegistry::Get();
		TArray<UObject*> Objects;
		for (const int32 Slot : Slots)
		{
			Objects.Add(Registry.GetItem(Slot)->Object);
		}
		// Every object finishes BeginDestroy before any finishes, and all are finished before any memory goes.
		for (UObject* Object : Objects)
		{
			Object->ConditionalBeginDestroy();
		}
		for (UObject* Object : Objects)
		{
			if (!Object->HasAnyFlags(RF_FinishDestroyed))
			{
				Object->FinishDestroy();
			}
		}
		for (UObject* Object : Objects)
		{
			Object->~UObject();
		}
		for (UObject* Object : Objects)
		{
			FMemory::Free(Object);
		}
	}
}

namespace UE::CoreUObject
{
	void ShutdownObjectSystem()
	{
		FObjectRegistry& Registry = FObjectRegistry::Get();
		// Destruction may make objects of its own; they go in the next round. The bound keeps that from looping.
		for (int32 Round = 0; Round < 8; ++Round)
		{
			const TArray<int32> Slots = GetRuntimeObjectSlots();
			if (Slots.IsEmpty())
			{
				break;
			}
			DestroyObjects(Slots);
			Registry.RemoveObjects(Slots);
		}
		for (int32 Index = 0; Index < Registry.Num(); ++Index)
		{
			UObject* Object = Registry.GetItem(Index)->Object;
			if (Object && Object->IsA<UClass>())
			{
				Private::FObjectConstruction::ForgetDefaultObject(static_cast<UClass*>(Object));
			}
		}
	}
}
