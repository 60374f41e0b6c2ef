// The demo's water: a pool that characters wade through while they stand in it.
#include "Characters/CharacterBase.h"
#include "Components/BoxComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "DemoBindings.h"
#include "DemoStory.h"
#include "GameFramework/Actor.h"

namespace
{
	// Shared by both overlap handlers, so entering and leaving stay mirror images. Actors that are
	// not an ACharacterBase are ignored and leave no event in the story.
	void SetWading(AActor* Other, bool bWading)
	{
		ACharacterBase* Character = Cast<ACharacterBase>(Other);
		if (!Character)
		{
			return;
		}
		PropertyValue<EWalkingSubMovementMode>(Character, TEXT("WalkingSubMovementMode")) = bWading ? EWalkingSubMovementMode::Wading : EWalkingSubMovementMode::None;
		// Comes after the sub-mode is written, so that whatever it works out from that value sees
		// the new one.
		Character->UpdateMovementMode();
		DemoStory::Record({EDemoStoryEvent::WadingChanged, Character->GetClass()->GetName(), bWading ? TEXT("enters") : TEXT("leaves")});
	}

	/** 600 deep, 400 wide and 100 high, from its centre; it only overlaps pawns. */
	UObject* BuildWater()
	{
		UClass* Water = FContentClassBuilder(TEXT("/Game/Level/BP_Water"), AActor::StaticClass())
			.Function(TEXT("OnEnter"), FComponentBeginOverlapSignature::GetDelegateSignature(),
				[](AActor*, UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool, const FHitResult&) { SetWading(OtherActor, true); })
			.Function(TEXT("OnLeave"), FComponentEndOverlapSignature::GetDelegateSignature(),
				[](AActor*, UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32) { SetWading(OtherActor, false); })
			.Override(TEXT("ReceiveBeginPlay"), [](AActor* Self)
			{
				// The box is the "Pool" component added further down. It is used without a null
				// check, so the class must keep a box component. The names bound here must match
				// the two functions declared above.
				UBoxComponent* Pool = Self->FindComponentByClass<UBoxComponent>();
				BindContentFunction(Pool->OnComponentBeginOverlap, Self, TEXT("OnEnter"));
				BindContentFunction(Pool->OnComponentEndOverlap, Self, TEXT("OnLeave"));
			})
			.Build();
		return FActorContentClass(Water)
			.Component(TEXT("Pool"), UBoxComponent::StaticClass(), [](UBoxComponent* Pool)
			{
				// The extent is measured from the centre to each side, so 300, 200 and 50 give the
				// full 600 by 400 by 100.
				Pool->InitBoxExtent(FVector(300.0, 200.0, 50.0));
				Pool->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
				// Clears the responses of all channels first; after the pawn line it would wipe
				// out the pawn's overlap, and nobody would wade.
				Pool->SetCollisionResponseToAllChannels(ECR_Ignore);
				Pool->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
				Pool->SetGenerateOverlapEvents(true);
			})
			.Build();
	}

	struct FDemoWaterAsset
	{
		FDemoWaterAsset()
		{
			// The path must be the package name given to the class builder followed by the class
			// name with "_C", or loading the water by its path would not lead to this factory.
			FContentRegistry::Get().RegisterFactory(FSoftObjectPath(TEXT("/Game/Level/BP_Water.BP_Water_C")), &BuildWater);
		}
	};

	const FDemoWaterAsset GDemoWaterAsset;
}
