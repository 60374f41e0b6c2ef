#include "TetrisItemsContainer.h"

#include "ContainerItemBase.h"
#include "TetrisContainerSlotMetadata.h"

#include <limits>

void UTetrisItemsContainer::SortItemsBySlotSize(TArray<UContainerItemBase*>& ItemsToSort)
{
	struct FSizedItem
	{
		double SizeSum;
		UContainerItemBase* Item;
	};
	// Not a number counts as 0 and infinities as the largest float, so the sums are ordered numbers.
	const auto SortComponent = [](float Component) {
		return FMath::IsNaN(Component) ? 0.0 : FMath::Clamp<double>(Component, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
	};
	TArray<FSizedItem> Sized;
	TArray<UContainerItemBase*> Unsized;
	for (UContainerItemBase* Item : ItemsToSort)
	{
		const UTetrisContainerSlotMetadata* const Metadata = IsValid(Item) ? UTetrisContainerSlotMetadata::FindMetadata(Item->GetItemData()) : nullptr;
		if (Metadata)
		{
			Sized.Add({SortComponent(Metadata->Size.X) + SortComponent(Metadata->Size.Y), Item});
		}
		else
		{
			Unsized.Add(Item);
		}
	}
	// A footprint larger in both components has the larger sum, and the sum orders every other pair as well.
	Sized.Sort([](const FSizedItem& A, const FSizedItem& B) { return A.SizeSum > B.SizeSum; });
	ItemsToSort.Reset();
	for (const FSizedItem& Entry : Sized)
	{
		ItemsToSort.Add(Entry.Item);
	}
	ItemsToSort.Append(Unsized);
}
