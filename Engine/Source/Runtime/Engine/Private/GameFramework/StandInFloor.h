#pragma once

#include "CoreMinimal.h"

class AActor;
class UStaticMeshComponent;
class UWorld;

namespace UE::Engine
{
	/** A floor top under a point: the box of a static mesh component, until there is collision. */
	struct FStandInFloor
	{
		UStaticMeshComponent* Component = nullptr;
		double Top = 0.0;
	};

	/** The highest box top between Lowest and Highest whose box contains (X, Y), ignoring Ignore's components. */
	FStandInFloor FindStandInFloor(const UWorld* World, const AActor* Ignore, double X, double Y, double Lowest, double Highest);
}
