/*
 * Checks how a save component gets its identifier and how the current save uses it to keep
 * destroyed actors gone. A persistent save gives a placed component a lasting identifier,
 * SaveToDestroyed puts that identifier in the current save, and on begin play a component whose
 * identifier is listed there destroys its owner. The zero identifier means none throughout, and
 * without a save service or a valid current save the actors are left alone.
 */
#include "SavingTestFixture.h"

#include "Content/ActorContentClass.h"
#include "Content/ContentClassBuilder.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "ServicesSubsystem.h"

#include <functional>

namespace
{
	/** The component serialized the way an archive of that kind would reach it, in either form. */
	using FSerializeForm = std::function<void(USaveActorComponent*, FArchive&)>;

	void SerializeWithArchive(USaveActorComponent* Component, FArchive& Ar) { Component->Serialize(Ar); }
	// Wraps the same archive in a structured one, so that the record overload of Serialize is
	// reached instead of the archive overload.
	void SerializeWithRecord(USaveActorComponent* Component, FArchive& Ar)
	{
		FStructuredArchive Structured(Ar);
		Component->Serialize(Structured.Open().EnterRecord());
	}

	void Save(USaveActorComponent* Component, bool bPersistent, const FSerializeForm& Form)
	{
		// The bytes are thrown away; what counts is what saving does to the component's
		// identifier.
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes, bPersistent);
		Form(Component, Writer);
	}

	struct FFormCase
	{
		const char* Name;
		FSerializeForm Form;
	};
	const FFormCase Forms[] = {{"archive form", &SerializeWithArchive}, {"record form", &SerializeWithRecord}};
}

TEST_F(FSavingTest, PersistentSavesGivePlacedComponentsDistinctLastingIdentifiersAndTemplatesNone)
{
	UClass* ChestClass = FActorContentClass(FContentClassBuilder(TEXT("/Game/Tests/BP_Chest"), AActor::StaticClass()).Build())
		.Component(TEXT("Save"), USaveActorComponent::StaticClass())
		.Build();
	ASSERT_NE(ChestClass, nullptr);

	for (const FFormCase& Case : Forms)
	{
		SCOPED_TRACE(Case.Name);
		USaveActorComponent* First = SpawnSavedActor();
		USaveActorComponent* Second = SpawnSavedActor();
		Save(First, /*bPersistent*/ false, Case.Form);
		EXPECT_FALSE(GuidOf(First).IsValid()) << "only persistent storage assigns an identifier";

		Save(First, true, Case.Form);
		Save(Second, true, Case.Form);
		const FGuid Assigned = GuidOf(First);
		EXPECT_TRUE(Assigned.IsValid());
		EXPECT_TRUE(GuidOf(Second).IsValid());
		EXPECT_NE(Assigned, GuidOf(Second));
		Save(First, true, Case.Form);
		EXPECT_EQ(GuidOf(First), Assigned) << "the next save keeps the identifier";

		USaveActorComponent* ClassDefault = GetMutableDefault<USaveActorComponent>();
		// The class keeps the component added as Save in the form of a template, found under that
		// name with this suffix.
		USaveActorComponent* Template = Cast<USaveActorComponent>(StaticFindObject(USaveActorComponent::StaticClass(), ChestClass, TEXT("Save_GEN_VARIABLE")));
		ASSERT_NE(Template, nullptr);
		for (USaveActorComponent* Archetype : {ClassDefault, Template})
		{
			// A non-zero identifier goes in first, so the check below shows that saving clears it
			// and not just that none was assigned.
			SetGuid(Archetype, FGuid(1, 2, 3, 4));
			Save(Archetype, true, Case.Form);
			EXPECT_FALSE(GuidOf(Archetype).IsValid()) << TCHAR_TO_UTF8(*Archetype->GetName());
		}

		AActor* Spawned = World->SpawnActor<AActor>(ChestClass);
		USaveActorComponent* FromTemplate = Spawned ? Spawned->FindComponentByClass<USaveActorComponent>() : nullptr;
		ASSERT_NE(FromTemplate, nullptr);
		EXPECT_FALSE(GuidOf(FromTemplate).IsValid()) << "a spawned actor's component is made from its template, never read from storage";
	}
}

TEST_F(FSavingTest, BeginPlayDestroysAnActorTheCurrentSaveListsAndNoOtherOne)
{
	// Play starts first, so that components registered later begin play as they are spawned and
	// the outcome can be checked without a tick.
	World->BeginPlay();
	const FGuid Chest(10, 20, 30, 40);

	USaveActorComponent* WithoutSave = SpawnSavedActor(Chest);
	EXPECT_TRUE(IsValid(WithoutSave->GetOwner())) << "no current save: the actor stays";

	USaveGameMain* Current = MakeCurrentSave();
	Current->DestroyedActors.Add(Chest);
	Current->DestroyedActors.Add(FGuid());
	USaveActorComponent* Listed = SpawnSavedActor(Chest);
	USaveActorComponent* Other = SpawnSavedActor(FGuid(1, 1, 1, 1));
	USaveActorComponent* WithoutIdentifier = SpawnSavedActor();
	EXPECT_TRUE(Listed->GetOwner()->IsActorBeingDestroyed());
	EXPECT_TRUE(IsValid(Other->GetOwner()));
	EXPECT_TRUE(IsValid(WithoutIdentifier->GetOwner())) << "a zero identifier never stands for an actor, even if a save lists it";

	// The save object is merely marked here and not taken out of the service, so a plain null
	// check would not notice that it is gone.
	Current->MarkAsGarbage();
	EXPECT_TRUE(IsValid(SpawnSavedActor(Chest)->GetOwner())) << "a save pending destruction is no save";

	UWorld* WorldWithoutGame = UWorld::CreateWorld(EWorldType::Game, FName(TEXT("NoGameInstance")));
	WorldWithoutGame->BeginPlay();
	AActor* Lone = WorldWithoutGame->SpawnActor<AActor>();
	USaveActorComponent* NoService = NewObject<USaveActorComponent>(Lone);
	// Set before registering: in a world that has begun play, registering also begins play for the
	// component, and the identifier has to be there by then.
	SetGuid(NoService, Chest);
	Lone->AddInstanceComponent(NoService);
	NoService->RegisterComponent();
	EXPECT_TRUE(NoService->HasBegunPlay());
	EXPECT_TRUE(IsValid(Lone)) << "no service: the actor stays";
	// This world was created by the test itself, so it is cleaned up here, apart from the
	// fixture's World.
	WorldWithoutGame->CleanupWorld();
}

TEST_F(FSavingTest, SaveToDestroyedRecordsTheIdentifierOnceAndNeverTheZeroOne)
{
	USaveActorComponent* Chest = SpawnSavedActor(FGuid(7, 7, 7, 7));
	USaveActorComponent* Spawned = SpawnSavedActor();
	Chest->SaveToDestroyed();
	EXPECT_EQ(GetSaveSystemService(World)->CurrentSave, nullptr) << "without a current save nothing is made up";

	USaveGameMain* Current = MakeCurrentSave();
	Chest->SaveToDestroyed();
	Chest->SaveToDestroyed();
	Spawned->SaveToDestroyed();
	// Two calls for the chest and one for the zero identifier leave a single entry.
	EXPECT_EQ(Current->DestroyedActors.Num(), 1);
	EXPECT_TRUE(Current->DestroyedActors.Contains(FGuid(7, 7, 7, 7)));
	EXPECT_TRUE(IsValid(Chest->GetOwner())) << "recording does not destroy";
}

TEST_F(FSavingTest, TheFirstComponentToBeginPlayCreatesTheSaveServiceBeforeStartUp)
{
	UServicesSubsystem* Services = GameInstance->GetSubsystem<UServicesSubsystem>();
	ASSERT_NE(Services, nullptr);
	// The map is reached through its reflected property and held by reference, so the later count
	// sees services added after this line.
	const auto& Created = *FindFProperty<FProperty>(UServicesSubsystem::StaticClass(), TEXT("Services"))
		->ContainerPtrToValuePtr<TMap<TSubclassOf<UServiceBase>, TObjectPtr<UServiceBase>>>(Services);
	ASSERT_EQ(Created.Num(), 0);

	World->BeginPlay();
	SpawnSavedActor(FGuid(1, 2, 3, 4));
	ASSERT_EQ(Created.Num(), 1);
	EXPECT_TRUE(Created.Contains(USaveSystemService::StaticClass()));
	// Asked for after the count, so that this lookup cannot be what put the service in the map.
	EXPECT_EQ(GetSaveSystemService(World), Created.FindRef(USaveSystemService::StaticClass()));
}
