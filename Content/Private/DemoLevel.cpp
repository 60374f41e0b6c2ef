// The demo level: a ledge six metres above the ground with the player start on it, an enemy below, walls to climb, and
// beyond them a pool of water before the ground ends over the void.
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
				// Whatever falls off the ground's +Y edge falls out of the world two metres below it.
				.WorldSetting(TEXT("KillZ"), TEXT("-200"))
				.Actor(AStaticMeshActor::StaticClass(), FTransform(FVector(0, 0, -50)), {{TEXT("StaticMeshComponent.BoxExtent"), TEXT("(X=5000,Y=1500,Z=50)")}})
				.Actor(AStaticMeshActor::StaticClass(), FTransform(FVector(0, 0, 550)), {{TEXT("StaticMeshComponent.BoxExtent"), TEXT("(X=200,Y=200,Z=50)")}})
				.Actor(APlayerStart::StaticClass(), FTransform(FVector(100, 0, 700)))
				.Actor(TEXT("/Game/Characters/BP_Enemy.BP_Enemy_C"), FTransform(FVector(885, 0, 100)))
				// Past the enemy: a low wall to climb, then a high wall with a ledge to shimmy along.
				.Actor(TEXT("/Game/Level/BP_ClimbWall.BP_ClimbWall_C"), FTransform(FVector(1550, 0, 75)))
				.Actor(TEXT("/Game/Level/BP_LedgeWall.BP_LedgeWall_C"), FTransform(FVector(1800, 0, 300)))
				// Beside the walls, between them and the ground's edge: a pool to wade through.
				.Actor(TEXT("/Game/Level/BP_Water.BP_Water_C"), FTransform(FVector(1650, 900, 50)))
				.Register();
		}
	};

	const FDemoLevelAsset GDemoLevelAsset;
}
