/*
 * Times packing a repeating mix of four shapes into a tetris container, and the same packing on
 * FReferenceGrid. Both stop at the first item whose origin falls below row 63, and an untimed run
 * first checks that they chose the same origins in the same order.
 */
#include "ContainerItemBase.h"
#include "ItemData.h"
#include "ReferenceGrid.h"
#include "TetrisContainerSlotMetadata.h"
#include "TetrisItemsContainer.h"
#include "UObject/Package.h"

#include <benchmark/benchmark.h>

namespace
{
	constexpr int32 Columns = 64;
	constexpr int32 FilledRows = 64;
	/** More stacks than 64 rows of the smallest item could take. */
	constexpr int32 StackCount = Columns * FilledRows;

	// One footprint described twice: Size and Form configure the container's item, Cells feeds the
	// reference. The two must agree, or the placements differ and the benchmark is skipped.
	struct FShape
	{
		FVector2f Size;
		TArray<FVector2f> Form;
		std::vector<FIntPoint> Cells;
	};

	/** The mix, added in this order over and over: a square, a bar, an ell and a single cell. */
	const TArray<FShape>& Shapes()
	{
		// One round covers 4 + 3 + 3 + 1 = 11 cells, so 4,096 stacks ask for 11,264 cells where 64
		// rows hold 4,096, and the row limit ends the fill before the stacks run out.
		static const TArray<FShape> Mix = {
			{{2, 2}, {}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
			{{1, 3}, {}, {{0, 0}, {0, 1}, {0, 2}}},
			{{2, 2}, {{0, 0}, {0, 1}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}}},
			{{1, 1}, {}, {{0, 0}}},
		};
		return Mix;
	}

	/** A tetris container with unbounded rows and its stacks, made before the clock runs. */
	struct FTetrisFill
	{
		FTetrisFill()
		{
			TArray<UItemData*> Kinds;
			for (const FShape& Shape : Shapes())
			{
				UItemData* const Kind = NewObject<UItemData>(GetTransientPackage());
				UTetrisContainerSlotMetadata* const Metadata = NewObject<UTetrisContainerSlotMetadata>(Kind);
				Metadata->Size = Shape.Size;
				for (const FVector2f& Cell : Shape.Form)
				{
					Metadata->Form.Add(Cell);
				}
				Kind->MetadataEntries.Add(Metadata);
				Kinds.Add(Kind);
			}
			Container = NewObject<UTetrisItemsContainer>(GetTransientPackage());
			Container->MaxCollumns = Columns;
			Container->FillDirection = EGridContainerDirection::Vertical;
			for (int32 Index = 0; Index < StackCount; ++Index)
			{
				// The remainder repeats the mix in order, as FillReference does with the same
				// index.
				Stacks.Add(UContainerItemBase::ConstructContainerItem(Container, Kinds[Index % Kinds.Num()], UContainerItemBase::StaticClass()));
			}
		}

		/** Adds stacks until one has to go below the 64 rows; the origins of those placed, in order. */
		TArray<FIntPoint> Fill()
		{
			TArray<FIntPoint> Origins;
			for (UContainerItemBase* Stack : Stacks)
			{
				FVector2f Origin;
				// The limit applies to the origin alone, so an item starting in row 63 counts even
				// if it reaches lower. The item that crosses the limit is already in the container
				// but is not listed.
				if (!Container->AddContainerItem(Stack) || !Container->FindContainerItemPosition(Stack, Origin) || Origin.Y >= FilledRows)
				{
					break;
				}
				Origins.Add(FIntPoint(int32(Origin.X), int32(Origin.Y)));
			}
			return Origins;
		}

		UTetrisItemsContainer* Container = nullptr;
		TArray<UContainerItemBase*> Stacks;
	};

	TArray<FIntPoint> FillReference()
	{
		// Zero rows means no end, so the row test below is what stops the loop.
		FReferenceGrid Grid(Columns, 0);
		TArray<FIntPoint> Origins;
		for (int32 Index = 0; Index < StackCount; ++Index)
		{
			FIntPoint Origin;
			// The first round lands at (0,0), (2,0), (3,0) and (4,0): the single cell fills the
			// gap above the ell's foot, and the next square goes to (5,0).
			if (!Grid.Add(Shapes()[Index % Shapes().Num()].Cells, Origin) || Origin.Y >= FilledRows)
			{
				break;
			}
			Origins.Add(Origin);
		}
		return Origins;
	}

	void BM_TetrisFill(benchmark::State& State)
	{
		{
			FTetrisFill Check;
			if (Check.Fill() != FillReference())
			{
				State.SkipWithError("the container and the reference placed the items differently");
			}
			UE::CoreUObject::ShutdownObjectSystem();
		}
		// Kept outside the loop so that the last run's count can be reported; each run places the
		// same items.
		int64 Placed = 0;
		for (auto _ : State)
		{
			State.PauseTiming();
			FTetrisFill Run;
			State.ResumeTiming();
			Placed = Run.Fill().Num();
			State.PauseTiming();
			UE::CoreUObject::ShutdownObjectSystem();
			State.ResumeTiming();
		}
		State.counters["items"] = double(Placed);
	}
	BENCHMARK(BM_TetrisFill)->Unit(benchmark::kMillisecond);

	void BM_TetrisFillReference(benchmark::State& State)
	{
		int64 Placed = 0;
		for (auto _ : State)
		{
			Placed = FillReference().Num();
		}
		State.counters["items"] = double(Placed);
	}
	BENCHMARK(BM_TetrisFillReference)->Unit(benchmark::kMillisecond);
}
