// The demo level: a ledge six metres above the ground with the player start on it, and an enemy below.
#include "Content/ActorContentClass.h"
#include "Engine/StaticMeshActor.h"
#include "GameFramework/PlayerStart.h"

namespace
{
	struct FDemoLevelAsset
	{
		FDemoLevelAsset()
		{
			FMapContentBuilder(TEXT("/Game/Maps/DemoLevel"))
				.Actor(AStaticMeshActor::StaticClass(), FTransform(FVector(0, 0, -50)), {{TEXT("StaticMeshComponent.BoxExtent"), TEXT("(X=5000,Y=5000,Z=50)")}})
				.Actor(AStaticMeshActor::StaticClass(), FTransform(FVector(0, 0, 550)), {{TEXT("StaticMeshComponent.BoxExtent"), TEXT("(X=200,Y=200,Z=50)")}})
				.Actor(APlayerStart::StaticClass(), FTransform(FVector(100, 0, 700)))
				.Actor(TEXT("/Game/Characters/BP_Enemy.BP_Enemy_C"), FTransform(FVector(885, 0, 100)))
				.Register();
		}
	};

	const FDemoLevelAsset GDemoLevelAsset;
}
