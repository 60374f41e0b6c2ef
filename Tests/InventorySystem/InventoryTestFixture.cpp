/*
 * Builds item kinds and loose stacks for the tests without a world or a container;
 * MakeShapedItemData adds a footprint to what MakeItemData creates.
 */
#include "InventoryTestFixture.h"

#include "TetrisContainerSlotMetadata.h"

UItemData* FInventoryTest::MakeItemData(const TCHAR* Name, int32 StackSize, const FGameplayTagContainer& Type)
{
	UItemData* const ItemData = NewObject<UItemData>(GetTransientPackage(), FName(Name));
	ItemData->DisplayName = FText::FromString(Name);
	ItemData->StackSize = StackSize;
	ItemData->Type = Type;
	return ItemData;
}

UItemData* FInventoryTest::MakeShapedItemData(const TCHAR* Name, FVector2f Size, const TArray<FVector2f>& Form, int32 StackSize)
{
	UItemData* const ItemData = MakeItemData(Name, StackSize);
	UTetrisContainerSlotMetadata* const Shape = NewObject<UTetrisContainerSlotMetadata>(ItemData);
	Shape->Size = Size;
	for (const FVector2f& Cell : Form)
	{
		Shape->Form.Add(Cell);
	}
	ItemData->MetadataEntries.Add(Shape);
	return ItemData;
}

UContainerItemBase* FInventoryTest::MakeStack(UItemData* ItemData, int32 Amount, UClass* StackClass)
{
	UContainerItemBase* const Stack = UContainerItemBase::ConstructContainerItem(nullptr, ItemData, StackClass);
	// Written straight to the property, so the stack size does not limit it: 7 stays 7 for a kind
	// with a stack size of 5.
	PropertyValue<int32>(Stack, TEXT("Amount")) = Amount;
	return Stack;
}
