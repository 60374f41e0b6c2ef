/*
 * Checks animation driven by a world instead of by direct updates: ticking the world must advance
 * the montages and anim instances of registered skeletal meshes. The helpers build a mesh on a
 * spawned actor and a montage without blends, and reports go through the fixture's log.
 */
#include "WorldTestFixture.h"

#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "GameFramework/Character.h"

class FWorldAnimationTest : public FWorldTest
{
protected:
	void TearDown() override
	{
		// Clears the content classes that tests registered, so one test's class at a given path
		// does not carry over to the next.
		FContentRegistry::Get().Reset();
		FWorldTest::TearDown();
	}

	USkeletalMeshComponent* AddMesh(UClass* AnimClass = nullptr)
	{
		AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), FTransform::Identity);
		USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
		// Set before registering, so the class is in place when the component needs its anim
		// instance.
		Mesh->AnimClass = AnimClass;
		Mesh->RegisterComponent();
		return Mesh;
	}

	UAnimMontage* MakeMontage(float Length)
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>(GetTransientPackage(), TEXT("AM_Swing"));
		Montage->SetCompositeLength(Length);
		Montage->BlendIn.SetBlendTime(0.f);
		Montage->BlendOut.SetBlendTime(0.f);
		return Montage;
	}
};

// Two ticks move the position to 0.2, compared with a tolerance because summed tenths are not
// exact in floating point. The 0.35 s length is passed on the fourth tick, and the fifth shows
// that nothing is reported twice.
TEST_F(FWorldAnimationTest, MontageOnAMeshAdvancesWithTheWorldTick)
{
	USkeletalMeshComponent* Mesh = AddMesh();
	UAnimInstance* AnimInstance = Mesh->GetAnimInstance();
	ASSERT_NE(AnimInstance, nullptr);
	EXPECT_EQ(AnimInstance->GetClass(), UAnimInstance::StaticClass());
	EXPECT_EQ(AnimInstance->GetOwningComponent(), Mesh);

	UTestMontageListener* Listener = NewObject<UTestMontageListener>();
	Listener->Log = &Log;
	Listener->Listen(AnimInstance);
	UAnimMontage* Montage = MakeMontage(0.35f);
	AnimInstance->Montage_Play(Montage);
	Tick(2);
	EXPECT_NEAR(AnimInstance->Montage_GetPosition(Montage), 0.2f, 1e-5f);
	EXPECT_TRUE(TakeLog().empty());
	Tick(3);
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"BlendingOut AM_Swing", "Ended AM_Swing"}));
	EXPECT_EQ(AnimInstance->GetCurrentActiveMontage(), nullptr);
}

// The expected log holds one initialize and three updates: two ticks before the mesh is
// unregistered and one after it returns. A second instance made by the new registration would add
// another initialize line.
TEST_F(FWorldAnimationTest, ContentAnimInstanceIsMadeOnceAndUpdatedEveryTick)
{
	UClass* AnimClass = FContentClassBuilder(TEXT("/Game/Tests/ABP_Hero"), UAnimInstance::StaticClass())
		.Override(TEXT("BlueprintInitializeAnimation"), [this](UAnimInstance*) { Log.push_back("initialize"); })
		.Override(TEXT("BlueprintUpdateAnimation"), [this](UAnimInstance*, float DeltaTimeX) { Log.push_back(DeltaTimeX == FrameTime ? "update" : "bad update"); })
		.Register();
	ASSERT_NE(AnimClass, nullptr);

	USkeletalMeshComponent* Mesh = AddMesh(AnimClass);
	UAnimInstance* AnimInstance = Mesh->GetAnimInstance();
	ASSERT_NE(AnimInstance, nullptr);
	EXPECT_EQ(AnimInstance->GetClass(), AnimClass);
	Tick(2);
	Mesh->UnregisterComponent();
	Mesh->RegisterComponent();
	Tick();
	EXPECT_EQ(Mesh->GetAnimInstance(), AnimInstance) << "registering again keeps the instance";
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"initialize", "update", "update", "update"}));
}

// A plain spawned character needs no setup for this: its mesh already has an anim instance, and
// its capsule has the Pawn profile with the matching object type and collision mode.
TEST_F(FWorldAnimationTest, CharacterMeshHasAnInstanceAndTheCapsuleIsAPawn)
{
	ACharacter* Character = World->SpawnActor<ACharacter>(ACharacter::StaticClass(), FTransform::Identity);
	ASSERT_NE(Character, nullptr);
	EXPECT_NE(Character->GetMesh()->GetAnimInstance(), nullptr);
	EXPECT_EQ(Character->GetCapsuleComponent()->GetCollisionObjectType(), ECC_Pawn);
	EXPECT_EQ(Character->GetCapsuleComponent()->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	EXPECT_EQ(Character->GetCapsuleComponent()->GetCollisionProfileName(), FName(TEXT("Pawn")));
}
