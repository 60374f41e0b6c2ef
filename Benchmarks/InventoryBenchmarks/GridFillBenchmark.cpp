/*
 * Times filling a grid container with single-cell stacks against the same fill on FReferenceGrid.
 * Before timing, one untimed fill of each is compared cell by cell, so the two times stand for the
 * same placements.
 */
#include "ContainerItemBase.h"
#include "GridItemsContainer.h"
#include "ItemData.h"
#include "ReferenceGrid.h"
#include "UObject/Package.h"

#include <benchmark/benchmark.h>

namespace
{
	constexpr int32 Side = 64;
	constexpr int32 StackCount = Side * Side;

	/** A 64 by 64 grid and 4,096 stacks of one kind that do not merge, made before the clock runs. */
	struct FGridFill
	{
		FGridFill()
		{
			UItemData* const Kind = NewObject<UItemData>(GetTransientPackage());
			Container = NewObject<UGridItemsContainer>(GetTransientPackage());
			Container->MaxCollumns = Side;
			Container->MaxRows = Side;
			// The comparison needs the reference's order, which steps X first: (0,0), (1,0) up to
			// (63,0), then (0,1).
			Container->FillDirection = EGridContainerDirection::Vertical;
			for (int32 Index = 0; Index < StackCount; ++Index)
			{
				Stacks.Add(UContainerItemBase::ConstructContainerItem(Container, Kind, UContainerItemBase::StaticClass()));
			}
		}

		TArray<FIntPoint> Fill()
		{
			TArray<FIntPoint> Cells;
			for (UContainerItemBase* Stack : Stacks)
			{
				FVector2f Cell;
				// A refused or unplaced stack ends the fill, and the shorter list then fails the
				// comparison.
				if (!Container->AddContainerItem(Stack) || !Container->FindContainerItemPosition(Stack, Cell))
				{
					break;
				}
				Cells.Add(FIntPoint(int32(Cell.X), int32(Cell.Y)));
			}
			return Cells;
		}

		UGridItemsContainer* Container = nullptr;
		TArray<UContainerItemBase*> Stacks;
	};

	TArray<FIntPoint> FillReference()
	{
		FReferenceGrid Grid(Side, Side);
		const std::vector<FIntPoint> OneCell = {{0, 0}};
		TArray<FIntPoint> Cells;
		for (int32 Index = 0; Index < StackCount; ++Index)
		{
			FIntPoint Cell;
			// Each search restarts at the first cell, so stack n passes n taken cells; the full
			// grid costs 8,386,560 such steps.
			if (!Grid.Add(OneCell, Cell))
			{
				break;
			}
			Cells.Add(Cell);
		}
		return Cells;
	}

	void BM_GridFill(benchmark::State& State)
	{
		{
			FGridFill Check;
			if (Check.Fill() != FillReference())
			{
				// After this the timed loop below does not run.
				State.SkipWithError("the container and the reference placed the stacks differently");
			}
			UE::CoreUObject::ShutdownObjectSystem();
		}
		for (auto _ : State)
		{
			// Each run needs an empty container and fresh stacks, so building them and shutting
			// down the object system happen with the clock stopped.
			State.PauseTiming();
			FGridFill Run;
			State.ResumeTiming();
			benchmark::DoNotOptimize(Run.Fill().Num());
			State.PauseTiming();
			UE::CoreUObject::ShutdownObjectSystem();
			State.ResumeTiming();
		}
	}
	BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond);

	void BM_GridFillReference(benchmark::State& State)
	{
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(FillReference().Num());
		}
	}
	BENCHMARK(BM_GridFillReference)->Unit(benchmark::kMillisecond);
}
