/*
 * Holds four edge distances and sums them per axis, so that layout code can take the padding off
 * an allotted size before it places a child.
 */
#pragma once

#include "CoreMinimal.h"
#include "Types/SlateEnums.h"
#include "Margin.generated.h"

/** Space around or inside a widget, in slate units. */
USTRUCT(BlueprintType)
struct SLATECORE_API FMargin
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	float Left = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	float Top = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	float Right = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	float Bottom = 0.f;

	FMargin() = default;
	/* Not explicit, so a plain number converts to a margin with four equal sides. */
	FMargin(float UniformMargin) : Left(UniformMargin), Top(UniformMargin), Right(UniformMargin), Bottom(UniformMargin) {}
	FMargin(float Horizontal, float Vertical) : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
	FMargin(float InLeft, float InTop, float InRight, float InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}

	/** Left + Right, Top + Bottom. */
	FVector2D GetDesiredSize() const { return FVector2D(Left + Right, Top + Bottom); }

	/* The axis is fixed at compile time: FMargin(8, 2) gives 8 + 8 = 16 horizontally and 2 + 2 = 4
	   vertically. */
	template<EOrientation Orientation>
	float GetTotalSpaceAlong() const { return Orientation == Orient_Horizontal ? Left + Right : Top + Bottom; }

	/* Exact float comparison with no tolerance, so a tiny rounding difference makes two margins
	   unequal. */
	bool operator==(const FMargin& Other) const
	{
		return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
	}
	bool operator!=(const FMargin& Other) const { return !(*this == Other); }
};
