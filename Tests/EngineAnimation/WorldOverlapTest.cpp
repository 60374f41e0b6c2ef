/*
 * Spawns capsule volumes into a hand-ticked world and checks when overlaps between them begin and
 * end as they move, scale, change collision settings, attach or are destroyed. A volume actor
 * writes lines such as "Begin A B", its own name and then the other's, to the fixture's log, and
 * TakeLog hands over what has gathered since the last take. The expected lists therefore depend on
 * where the log is taken: a skipped take would carry older lines into the next check. Where no
 * Tick stands between a change and its check, the event has to come from the setter itself.
 */
#include "WorldTestFixture.h"

#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Pawn.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
	// Offsets from a volume at the origin: 15 is close enough for two test capsules to overlap,
	// 500 is far out of reach.
	const FVector Near(15.0, 0.0, 0.0);
	const FVector Far(500.0, 0.0, 0.0);
}

TEST_F(FWorldTest, OverlapBeginsAndEndsOncePerPairOnBothSides)
{
	AOverlapTestActor* A = SpawnVolume(TEXT("A"), FVector::ZeroVector);
	AOverlapTestActor* B = SpawnVolume(TEXT("B"), Far);
	Tick();
	EXPECT_THAT(TakeLog(), IsEmpty());

	// The component that moved raises its event first, at once.
	B->SetActorLocation(Near);
	EXPECT_THAT(TakeLog(), ElementsAre("Begin B A", "Begin A B"));
	Tick(3);
	EXPECT_THAT(TakeLog(), IsEmpty());
	EXPECT_TRUE(A->Volume->IsOverlappingComponent(B->Volume));
	EXPECT_TRUE(B->Volume->IsOverlappingActor(A));
	TArray<AActor*> Actors;
	A->Volume->GetOverlappingActors(Actors);
	EXPECT_EQ(Actors.Num(), 1);
	// The array still holds one actor from the call above, so a count of 0 also shows that the
	// function empties it before filtering by class.
	A->Volume->GetOverlappingActors(Actors, APawn::StaticClass());
	EXPECT_EQ(Actors.Num(), 0);

	B->SetActorLocation(Far);
	EXPECT_THAT(TakeLog(), ElementsAre("End B A", "End A B"));
	EXPECT_FALSE(A->Volume->IsOverlappingActor(B));
}

// The capsule's segment follows the component's scale and rotation.
TEST_F(FWorldTest, CapsuleShapeFollowsTheComponentTransform)
{
	AOverlapTestActor* A = SpawnVolume(TEXT("A"), FVector::ZeroVector);
	SpawnVolume(TEXT("B"), FVector(0.0, 0.0, 45.0));
	Tick();
	EXPECT_TRUE(TakeLog().empty()) << "half heights of 20 leave 45 apart";

	// Doubling Z stretches A's half height to 40, and 40 + 20 = 60 now spans the distance of 45.
	A->Volume->SetRelativeScale3D(FVector(1.0, 1.0, 2.0));
	Tick();
	EXPECT_THAT(TakeLog(), ElementsAre("Begin A B", "Begin B A"));

	// Upright at unit scale the pair reaches only 40 of the 45, and lying down even less, so one
	// End per side is due whichever of the two changes ends the overlap.
	A->Volume->SetRelativeScale3D(FVector::OneVector);
	A->Volume->SetRelativeRotation(FRotator(90.0, 0.0, 0.0));
	Tick();
	EXPECT_THAT(TakeLog(), ElementsAre("End A B", "End B A")) << "lying down, the capsule reaches only its radius upwards";
}

struct FResponseCase
{
	const char* Name;
	// A's response to the channel B is put on; BToA is B's response to all channels, so A's own
	// object type doesn't matter.
	ECollisionResponse AToB;
	ECollisionResponse BToA;
	bool bOverlaps;
};

TEST_F(FWorldTest, PairOverlapsOnlyWhenTheWeakerResponseIsOverlap)
{
	// Responses rank Ignore, Overlap, Block, and the lower one decides: Block with Overlap gives
	// Overlap, while Block with Block stays Block and is no overlap.
	const FResponseCase Cases[] = {
		{"overlap both ways", ECR_Overlap, ECR_Overlap, true},
		{"block against overlap", ECR_Block, ECR_Overlap, true},
		{"block both ways", ECR_Block, ECR_Block, false},
		{"one side ignores", ECR_Overlap, ECR_Ignore, false},
	};
	int32 Index = 0;
	for (const FResponseCase& Case : Cases)
	{
		// Volumes of earlier cases stay in the world, so each case gets its own place 1000 further
		// along Y. The increment comes before the names are built: the first case sits at Y = 0
		// and spawns A1 and B1.
		const FVector Origin(0.0, 1000.0 * Index++, 0.0);
		AOverlapTestActor* A = SpawnVolume(*FString::Printf(TEXT("A%d"), Index), Origin);
		AOverlapTestActor* B = SpawnVolume(*FString::Printf(TEXT("B%d"), Index), Origin + Near);
		B->Volume->SetCollisionObjectType(ECC_Pawn);
		A->Volume->SetCollisionResponseToChannel(ECC_Pawn, Case.AToB);
		B->Volume->SetCollisionResponseToAllChannels(Case.BToA);
		Tick();
		EXPECT_EQ(A->Volume->IsOverlappingComponent(B->Volume), Case.bOverlaps) << Case.Name;
		EXPECT_EQ(B->Volume->IsOverlappingComponent(A->Volume), Case.bOverlaps) << Case.Name;
	}
}

TEST_F(FWorldTest, OverlapNeedsQueryCollisionAndOverlapEventsOnBothSides)
{
	AOverlapTestActor* A = SpawnVolume(TEXT("A"), FVector::ZeroVector);
	AOverlapTestActor* B = SpawnVolume(TEXT("B"), Near);
	// A spawned actor's overlaps begin as soon as its components are initialised, before B's log is attached.
	EXPECT_THAT(TakeLog(), ElementsAre("Begin A B"));

	// Every change of the collision settings updates the overlaps at once, not on the next tick.
	B->Volume->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
	EXPECT_THAT(TakeLog(), ElementsAre("End B A", "End A B"));
	B->Volume->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	EXPECT_THAT(TakeLog(), ElementsAre("Begin B A", "Begin A B"));
	B->Volume->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_THAT(TakeLog(), ElementsAre("End B A", "End A B"));
	Tick();
	EXPECT_THAT(TakeLog(), IsEmpty());

	// B has no collision at this point, so switching A's events off ends nothing. B's return to
	// query collision must then stay silent until A's events are on again, when A, the side that
	// changed, logs first.
	A->Volume->SetGenerateOverlapEvents(false);
	B->Volume->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Tick();
	EXPECT_THAT(TakeLog(), IsEmpty());
	A->Volume->SetGenerateOverlapEvents(true);
	EXPECT_THAT(TakeLog(), ElementsAre("Begin A B", "Begin B A"));
}

TEST_F(FWorldTest, ComponentsOfTheSameActorNeverOverlap)
{
	AOverlapTestActor* A = SpawnVolume(TEXT("A"), FVector::ZeroVector);
	UCapsuleComponent* Second = NewObject<UCapsuleComponent>(A, TEXT("Second"));
	// With no offset set, the second capsule shares the first one's centre, so distance can't be
	// why they don't overlap.
	Second->SetupAttachment(A->Volume);
	Second->RegisterComponent();
	Tick();
	EXPECT_FALSE(A->Volume->IsOverlappingComponent(Second));
	EXPECT_FALSE(Second->CanOverlapWith(*A->Volume));
}

TEST_F(FWorldTest, DestroyingAnActorEndsItsOverlaps)
{
	AOverlapTestActor* A = SpawnVolume(TEXT("A"), FVector::ZeroVector);
	AOverlapTestActor* B = SpawnVolume(TEXT("B"), Near);
	Tick();
	// Drops the Begin lines so that the list below holds only what Destroy raises.
	TakeLog();

	B->Destroy();
	EXPECT_THAT(TakeLog(), ElementsAre("End B A", "End A B"));
	EXPECT_FALSE(A->Volume->IsOverlappingActor(B));
	Tick();
	EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(FWorldTest, HandlerMayDestroyTheOtherActorDuringBeginOverlap)
{
	AOverlapTestActor* A = SpawnVolume(TEXT("A"), Far);
	AOverlapTestActor* B = SpawnVolume(TEXT("B"), Near);
	// B and C are 30 apart, which must be out of reach: the log isn't taken before A moves, so an
	// overlap between them would show up in the expected list.
	AOverlapTestActor* C = SpawnVolume(TEXT("C"), -Near);
	A->OnBegin = [](AActor* Other) { Other->Destroy(); };
	A->SetActorLocation(FVector::ZeroVector);
	// B registered first, so it goes first; destroying it ends its overlap before its own begin, and C's pair still begins.
	EXPECT_THAT(TakeLog(), ElementsAre("Begin A B", "End B A", "End A B", "Begin A C", "End C A", "End A C"));
	// Destroyed actors keep their memory until garbage collection, so the pointers can still be
	// tested here.
	EXPECT_FALSE(IsValid(B));
	EXPECT_FALSE(IsValid(C));
	Tick();
	EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(FWorldTest, PrimitivesWithoutAShapeNeverOverlap)
{
	AOverlapTestActor* A = SpawnVolume(TEXT("A"), FVector::ZeroVector);
	AActor* Other = World->SpawnActor<AActor>(AActor::StaticClass(), FTransform(Near));
	USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Other, TEXT("Mesh"));
	// Events and an overlapping profile are set before registration, leaving the missing shape as
	// the reason for no overlap.
	Mesh->SetGenerateOverlapEvents(true);
	Mesh->SetCollisionProfileName(TEXT("OverlapAll"));
	Mesh->RegisterComponent();
	Tick();
	EXPECT_FALSE(A->Volume->IsOverlappingComponent(Mesh));
}

TEST_F(FWorldTest, AttachedVolumeMovesWithItsParentBeforeThePass)
{
	AOverlapTestActor* Holder = SpawnVolume(TEXT("Holder"), Far);
	AOverlapTestActor* Weapon = SpawnVolume(TEXT("Weapon"), Far + FVector(0.0, 0.0, 300.0));
	SpawnVolume(TEXT("Target"), Near);
	// Once snapped, holder and weapon share one place; without this the holder would log overlaps
	// with the weapon and the target too.
	Holder->Volume->SetGenerateOverlapEvents(false);
	ASSERT_TRUE(Weapon->AttachToComponent(Holder->Volume, FAttachmentTransformRules::SnapToTargetNotIncludingScale, TEXT("hand_r")));
	EXPECT_EQ(Weapon->GetRootComponent()->GetAttachSocketName(), FName(TEXT("hand_r")));
	Tick();
	EXPECT_THAT(TakeLog(), IsEmpty());

	Holder->SetActorLocation(FVector::ZeroVector);
	Tick();
	EXPECT_THAT(TakeLog(), ElementsAre("Begin Weapon Target", "Begin Target Weapon"));

	Weapon->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	// The weapon stays at the origin, 15 from the target, so its overlap goes on and no End may be
	// logged.
	Holder->SetActorLocation(Far);
	Tick();
	EXPECT_TRUE(Weapon->GetActorLocation().Equals(FVector::ZeroVector, 1e-6)) << "detached, the weapon stays where it was";
	EXPECT_THAT(TakeLog(), IsEmpty());
}
