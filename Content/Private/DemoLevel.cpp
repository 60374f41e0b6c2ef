// The demo level: a ledge six metres above the ground with the player start on it, an enemy below, and walls to climb.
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
				// Past the enemy: a low wall to climb, then a high wall with a ledge to shimmy along.
				.Actor(TEXT("/Game/Level/BP_ClimbWall.BP_ClimbWall_C"), FTransform(FVector(1550, 0, 75)))
				.Actor(TEXT("/Game/Level/BP_LedgeWall.BP_LedgeWall_C"), FTransform(FVector(1800, 0, 300)))
				.Register();
		}
	};

	const FDemoLevelAsset GDemoLevelAsset;
}
