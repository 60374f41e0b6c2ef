/*
 * Measures a tetris grid panel three ways: a full application tick with layout and paint, the
 * arranging of its children alone, and a plain loop computing the rectangles as a floor.
 * PlaceOfItem supplies the item positions to the panel and to the loop, so both describe the same
 * board.
 */
#include "CoreMinimal.h"
#include "Framework/Application/SlateApplication.h"
#include "Layout/ArrangedChildren.h"
#include "Slate/STetrisGridPanel.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/SWindow.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
	constexpr int32 BoardSide = 64;
	constexpr int32 NumItems = 1000;
	const FVector2D Area(1280.0, 720.0);

	/** Item i: a 1 x 1 or 2 x 1 footprint laid along the rows, two cells apart. */
	struct FItemPlace
	{
		int32 Column;
		int32 Row;
		FVector2D Size;
	};
	FItemPlace PlaceOfItem(int32 Index)
	{
		// Item 33 gets cell 66, hence column 2, row 1, and being odd it is two wide. Columns are
		// always even, so a wide item ends at column 63 at the latest and never overlaps the next.
		// The last item, 999, lies in row 31.
		const int32 Cell = Index * 2;
		return {Cell % BoardSide, (Cell / BoardSide) % BoardSide, FVector2D(1 + Index % 2, 1)};
	}

	/** A 64 x 64 board with its background cells and 1,000 items, shown in the application's only window. */
	class FBoard
	{
	public:
		FBoard()
		{
			// The application must exist before a window can be added to it.
			FSlateApplication::Create();
			Window = FSlateApplication::Get().AddWindow(SNew(SWindow).ClientSize(Area));
			Panel = SNew(STetrisGridPanel)
				.GridSize(FVector2D(BoardSide, BoardSide))
				.OnGenerateSlotWidget(FOnGenerateSlotWidget::CreateLambda([]() -> TSharedRef<SWidget> { return SNew(SImage); }));
			for (int32 Index = 0; Index < NumItems; ++Index)
			{
				const FItemPlace Place = PlaceOfItem(Index);
				Panel->AddSlot(Place.Column, Place.Row, Place.Size, {}, STetrisGridPanel::ItemLayer)[SNew(SImage)];
			}
			Window->SetContent(Panel.ToSharedRef());
		}
		~FBoard()
		{
			// The board lets go of its widgets before the application they were shown in shuts
			// down.
			Panel.Reset();
			Window.Reset();
			FSlateApplication::Shutdown();
		}

		TSharedPtr<SWindow> Window;
		TSharedPtr<STetrisGridPanel> Panel;
	};

	void BM_TetrisGridPanelLayoutAndPaint(benchmark::State& State)
	{
		FBoard Board;
		for (auto _ : State)
		{
			FSlateApplication::Get().Tick(1.f / 60.f);
			benchmark::DoNotOptimize(Board.Window->GetDrawElements().GetDrawElements().Num());
		}
	}
	BENCHMARK(BM_TetrisGridPanelLayoutAndPaint)->Unit(benchmark::kMicrosecond);

	void BM_TetrisGridPanelArrange(benchmark::State& State)
	{
		FBoard Board;
		// Computes the desired sizes once, since the loop below arranges the panel directly and no
		// application tick does it.
		Board.Panel->SlatePrepass();
		const FGeometry Geometry = FGeometry::MakeRoot(Area, FSlateLayoutTransform());
		for (auto _ : State)
		{
			// A new list per iteration, with a filter that leaves out no child for its visibility.
			FArrangedChildren Arranged(EVisibility::All);
			Board.Panel->ArrangeChildren(Geometry, Arranged);
			benchmark::DoNotOptimize(Arranged.Num());
		}
	}
	BENCHMARK(BM_TetrisGridPanelArrange)->Unit(benchmark::kMicrosecond);

	/** The same rectangles from a plain loop: every background cell, then every item. */
	void BM_PlainLoopSameRectangles(benchmark::State& State)
	{
		std::vector<FSlateRect> Rects;
		// Room for 4,096 cells and 1,000 items; clear keeps the capacity, so the timed loop does
		// not allocate for the list.
		Rects.reserve(BoardSide * BoardSide + NumItems);
		for (auto _ : State)
		{
			Rects.clear();
			// The smaller ratio keeps cells square and the board inside the area: 1280 / 64 is 20
			// and 720 / 64 is 11.25, so 11.25 is used.
			const float Cell = float(FMath::Min(Area.X / BoardSide, Area.Y / BoardSide));
			for (int32 Row = 0; Row < BoardSide; ++Row)
			{
				for (int32 Column = 0; Column < BoardSide; ++Column)
				{
					Rects.push_back(FSlateRect(Column * Cell, Row * Cell, (Column + 1) * Cell, (Row + 1) * Cell));
				}
			}
			for (int32 Index = 0; Index < NumItems; ++Index)
			{
				const FItemPlace Place = PlaceOfItem(Index);
				const float Left = Place.Column * Cell;
				const float Top = Place.Row * Cell;
				// Item 33 spans 22.5 to 45 across and 11.25 to 22.5 down.
				Rects.push_back(FSlateRect(Left, Top, Left + float(Place.Size.X) * Cell, Top + float(Place.Size.Y) * Cell));
			}
			benchmark::DoNotOptimize(Rects.data());
		}
	}
	BENCHMARK(BM_PlainLoopSameRectangles)->Unit(benchmark::kMicrosecond);
}
