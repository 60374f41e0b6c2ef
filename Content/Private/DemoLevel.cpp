// The demo level: a ledge six metres above the ground with the player start and a chest on it, an enemy below, walls to
// climb, beyond them a pool of water before the ground ends over the void, and a boulder and a pillar at the far end.
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerStart.h"

namespace
{
	/** A piece of the level: an actor class at /Game/Level/<Name> whose one component is a blocking shape sized by Size. */
	template<class TShape, class FSize>
	void RegisterLevelShape(const TCHAR* Name, FSize Size)
	{
		const FString PackagePath = FString(TEXT("/Game/Level/")) + Name;
		FContentRegistry::Get().RegisterFactory(FSoftObjectPath(PackagePath + TEXT(".") + Name + TEXT("_C")), [PackagePath, Size]() -> UObject*
			{
				return FActorContentClass(FContentClassBuilder(*PackagePath, AActor::StaticClass()).Build())
					.Component(TEXT("Shape"), TShape::StaticClass(), [Size](TShape* Shape)
					{
						Shape->SetCollisionProfileName(TEXT("BlockAll"));
						Size(Shape);
					})
					.Build();
			});
	}

	struct FDemoLevelAsset
	{
		FDemoLevelAsset()
		{
			RegisterLevelShape<UBoxComponent>(TEXT("BP_Ground"), [](UBoxComponent* Box) { Box->InitBoxExtent(FVector(5000, 1500, 50)); });
			RegisterLevelShape<UBoxComponent>(TEXT("BP_Ledge"), [](UBoxComponent* Box) { Box->InitBoxExtent(FVector(200, 200, 50)); });
			RegisterLevelShape<USphereComponent>(TEXT("BP_Boulder"), [](USphereComponent* Sphere) { Sphere->InitSphereRadius(150.f); });
			RegisterLevelShape<UCapsuleComponent>(TEXT("BP_Pillar"), [](UCapsuleComponent* Capsule) { Capsule->InitCapsuleSize(60.f, 300.f); });
			FMapContentBuilder(TEXT("/Game/Maps/DemoLevel"))
				// Whatever falls off the ground's +Y edge falls out of the world two metres below it.
				.WorldSetting(TEXT("KillZ"), TEXT("-200"))
				.Actor(TEXT("/Game/Level/BP_Ground.BP_Ground_C"), FTransform(FVector(0, 0, -50)))
				.Actor(TEXT("/Game/Level/BP_Ledge.BP_Ledge_C"), FTransform(FVector(0, 0, 550)))
				.Actor(APlayerStart::StaticClass(), FTransform(FVector(100, 0, 700)))
				// Beside the player start: a chest, opened for good.
				.Actor(TEXT("/Game/Level/BP_Chest.BP_Chest_C"), FTransform(FVector(100, 150, 640)))
				.Actor(TEXT("/Game/Characters/BP_Enemy.BP_Enemy_C"), FTransform(FVector(885, 0, 100)))
				// Past the enemy: a low wall to climb, then a high wall with a ledge to shimmy along.
				.Actor(TEXT("/Game/Level/BP_ClimbWall.BP_ClimbWall_C"), FTransform(FVector(1550, 0, 75)))
				.Actor(TEXT("/Game/Level/BP_LedgeWall.BP_LedgeWall_C"), FTransform(FVector(1800, 0, 300)))
				// Beside the walls, between them and the ground's edge: a pool to wade through.
				.Actor(TEXT("/Game/Level/BP_Water.BP_Water_C"), FTransform(FVector(1650, 900, 50)))
				.Actor(TEXT("/Game/Level/BP_Boulder.BP_Boulder_C"), FTransform(FVector(-3000, 1200, 150)))
				.Actor(TEXT("/Game/Level/BP_Pillar.BP_Pillar_C"), FTransform(FVector(-3000, -1200, 300)))
				.Register();
		}
	};

	const FDemoLevelAsset GDemoLevelAsset;
}
