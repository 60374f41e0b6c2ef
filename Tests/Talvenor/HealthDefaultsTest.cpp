/*
 * Checks that a content class's defaults for maximum and current health are separate values:
 * overriding only the maximum leaves health at its native default of 100.
 */
#include "HealthTestFixture.h"

namespace
{
	using FHealthDefaultsTest = FHealthTest;
}

TEST_F(FHealthDefaultsTest, ContentSetsHealthAndMaximumIndependently)
{
	UClass* MaximumOnly = FContentClassBuilder(TEXT("/Game/Tests/BP_BossHealthMaxOnly"), UHealthComponent::StaticClass())
		.Default(TEXT("MaxHealth"), 250.f)
		.Build();
	UClass* Both = FContentClassBuilder(TEXT("/Game/Tests/BP_BossHealth"), UHealthComponent::StaticClass())
		.Default(TEXT("MaxHealth"), 250.f)
		.Default(TEXT("Health"), 250.f)
		.Build();
	ASSERT_NE(MaximumOnly, nullptr);
	ASSERT_NE(Both, nullptr);

	UHealthComponent* Unsynced = AddHealthComponent(World->SpawnActor<AActor>(), MaximumOnly);
	EXPECT_EQ(GetHealth(Unsynced), 100.f) << "nothing copies the maximum into health after construction";
	// 100 + 500 stops at 250, which proves the overridden maximum did reach the component although
	// its health started at 100.
	Unsynced->AddHealth(500.f);
	EXPECT_EQ(GetHealth(Unsynced), 250.f);

	EXPECT_EQ(GetHealth(AddHealthComponent(World->SpawnActor<AActor>(), Both)), 250.f);
}
