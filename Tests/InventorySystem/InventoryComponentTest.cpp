/*
 * Checks how inventory and equipment components behave on actors spawned in a real world: relaying
 * container events, giving objects a world, and registering equipment slots. The fixture builds a
 * standalone game instance, and SpawnWith turns a configured component template into an actor
 * class and spawns it. The tests then find the component on the actor, act on its container, and
 * compare the lines collected in the shared Log. The world has not begun play after SetUp, so a
 * test that needs begin-play calls World->BeginPlay itself.
 */
#include "Content/ActorContentClass.h"
#include "EquipSlotBase.h"
#include "EquipableInterface.h"
#include "EquipmentComponentBase.h"
#include "EquipmentContainer.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "InventoryComponentBase.h"
#include "InventoryTestFixture.h"
#include "InventoryTestTags.h"
#include "ItemBase.h"
#include "ListItemsContainer.h"

namespace
{
	/** A game world, not yet playing, for actors that carry the components. */
	class FInventoryComponentTest : public FInventoryTest
	{
	protected:
		void SetUp() override
		{
			FInventoryTest::SetUp();
			GameInstance = NewObject<UGameInstance>(GetTransientPackage());
			GameInstance->InitializeStandalone(TEXT("InventoryWorld"));
			World = GameInstance->GetWorld();
		}

		void TearDown() override
		{
			// The world goes before the base teardown, which resets the content registry and shuts
			// the object system down; after that neither pointer may be used.
			GameInstance->Shutdown();
			World->CleanupWorld();
			FInventoryTest::TearDown();
		}

		/** An actor of a content class whose one component, named Name, Setup configures. */
		template<class F>
		AActor* SpawnWith(const TCHAR* ClassPath, const TCHAR* Name, UClass* ComponentClass, F&& Setup)
		{
			FActorContentClass Content(FContentClassBuilder(ClassPath, AActor::StaticClass()).Build());
			UClass* const ActorClass = Content.Component(Name, ComponentClass, std::forward<F>(Setup)).Build();
			// A gtest ASSERT needs a void function, so a failed build is reported here and null is
			// returned; callers assert on the actor before using it.
			EXPECT_NE(ActorClass, nullptr) << TCHAR_TO_UTF8(*FString::Join(Content.GetErrors(), TEXT("; ")));
			return ActorClass ? World->SpawnActor<AActor>(ActorClass) : nullptr;
		}

		template<class T>
		static T* FindComponent(AActor* Actor)
		{
			TArray<T*> Components;
			Actor->GetComponents(Components);
			return Components.IsEmpty() ? nullptr : Components[0];
		}

		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
	};
}

TEST_F(FInventoryComponentTest, TheComponentRelaysItsContainersOpeningAndClosing)
{
	UInventoryEventLog* const EventLog = Log;
	UClass* const Chest = FContentClassBuilder(TEXT("/Game/Inventory/BP_ChestList"), UListItemsContainer::StaticClass())
		.Override(TEXT("ReceiveOpen"), [EventLog](UItemsContainerBase*) { EventLog->Record(TEXT("ReceiveOpen")); })
		.Override(TEXT("ReceiveClose"), [EventLog](UItemsContainerBase*) { EventLog->Record(TEXT("ReceiveClose")); })
		.Build();
	AActor* const Actor = SpawnWith(TEXT("/Game/Tests/BP_Chest"), TEXT("Inventory"), UInventoryComponentBase::StaticClass(), [Chest](UInventoryComponentBase* Template) {
		// The container is made inside the template; the check on GetOuter below shows that the
		// spawned component holds its own container and not the template's.
		PropertyValue<TObjectPtr<UItemsContainerBase>>(Template, TEXT("ItemsContainer")) = NewObject<UItemsContainerBase>(Template, Chest);
	});
	ASSERT_NE(Actor, nullptr);
	UInventoryComponentBase* const Inventory = FindComponent<UInventoryComponentBase>(Actor);
	ASSERT_NE(Inventory, nullptr);
	UItemsContainerBase* const Container = Inventory->GetItemsContainer();
	ASSERT_NE(Container, nullptr);
	EXPECT_EQ(Container->GetOuter(), Inventory) << "each actor has a container of its own";

	// The watcher ends its lines with Component, which tells the component's relay apart from the
	// container's own events, recorded with no suffix.
	UInventoryNoticeWatcher* const Relay = Log->MakeWatcher(TEXT("Component"));
	PropertyValue<FContainerOpened>(Inventory, TEXT("OnOpen")).AddDynamic(Relay, &UInventoryNoticeWatcher::OnOpened);
	PropertyValue<FContainerClosed>(Inventory, TEXT("OnClose")).AddDynamic(Relay, &UInventoryNoticeWatcher::OnClosed);
	Log->Watch(Container);
	Container->Open();
	Container->Close();
	// Each call gives three lines: the container's content event first, then the component's
	// relay, then the log's direct binding, which was added after the actor was spawned.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"ReceiveOpen", "Open Component", "Open", "ReceiveClose", "Close Component", "Close"}));
}

TEST_F(FInventoryComponentTest, AContainerGivenAfterInitializationIsNotRelayed)
{
	AActor* const Actor = SpawnWith(TEXT("/Game/Tests/BP_Empty"), TEXT("Inventory"), UInventoryComponentBase::StaticClass(), [](UInventoryComponentBase*) {});
	ASSERT_NE(Actor, nullptr);
	UInventoryComponentBase* const Inventory = FindComponent<UInventoryComponentBase>(Actor);
	EXPECT_TRUE(Inventory->HasBeenInitialized());
	UListItemsContainer* const Late = NewObject<UListItemsContainer>(Inventory);
	// The component is already initialized, so writing the property swaps the container in without
	// the relay being bound to it.
	PropertyValue<TObjectPtr<UItemsContainerBase>>(Inventory, TEXT("ItemsContainer")) = Late;
	UInventoryNoticeWatcher* const Relay = Log->MakeWatcher(TEXT("Component"));
	PropertyValue<FContainerOpened>(Inventory, TEXT("OnOpen")).AddDynamic(Relay, &UInventoryNoticeWatcher::OnOpened);
	Late->Open();
	// Late itself is not watched, so a line here could come only from the component's relay.
	EXPECT_EQ(Log->Take(), TArray<FString>());
}

TEST_F(FInventoryComponentTest, ItemsAndContainersLiveInTheWorldOfTheirActor)
{
	AActor* const Actor = SpawnWith(TEXT("/Game/Tests/BP_Pack"), TEXT("Inventory"), UInventoryComponentBase::StaticClass(), [](UInventoryComponentBase* Template) {
		PropertyValue<TObjectPtr<UItemsContainerBase>>(Template, TEXT("ItemsContainer")) = NewObject<UListItemsContainer>(Template);
	});
	ASSERT_NE(Actor, nullptr);
	UItemsContainerBase* const Container = FindComponent<UInventoryComponentBase>(Actor)->GetItemsContainer();
	UContainerItemBase* const Stack = Container->CreateContainerItemFromData(MakeItemData(TEXT("Potion")));
	EXPECT_EQ(Container->GetWorld(), World);
	EXPECT_EQ(Stack->GetItem()->GetWorld(), World);
	EXPECT_EQ(MakeContainer<UListItemsContainer>()->GetWorld(), nullptr) << "a container of a bare package";
	EXPECT_EQ(NewObject<UItemBase>()->GetWorld(), nullptr);
}

TEST_F(FInventoryComponentTest, EquipmentRegistersItsSlotsWhenPlayBeginsBeforeTheContentsBeginPlay)
{
	// The slot below asks for Test.Item.Weapon, and the sword's tag is a child of it, so the type
	// matches through the hierarchy.
	UItemData* const Sword = MakeItemData(TEXT("Sword"), 1, FGameplayTagContainer(TAG_Test_Item_Weapon_Sword));
	UInventoryEventLog* const EventLog = Log;
	Sword->ItemInstanceClass = FContentClassBuilder(TEXT("/Game/Items/BP_Sword"), UItemBase::StaticClass())
		.Implements(UEquipableInterface::StaticClass())
		.Override(TEXT("Equip"), [EventLog](UItemBase*, UObject* Instigator) { EventLog->Record(TEXT("Equip by ") + EventLog->NameOf(Instigator)); })
		.Build();
	UClass* const Gear = FContentClassBuilder(TEXT("/Game/Inventory/BP_Gear"), UEquipmentComponentBase::StaticClass())
		.Override(TEXT("ReceiveBeginPlay"), [EventLog, Sword](UActorComponent* Self) {
			UEquipmentContainer* const Equipment = static_cast<UEquipmentComponentBase*>(Self)->GetEquipmentContainer();
			// Adding from the content's begin-play event succeeds only if the slots are registered
			// by then; the outcome becomes a log line because the lambda runs inside
			// World->BeginPlay.
			EventLog->Record(Equipment->AddContainerItem(FInventoryTest::MakeStack(Sword, 1)) ? TEXT("equipped at begin-play") : TEXT("refused at begin-play"));
		})
		.Build();
	ASSERT_NE(Gear, nullptr);
	AActor* const Hero = SpawnWith(TEXT("/Game/Tests/BP_Hero"), TEXT("Equipment"), Gear, [](UEquipmentComponentBase* Template) {
		UEquipmentContainer* const Equipment = NewObject<UEquipmentContainer>(Template);
		UEquipSlotBase* const Hand = NewObject<UEquipSlotBase>(Equipment);
		Hand->SlotTag = TAG_Test_Slot_MainHand;
		Hand->RequiredItemType = TAG_Test_Item_Weapon;
		// The null entry acts as an unfilled array element: it must be skipped, which the count of
		// one slot below confirms.
		Equipment->InstancedSlots = {Hand, nullptr};
		PropertyValue<TObjectPtr<UEquipmentContainer>>(Template, TEXT("EquipmentContainer")) = Equipment;
	});
	ASSERT_NE(Hero, nullptr);
	// The label must be set before play begins, since the Equip line is written during
	// World->BeginPlay and would otherwise show the object name.
	Log->Label(Hero, TEXT("Hero"));
	UEquipmentContainer* const Equipment = FindComponent<UEquipmentComponentBase>(Hero)->GetEquipmentContainer();
	ASSERT_NE(Equipment, nullptr);
	EXPECT_TRUE(Equipment->Slots.IsEmpty());
	EXPECT_FALSE(Equipment->AddContainerItem(MakeStack(Sword, 1))) << "no slot before play begins";

	World->BeginPlay();
	EXPECT_EQ(Equipment->Owner, Hero);
	ASSERT_EQ(Equipment->Slots.Num(), 1);
	UEquipSlotBase* const Hand = Equipment->Slots.FindRef(TAG_Test_Slot_MainHand);
	ASSERT_NE(Hand, nullptr);
	EXPECT_EQ(Hand->EquipmentContainer, Equipment);
	EXPECT_EQ(Hand->GetOuter(), Equipment) << "every actor has slots of its own";
	// Equip runs inside AddContainerItem, so its line precedes the recorded result; the refused
	// attempt before play left no line.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Equip by Hero", "equipped at begin-play"}));
}
