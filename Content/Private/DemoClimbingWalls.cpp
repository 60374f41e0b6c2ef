// The walls of the demo's climb: a low wall to climb up onto and, behind it, a high wall with a ledge along its face.
#include "Components/BoxComponent.h"
#include "Components/SplineComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "GameFramework/Actor.h"

namespace
{
	void SetUpWall(UBoxComponent* Wall, const FVector& Extent)
	{
		Wall->InitBoxExtent(Extent);
		Wall->SetCollisionProfileName(TEXT("BlockAll"));
	}

	/** 300 deep, 600 wide and 150 high, from its centre. */
	UObject* BuildClimbWall()
	{
		UClass* Wall = FContentClassBuilder(TEXT("/Game/Level/BP_ClimbWall"), AActor::StaticClass())
			.Default(TEXT("Tags"), TArray<FName>{TEXT("Climbable")})
			.Build();
		return FActorContentClass(Wall)
			.Component(TEXT("Wall"), UBoxComponent::StaticClass(), [](UBoxComponent* Box) { SetUpWall(Box, FVector(150.0, 300.0, 75.0)); })
			.Build();
	}

	/** 200 deep, 600 wide and 600 high; the ledge runs across its -X face, 100 above its centre, from -Y to +Y. */
	UObject* BuildLedgeWall()
	{
		UClass* Wall = FContentClassBuilder(TEXT("/Game/Level/BP_LedgeWall"), AActor::StaticClass())
			.Default(TEXT("Tags"), TArray<FName>{TEXT("Ledge")})
			.Build();
		return FActorContentClass(Wall)
			.Component(TEXT("Wall"), UBoxComponent::StaticClass(), [](UBoxComponent* Box) { SetUpWall(Box, FVector(100.0, 300.0, 300.0)); })
			.Component(TEXT("Ledge"), USplineComponent::StaticClass(), [](USplineComponent* Ledge)
			{
				Ledge->SetSplinePoints({FVector(-100.0, -200.0, 100.0), FVector(-100.0, 0.0, 100.0), FVector(-100.0, 200.0, 100.0)}, ESplineCoordinateSpace::Local);
			})
			.Build();
	}

	struct FDemoClimbingWallAssets
	{
		FDemoClimbingWallAssets()
		{
			FContentRegistry& Registry = FContentRegistry::Get();
			Registry.RegisterFactory(FSoftObjectPath(TEXT("/Game/Level/BP_ClimbWall.BP_ClimbWall_C")), &BuildClimbWall);
			Registry.RegisterFactory(FSoftObjectPath(TEXT("/Game/Level/BP_LedgeWall.BP_LedgeWall_C")), &BuildLedgeWall);
		}
	};

	const FDemoClimbingWallAssets GDemoClimbingWallAssets;
}
