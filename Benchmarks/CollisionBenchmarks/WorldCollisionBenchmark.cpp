/*
 * Times capsules walking through each other with overlaps on, line traces through a world of
 * boxes, and the same segments tested against each box in a plain loop. Both trace benchmarks take
 * their level from MakeTraceLevel, whose fixed seed gives them the same boxes and segments for the
 * same box count. Each benchmark builds its own world before the timed loop and cleans it up
 * afterwards, so setup stays out of the measurement.
 */
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Math/RandomStream.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
	constexpr double LevelHalfSize = 5000.0;

	template<class T>
	T* SpawnShape(UWorld* World, const FVector& Location)
	{
		// The cast gives the null a type, which selects the overload that takes a location
		// pointer.
		AActor* Actor = World->SpawnActor(AActor::StaticClass(), static_cast<const FVector*>(nullptr));
		T* Shape = NewObject<T>(Actor);
		// Placed and made root before it is registered, so the shape enters the world at its final
		// location.
		Shape->SetWorldLocation(Location);
		Actor->SetRootComponent(Shape);
		Shape->RegisterComponent();
		return Shape;
	}

	FVector RandomPoint(FRandomStream& Stream, double Z)
	{
		return FVector(Stream.FRandRange(-static_cast<float>(LevelHalfSize), static_cast<float>(LevelHalfSize)), Stream.FRandRange(-static_cast<float>(LevelHalfSize), static_cast<float>(LevelHalfSize)), Z);
	}

	/** A capsule walking at a character's pace, turned back at the edges of the square. */
	struct FWalker
	{
		UCapsuleComponent* Capsule = nullptr;
		// Offset added each frame; an edge flips the sign of one component, so its length stays
		// WalkStepPerFrame.
		FVector Step = FVector::ZeroVector;
	};

	// Over 200 frames a capsule walks 2,000 units, a fifth of the square's side.
	constexpr double WalkStepPerFrame = 10.0;
	/** Every size walks its capsules the same distance, so that each one meets the same kinds of moves. */
	constexpr int64 OverlapFrames = 200;

	/**
	 * One frame of N overlap capsules each taking one step in a 100 m square: the overlap work of every move, with
	 * pairs beginning and ending as the capsules walk through each other.
	 */
	void BM_OverlapFrame(benchmark::State& State)
	{
		UWorld* World = UWorld::CreateWorld(EWorldType::Game);
		FRandomStream Stream(7);
		TArray<FWalker> Walkers;
		for (int64 Index = 0; Index < State.range(0); ++Index)
		{
			UCapsuleComponent* Capsule = SpawnShape<UCapsuleComponent>(World, RandomPoint(Stream, 0.0));
			Capsule->InitCapsuleSize(34.f, 88.f);
			const double Heading = Stream.FRandRange(0.f, 2.f * UE_PI);
			Walkers.Add({Capsule, FVector(FMath::Cos(Heading), FMath::Sin(Heading), 0.0) * WalkStepPerFrame});
		}
		for (auto _ : State)
		{
			for (FWalker& Walker : Walkers)
			{
				// The step is turned before it is taken, so a capsule never leaves the square: at
				// X 4,996 with a step of 8 the next X would be 5,004, so it moves to 4,988
				// instead.
				const FVector Next = Walker.Capsule->GetComponentLocation() + Walker.Step;
				if (FMath::Abs(Next.X) > LevelHalfSize)
				{
					Walker.Step.X = -Walker.Step.X;
				}
				if (FMath::Abs(Next.Y) > LevelHalfSize)
				{
					Walker.Step.Y = -Walker.Step.Y;
				}
				Walker.Capsule->AddWorldOffset(Walker.Step);
			}
		}
		// Rate and invert together give seconds per capsule move: 256 capsules over 200 frames
		// make 51,200 moves, and 0.0512 s for them reads as one microsecond.
		State.counters["PerCapsule"] = benchmark::Counter(static_cast<double>(State.iterations() * State.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
		World->CleanupWorld();
	}
	BENCHMARK(BM_OverlapFrame)->Arg(256)->Arg(1024)->Arg(4096)->Iterations(OverlapFrames)->Unit(benchmark::kMillisecond);

	struct FTraceLevel
	{
		UWorld* World = nullptr;
		TArray<UBoxComponent*> Boxes;
		TArray<TPair<FVector, FVector>> Traces;
	};

	FTraceLevel MakeTraceLevel(int32 NumBoxes)
	{
		FTraceLevel Level;
		Level.World = UWorld::CreateWorld(EWorldType::Game);
		FRandomStream Stream(11);
		for (int32 Index = 0; Index < NumBoxes; ++Index)
		{
			UBoxComponent* Box = SpawnShape<UBoxComponent>(Level.World, RandomPoint(Stream, Stream.FRandRange(0.0, 500.0)));
			Box->SetCollisionProfileName(TEXT("BlockAll"));
			// The extent is half the side. Traces run at Z 250, so of the centres spread over 0 to
			// 500 those between 200 and 300 can be hit, about a fifth.
			Box->InitBoxExtent(FVector(50.0));
			Level.Boxes.Add(Box);
		}
		for (int32 Index = 0; Index < 10000; ++Index)
		{
			const FVector Start = RandomPoint(Stream, 250.0);
			// Segments are level and at most about 1,414 units long; an end may lie outside the
			// square.
			Level.Traces.Emplace(Start, Start + FVector(Stream.FRandRange(-1000.0, 1000.0), Stream.FRandRange(-1000.0, 1000.0), 0.0));
		}
		return Level;
	}

	void BM_LineTraces(benchmark::State& State)
	{
		FTraceLevel Level = MakeTraceLevel(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			int32 Hits = 0;
			for (const TPair<FVector, FVector>& Trace : Level.Traces)
			{
				FHitResult Hit;
				// A trace adds at most one hit, however many boxes lie along it.
				Hits += Level.World->LineTraceSingleByChannel(Hit, Trace.Key, Trace.Value, ECC_Visibility) ? 1 : 0;
			}
			benchmark::DoNotOptimize(Hits);
		}
		Level.World->CleanupWorld();
	}
	BENCHMARK(BM_LineTraces)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

	/** The slab test of a segment against every box, as a trace without a broadphase would do. */
	bool SegmentHitsBox(const FVector& Start, const FVector& End, const FVector& Center, const FVector& Extent)
	{
		// Enter and Exit are fractions of the segment. Starting at 0 and 1 keeps hits before its
		// start or past its end from counting.
		double Enter = 0.0;
		double Exit = 1.0;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const double Origin = Start[Axis] - Center[Axis];
			const double Delta = End[Axis] - Start[Axis];
			// Along this axis the segment does not move, so dividing is impossible: it is inside
			// the slab throughout or misses the box. The level traces take this branch for Z.
			if (FMath::Abs(Delta) < 1e-12)
			{
				if (FMath::Abs(Origin) > Extent[Axis])
				{
					return false;
				}
				continue;
			}
			// With Origin -200, Delta 400 and extent 50, the slab is entered at 0.375 and left at
			// 0.625. A negative Delta yields the two in reverse, hence the swap.
			double Near = (-Extent[Axis] - Origin) / Delta;
			double Far = (Extent[Axis] - Origin) / Delta;
			if (Near > Far)
			{
				Swap(Near, Far);
			}
			Enter = FMath::Max(Enter, Near);
			Exit = FMath::Min(Exit, Far);
			// Once one slab is left before another is entered, no point lies in all of them. Equal
			// values, a mere touch, still count as a hit.
			if (Enter > Exit)
			{
				return false;
			}
		}
		return true;
	}

	void BM_LineTracesBruteForce(benchmark::State& State)
	{
		FTraceLevel Level = MakeTraceLevel(static_cast<int32>(State.range(0)));
		// Centre and half size of each box, copied out beforehand so that the timed loop reads no
		// components.
		TArray<TPair<FVector, FVector>> Boxes;
		for (const UBoxComponent* Box : Level.Boxes)
		{
			Boxes.Emplace(Box->GetComponentLocation(), Box->GetScaledBoxExtent());
		}
		for (auto _ : State)
		{
			int32 Hits = 0;
			for (const TPair<FVector, FVector>& Trace : Level.Traces)
			{
				for (const TPair<FVector, FVector>& Box : Boxes)
				{
					// No early exit: each box crossed adds one, so this total can exceed the one
					// in BM_LineTraces.
					Hits += SegmentHitsBox(Trace.Key, Trace.Value, Box.Key, Box.Value) ? 1 : 0;
				}
			}
			benchmark::DoNotOptimize(Hits);
		}
		Level.World->CleanupWorld();
	}
	BENCHMARK(BM_LineTracesBruteForce)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}
