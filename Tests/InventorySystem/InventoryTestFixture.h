#pragma once

#include "ContainerItemBase.h"
#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "CoreTestPrinters.h"
#include "GameplayTagContainer.h"
#include "InventoryEventLog.h"
#include "ItemData.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <ostream>

namespace UE::Math
{
	inline void PrintTo(const TVector2<float>& Vector, std::ostream* Os)
	{
		*Os << "(" << Vector.X << ", " << Vector.Y << ")";
	}
}

template<class T>
void PrintTo(const TArray<T>& Array, std::ostream* Os)
{
	*Os << "{";
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		*Os << (Index ? ", " : "") << ::testing::PrintToString(Array[Index]);
	}
	*Os << "}";
}

/** One entry of a grid's cell map. */
struct FPlacedStack
{
	FVector2f Cell;
	UContainerItemBase* Stack = nullptr;

	bool operator==(const FPlacedStack&) const = default;
};

inline void PrintTo(const FPlacedStack& Placed, std::ostream* Os)
{
	*Os << "(" << Placed.Cell.X << ", " << Placed.Cell.Y << ") " << (Placed.Stack ? TCHAR_TO_UTF8(*Placed.Stack->GetName()) : "null");
}

/** The cell map's entries, in its iteration order. */
template<class TGrid>
TArray<FPlacedStack> CellsOf(const TGrid* Grid)
{
	TArray<FPlacedStack> Result;
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : Grid->ItemsMap)
	{
		Result.Add({Entry.Key, Entry.Value});
	}
	return Result;
}

/** Every test starts from an empty object system and leaves nothing behind. */
class FInventoryTest : public ::testing::Test
{
protected:
	void SetUp() override { Log = NewObject<UInventoryEventLog>(); }
	void TearDown() override
	{
		FContentRegistry::Get().Reset();
		UE::CoreUObject::ShutdownObjectSystem();
	}

	static UItemData* MakeItemData(const TCHAR* Name, int32 StackSize = 1, const FGameplayTagContainer& Type = FGameplayTagContainer());
	/** A kind whose tetris footprint is the rectangle Size, or the cells of Form inside it. */
	static UItemData* MakeShapedItemData(const TCHAR* Name, FVector2f Size, const TArray<FVector2f>& Form = {}, int32 StackSize = 1);
	/** Amount units in a stack of the transient package that no container holds; amounts past StackSize are kept. */
	static UContainerItemBase* MakeStack(UItemData* ItemData, int32 Amount, UClass* StackClass = UContainerItemBase::StaticClass());
	template<class T>
	static T* MakeContainer()
	{
		return NewObject<T>(GetTransientPackage());
	}

	UInventoryEventLog* Log = nullptr;
};
