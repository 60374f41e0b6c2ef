/*
 * Searches the static mesh boxes of a world's actors for a floor under a point, keeping the best
 * match so far.
 */
#include "StandInFloor.h"

#include "Components/StaticMeshComponent.h"
#include "EngineUtils.h"

namespace UE::Engine
{
	FStandInFloor FindStandInFloor(const UWorld* World, const AActor* Ignore, double X, double Y, double Lowest, double Highest)
	{
		FStandInFloor Best;
		for (AActor* Actor : TActorRange<AActor>(World))
		{
			if (Actor == Ignore)
			{
				continue;
			}
			TArray<UStaticMeshComponent*> Meshes;
			Actor->GetComponents(Meshes);
			for (UStaticMeshComponent* Mesh : Meshes)
			{
				// The absolute scale keeps a mirrored mesh's extent positive: 50 at scale -2 gives
				// 100.
				const FVector Extent = Mesh->BoxExtent * Mesh->GetComponentScale().GetAbs();
				const FVector Center = Mesh->GetComponentLocation();
				const double Top = Center.Z + Extent.Z;
				// Zero height is allowed, so a flat plane counts as a floor.
				const bool bIsBox = Extent.X > 0.0 && Extent.Y > 0.0 && Extent.Z >= 0.0;
				const bool bContains = FMath::Abs(X - Center.X) <= Extent.X && FMath::Abs(Y - Center.Y) <= Extent.Y;
				// Both height limits are inclusive. The null test lets a first hit at -50 win over
				// the initial Top of 0, and on equal tops the first one found stays.
				if (Mesh->IsRegistered() && bIsBox && bContains && Top >= Lowest && Top <= Highest && (!Best.Component || Top > Best.Top))
				{
					Best = {Mesh, Top};
				}
			}
		}
		return Best;
	}
}
