/*
 * Tests how attaching, moving, detaching and destroying actors affects the transforms and links of
 * their root components. Each test starts from the two unattached actors placed by SetUp, and
 * checks world positions as well as both directions of the link: the child's parent and the
 * parent's list of children.
 */
#include "EngineTestFixture.h"

namespace
{
	/** A parent actor at (100, 0, 0) turned 90 degrees, and a child actor at (100, 100, 0). */
	class FSceneAttachmentTest : public FEngineTest
	{
	protected:
		void SetUp() override
		{
			FEngineTest::SetUp();
			Parent = Spawn(TEXT("Parent"));
			Child = Spawn(TEXT("Child"));
			Parent->SetActorLocationAndRotation(FVector(100.0, 0.0, 0.0), FRotator(0.0, 90.0, 0.0));
			Child->SetActorLocation(FVector(100.0, 100.0, 0.0));
		}

		USceneComponent* ChildRoot() const { return Child->GetRootComponent(); }

		ARecordingActor* Parent = nullptr;
		ARecordingActor* Child = nullptr;
	};
}

TEST_F(FSceneAttachmentTest, AttachmentRulesDecideWhereTheChildEndsUp)
{
	const struct
	{
		const char* What;
		// A reference is enough here, as the rule sets are static members of
		// FAttachmentTransformRules and outlive the table.
		const FAttachmentTransformRules& Rules;
		FVector WorldLocation;
		double WorldYaw;
	} Cases[] = {
		{"keep relative: the old location becomes the offset from the turned parent", FAttachmentTransformRules::KeepRelativeTransform, FVector(0.0, 100.0, 0.0), 90.0},
		{"keep world: the child stays where it is", FAttachmentTransformRules::KeepWorldTransform, FVector(100.0, 100.0, 0.0), 0.0},
		{"snap: the child moves onto the parent", FAttachmentTransformRules::SnapToTargetNotIncludingScale, FVector(100.0, 0.0, 0.0), 90.0},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Undoes the attachment of the previous case. Where this leaves the child does not matter,
		// because the next line sets its world transform again.
		ChildRoot()->DetachFromComponent(FDetachmentTransformRules::KeepRelativeTransform);
		ChildRoot()->SetWorldLocationAndRotation(FVector(100.0, 100.0, 0.0), FRotator::ZeroRotator);
		ASSERT_TRUE(Child->AttachToActor(Parent, Case.Rules));
		EXPECT_TRUE(Child->GetActorLocation().Equals(Case.WorldLocation, 1e-6)) << Utf8(Child->GetActorLocation().ToString());
		EXPECT_NEAR(FRotator::NormalizeAxis(Child->GetActorRotation().Yaw), Case.WorldYaw, 1e-6);
		EXPECT_EQ(ChildRoot()->GetAttachParent(), Parent->GetRootComponent());
		EXPECT_EQ(Parent->GetRootComponent()->GetAttachChildren(), TArray<USceneComponent*>({ChildRoot()}));
	}
}

TEST_F(FSceneAttachmentTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenDetached)
{
	ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
	Parent->GetRootComponent()->AddWorldOffset(FVector(0.0, 0.0, 50.0));
	// In the parent's space the child sits at (100, 0, 0), so only the height changes here.
	EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(100.0, 100.0, 50.0), 1e-6));
	Parent->GetRootComponent()->AddWorldRotation(FRotator(0.0, 90.0, 0.0));
	// The parent is now at (100, 0, 50) with yaw 180, which turns the offset (100, 0, 0) into
	// (-100, 0, 0) and puts the child at (0, 0, 50).
	EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(0.0, 0.0, 50.0), 1e-6)) << "the child swings around the parent";

	Child->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	// Moving the old parent shows that the link is really gone: an attached child would move too.
	Parent->SetActorLocation(FVector::ZeroVector);
	EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(0.0, 0.0, 50.0), 1e-6));
	EXPECT_EQ(ChildRoot()->GetAttachParent(), nullptr);
	EXPECT_TRUE(Parent->GetRootComponent()->GetAttachChildren().IsEmpty());
}

TEST_F(FSceneAttachmentTest, AttachmentThatWouldMakeALoopIsRefused)
{
	ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
	// The child already hangs below the parent, so this link would close a circle. Attaching to
	// itself or to null is refused as well.
	EXPECT_FALSE(Parent->AttachToActor(Child, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_FALSE(ChildRoot()->AttachToComponent(ChildRoot(), FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_FALSE(ChildRoot()->AttachToComponent(nullptr, FAttachmentTransformRules::KeepWorldTransform));
	// A refused call must leave the existing hierarchy as it was.
	EXPECT_EQ(Parent->GetRootComponent()->GetAttachParent(), nullptr);

	Parent->Destroy();
	EXPECT_EQ(ChildRoot()->GetAttachParent(), nullptr) << "a destroyed parent lets its children go where they are";
	EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(100.0, 100.0, 0.0), 1e-6));
}
