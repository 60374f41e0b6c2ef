/*
 * Checks that actor classes assembled at run time from component templates give each spawned actor
 * its own working components. Each test wraps a class, mostly one from the content class builder,
 * adds templates by name, class, optional set-up function and optional parent, then registers the
 * class and spawns from it. Steps that do not fit are gathered as errors, which make registration
 * return null, so the tests print them when a class is missing.
 */
#include "Components/BoxComponent.h"
#include "Components/InputComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentClassBuilder.h"
#include "EngineTestFixture.h"
#include "EngineTestServices.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;

namespace
{
	std::string Describe(const FActorContentClass& Content)
	{
		return std::string(TCHAR_TO_UTF8(*FString::Join(Content.GetErrors(), TEXT("; "))));
	}

	/** A torch: a flame on the recorder, a spark on the flame, and an input component. */
	UClass* MakeTorchClass()
	{
		FActorContentClass Torch(FContentClassBuilder(TEXT("/Game/Tests/BP_Torch"), ARecordingActor::StaticClass()).Build());
		Torch.Component(TEXT("Flame"), URecordingComponent::StaticClass(), [](URecordingComponent* Flame)
				{
					// Runs on the template, so what is set here becomes the starting state of
					// every spawned flame.
					Flame->Heat = 3.f;
					Flame->SetRelativeLocation(FVector(0.0, 0.0, 50.0));
				})
			.Component(TEXT("Spark"), URecordingComponent::StaticClass(), TEXT("Flame"))
			.Component(TEXT("Inputs"), UInputComponent::StaticClass());
		UClass* Class = Torch.Register();
		EXPECT_NE(Class, nullptr) << Describe(Torch);
		return Class;
	}

	// Looks only among recording components and returns null when no name matches, so the input
	// component cannot be found this way.
	URecordingComponent* FindComponent(const AActor* Actor, const TCHAR* Name)
	{
		TArray<URecordingComponent*> Components;
		Actor->GetComponents(Components);
		URecordingComponent* const* Found = Components.FindByPredicate([Name](const URecordingComponent* Component) { return Component->GetName() == Name; });
		return Found ? *Found : nullptr;
	}
}

TEST_F(FEngineTest, ContentComponentsAreMadePerActorAndRegisteredBeforeInitialization)
{
	UClass* Torch = MakeTorchClass();
	ARecordingActor* First = Spawn(TEXT("First"), Torch);
	// The input component records nothing, so only the recording components show up, the native
	// one first and parents before children, all ahead of PostInitializeComponents.
	EXPECT_THAT(Events(), ElementsAre("First.Recorder InitializeComponent", "First.Flame InitializeComponent", "First.Spark InitializeComponent",
		"First PostInitializeComponents SpawnValue=0"));
	ARecordingActor* Second = Spawn(TEXT("Second"), Torch);

	URecordingComponent* Flame = FindComponent(First, TEXT("Flame"));
	URecordingComponent* Spark = FindComponent(First, TEXT("Spark"));
	ASSERT_NE(Flame, nullptr);
	ASSERT_NE(Spark, nullptr);
	EXPECT_NE(Flame, FindComponent(Second, TEXT("Flame")));
	EXPECT_EQ(Flame->Heat, 3.f);
	// Flame named no parent, so it hangs from the native recorder.
	EXPECT_EQ(Flame->GetAttachParent(), First->GetRecorder());
	EXPECT_EQ(Spark->GetAttachParent(), Flame);
	EXPECT_TRUE(Spark->IsRegistered());
	EXPECT_NE(First->FindComponentByClass<UInputComponent>(), nullptr);

	// The flame is 50 above the root and the spark has no offset of its own, so moving the root to
	// X = 100 puts the spark at (100, 0, 50).
	First->SetActorLocation(FVector(100.0, 0.0, 0.0));
	EXPECT_EQ(Spark->GetComponentLocation(), FVector(100.0, 0.0, 50.0)) << "content components follow the root";
	Flame->Heat = 9.f;
	EXPECT_EQ(FindComponent(Second, TEXT("Flame"))->Heat, 3.f) << "each actor has its own copy";
}

TEST_F(FEngineTest, ADerivedContentClassBuildsOnItsParentsComponents)
{
	UClass* Torch = MakeTorchClass();
	FActorContentClass Lantern(FContentClassBuilder(TEXT("/Game/Tests/BP_Lantern"), Torch).Build());
	// The parent name refers to a template of the base class, so the lookup must reach beyond
	// Lantern's own templates.
	Lantern.Component(TEXT("Glow"), URecordingComponent::StaticClass(), TEXT("Spark"));
	UClass* LanternClass = Lantern.Register();
	ASSERT_NE(LanternClass, nullptr) << Describe(Lantern);
	ARecordingActor* Actor = Spawn(TEXT("Lantern"), LanternClass);
	EXPECT_EQ(FindComponent(Actor, TEXT("Glow"))->GetAttachParent(), FindComponent(Actor, TEXT("Spark")));
	// Registration also makes the class loadable by path, where _C is added to the asset's name.
	EXPECT_EQ(LoadClass<AActor>(nullptr, TEXT("/Game/Tests/BP_Lantern.BP_Lantern_C")), LanternClass);
}

TEST_F(FEngineTest, WithoutARootTheFirstContentSceneComponentBecomesIt)
{
	FActorContentClass Marker(FContentClassBuilder(TEXT("/Game/Tests/BP_Marker"), AActor::StaticClass()).Build());
	Marker.Component(TEXT("Pin"), URecordingComponent::StaticClass());
	UClass* MarkerClass = Marker.Register();
	ASSERT_NE(MarkerClass, nullptr) << Describe(Marker);
	// AActor has no root of its own; the pin has to take that place for the spawn location to have
	// any effect.
	AActor* Actor = World->SpawnActor<AActor>(MarkerClass, FVector(5.0, 6.0, 7.0), FRotator::ZeroRotator);
	ASSERT_NE(Actor->GetRootComponent(), nullptr);
	EXPECT_EQ(Actor->GetRootComponent()->GetFName(), FName(TEXT("Pin")));
	EXPECT_EQ(Actor->GetActorLocation(), FVector(5.0, 6.0, 7.0));
}

TEST_F(FEngineTest, ComponentTemplatesThatDoNotFitAreRefused)
{
	// Each step must leave exactly one error. Where a step adds two templates, the first is valid
	// and only the second is refused.
	const struct
	{
		const char* What;
		std::function<void(FActorContentClass&)> Step;
		const TCHAR* Mentions;
	} Cases[] = {
		{"a native component's name", [](FActorContentClass& C) { C.Component(TEXT("Recorder"), URecordingComponent::StaticClass()); }, TEXT("already has")},
		{"a name used twice", [](FActorContentClass& C) { C.Component(TEXT("Twin"), URecordingComponent::StaticClass()).Component(TEXT("Twin"), URecordingComponent::StaticClass()); }, TEXT("already has")},
		{"no name", [](FActorContentClass& C) { C.Component(TEXT(""), URecordingComponent::StaticClass()); }, TEXT("needs a name")},
		{"an abstract class", [](FActorContentClass& C) { C.Component(TEXT("Abstract"), UActorComponent::StaticClass()); }, TEXT("cannot be the class")},
		{"a class that is not a component", [](FActorContentClass& C) { C.Component(TEXT("Timer"), UTimerTarget::StaticClass()); }, TEXT("cannot be the class")},
		{"an unknown parent", [](FActorContentClass& C) { C.Component(TEXT("Lost"), URecordingComponent::StaticClass(), TEXT("Nowhere")); }, TEXT("cannot attach")},
		{"a parent that is not a scene component", [](FActorContentClass& C) { C.Component(TEXT("Inputs"), UInputComponent::StaticClass()).Component(TEXT("Child"), URecordingComponent::StaticClass(), TEXT("Inputs")); }, TEXT("cannot attach")},
	};
	int32 Index = 0;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// A new package for each case keeps the refused classes from meeting one another under the
		// same name.
		const FString Package = FString::Printf(TEXT("/Game/Tests/Refused/BP_Case%d"), Index++);
		FActorContentClass Content(FContentClassBuilder(*Package, ARecordingActor::StaticClass()).Build());
		Case.Step(Content);
		ASSERT_EQ(Content.GetErrors().Num(), 1) << Describe(Content);
		EXPECT_TRUE(Content.GetErrors()[0].Contains(Case.Mentions)) << Describe(Content);
		EXPECT_EQ(Content.Register(), nullptr);
	}
	// Wraps a native class directly, without the builder, so there is nothing here to build and
	// Build returns null while the class stays valid.
	FActorContentClass NotContent(ARecordingActor::StaticClass());
	EXPECT_EQ(NotContent.Build(), nullptr);
	EXPECT_TRUE(IsValid(ARecordingActor::StaticClass())) << "a native class is never discarded";
}

TEST_F(FEngineTest, CollisionSettingsOfAComponentTemplateReachEverySpawnedCopy)
{
	FActorContentClass Crate(FContentClassBuilder(TEXT("/Game/Tests/BP_Crate"), AActor::StaticClass()).Build());
	Crate.Component(TEXT("Body"), UBoxComponent::StaticClass(), [](UBoxComponent* Body)
		{
			Body->InitBoxExtent(FVector(50.0));
			// The profile fills in the object type and the channel responses, so it must be set
			// before the single overrides below or it would replace them.
			Body->SetCollisionProfileName(TEXT("BlockAllDynamic"));
			Body->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
			Body->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
			Body->SetGenerateOverlapEvents(false);
		});
	UClass* Class = Crate.Register();
	ASSERT_NE(Class, nullptr) << Describe(Crate);
	const FVector Locations[] = {FVector(500.0, 0.0, 0.0), FVector(0.0, 500.0, 0.0)};
	for (const FVector& Location : Locations)
	{
		SCOPED_TRACE(Utf8(Location.ToString()));
		AActor* Copy = World->SpawnActor(Class, &Location);
		ASSERT_NE(Copy, nullptr);
		// Body is the only scene component on a plain AActor, so it becomes the root.
		const UBoxComponent* Body = Cast<UBoxComponent>(Copy->GetRootComponent());
		ASSERT_NE(Body, nullptr);
		EXPECT_EQ(Body->GetCollisionProfileName(), FName(TEXT("BlockAllDynamic")));
		EXPECT_EQ(Body->GetCollisionObjectType(), ECC_WorldDynamic);
		EXPECT_EQ(Body->GetCollisionResponseToChannel(ECC_Camera), ECR_Ignore);
		EXPECT_EQ(Body->GetCollisionResponseToChannel(ECC_Visibility), ECR_Block);
		EXPECT_EQ(Body->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
		EXPECT_FALSE(Body->GetGenerateOverlapEvents());

		// The copy's collision scene body has the template's settings too.
		FHitResult Hit;
		// The trace runs from the origin to twice the box's distance, through its centre at 500.
		// With a half size of 50 the near face is at 450, which is 0.9 of Location. The boxes lie
		// on different axes, so neither blocks the other's trace.
		EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, Location * 2.0, ECC_Visibility));
		EXPECT_EQ(Hit.GetActor(), Copy);
		EXPECT_TRUE(Hit.ImpactPoint.Equals(Location * 0.9, 0.05));
		EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, Location * 2.0, ECC_Camera));
	}
}
