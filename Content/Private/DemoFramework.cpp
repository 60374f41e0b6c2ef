// The demo's framework classes: game instance, start-up service, player controller and game mode.
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "DemoAssetPaths.h"
#include "DemoNameBox.h"
#include "DemoPotionsMenu.h"
#include "DemoSaving.h"
#include "DemoStory.h"
#include "EnhancedInputComponent.h"
#include "Framework/BaseGameInstance.h"
#include "Framework/InputConfig.h"
#include "Framework/PlayerControllerBase.h"
#include "Framework/TalvenorGameModeBase.h"
#include "GameFramework/Pawn.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "ServiceBase.h"

namespace
{
	// The event kind is a template argument, so each instantiation is a plain function with no
	// captured state, and its address can be passed straight to Override.
	template<EDemoStoryEvent Kind>
	void RecordServiceEvent(UServiceBase* Service)
	{
		DemoStory::Record({Kind, Service->GetClass()->GetName()});
	}

	// Records the fixed name "controller" and ignores the argument, so the story reads the same
	// whichever controller instance raised the event.
	template<EDemoStoryEvent Kind>
	void RecordControllerEvent(APlayerControllerBase*)
	{
		DemoStory::Record({Kind, TEXT("controller")});
	}

	UClass* BuildDemoService()
	{
		return FContentClassBuilder(TEXT("/Game/Services/BP_DemoService"), UServiceBase::StaticClass())
			.Override(TEXT("ReceiveInit"), &RecordServiceEvent<EDemoStoryEvent::ServiceInit>)
			.Override(TEXT("ReceivePostStartup"), &RecordServiceEvent<EDemoStoryEvent::ServicePostStartup>)
			.Override(TEXT("ReceiveDeinitialize"), &RecordServiceEvent<EDemoStoryEvent::ServiceDeinitialize>)
			.Build();
	}

	/** The camera's story: where the look came to rest each time the mouse stopped. */
	void BindLookRest(APlayerControllerBase* Controller)
	{
		UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Controller->InputComponent);
		const UInputAction* Look = LoadObject<UInputAction>(nullptr, DEMO_PATH_IA_LOOK);
		// The cast gives null for a missing or non-enhanced input component. In that case, or
		// without the look action, nothing is bound and no LookEnded is ever recorded.
		if (!Input || !Look)
		{
			return;
		}
		// Completed fires when the action stops triggering, so one sweep of the mouse gives one
		// record at its end instead of one per frame.
		Input->BindActionValueLambda(Look, ETriggerEvent::Completed, [Controller](const FInputActionValue&)
		{
			FDemoStoryEvent Rest{EDemoStoryEvent::LookEnded, TEXT("camera")};
			// Normalizing brings each angle into the range -180 to 180, so a pitch of 350 is
			// recorded as -10 and equal directions compare as equal.
			Rest.Rotation = Controller->GetControlRotation().GetNormalized();
			DemoStory::Record(Rest);
		});
	}

	UClass* BuildPlayerController()
	{
		FContentClassBuilder Controller(TEXT("/Game/Core/BP_PlayerController"), APlayerControllerBase::StaticClass());
		// AddSaveAnnouncements gets the builder first, and the chain goes on from what it returns,
		// so its additions and the settings below end up in one class.
		return DemoSaving::AddSaveAnnouncements(Controller)
			.Default(TEXT("DefaultMappingContextKMB"), LoadObject<UInputMappingContext>(nullptr, DEMO_PATH_IMC_KBM))
			.Default(TEXT("DefaultMappingContextGamepad"), LoadObject<UInputMappingContext>(nullptr, DEMO_PATH_IMC_GAMEPAD))
			.Default(TEXT("InputConfig"), LoadObject<UInputConfig>(nullptr, DEMO_PATH_INPUT_CONFIG))
			.Override(TEXT("ReceiveBeginPlay"), [](APlayerControllerBase* Self)
			{
				// These three wait for begin play because they need the controller's input
				// component; BindLookRest and BindOpen quietly bind nothing while it is null.
				BindLookRest(Self);
				DemoSaving::BindSaveAnnouncements(Self);
				DemoNameBox::BindOpen(Self);
			})
			.Override(TEXT("ShowPauseMenu"), &RecordControllerEvent<EDemoStoryEvent::PauseMenuShown>)
			.Override(TEXT("ShowPotionsMenu"), [](APlayerControllerBase* Self)
			{
				// Recorded before the menu is built, so this event precedes anything that Show
				// itself may record.
				RecordControllerEvent<EDemoStoryEvent::PotionsMenuShown>(Self);
				DemoPotionsMenu::Show(Self);
			})
			.Override(TEXT("HidePotionsMenu"), [](APlayerControllerBase* Self)
			{
				RecordControllerEvent<EDemoStoryEvent::PotionsMenuHidden>(Self);
				DemoPotionsMenu::Hide();
			})
			.Override(TEXT("OnUsePotionInput"), &RecordControllerEvent<EDemoStoryEvent::PotionUsed>)
			.Build();
	}

	UClass* BuildGameMode()
	{
		// Both classes are loaded by paths ending in _C, which name the class and not its package.
		// The controller's path must match the one registered below, and the hero's the one in
		// DemoHero.cpp.
		return FContentClassBuilder(TEXT("/Game/Core/BP_GameMode"), ATalvenorGameModeBase::StaticClass())
			.Default(TEXT("PlayerControllerClass"), LoadClass<APlayerController>(nullptr, TEXT("/Game/Core/BP_PlayerController.BP_PlayerController_C")))
			.Default(TEXT("DefaultPawnClass"), LoadClass<APawn>(nullptr, TEXT("/Game/Characters/BP_Hero.BP_Hero_C")))
			.Build();
	}

	struct FDemoFrameworkAssets
	{
		// Runs during static initialisation, when it may be too early to create objects. It
		// therefore only registers factories, and each class is built when its factory is called.
		FDemoFrameworkAssets()
		{
			FContentRegistry& Registry = FContentRegistry::Get();
			Registry.RegisterFactory(FSoftObjectPath(TEXT("/Game/Core/BP_GameInstance.BP_GameInstance_C")), []() -> UObject*
			{
				return FContentClassBuilder(TEXT("/Game/Core/BP_GameInstance"), UBaseGameInstance::StaticClass()).Build();
			});
			Registry.RegisterFactory(FSoftObjectPath(TEXT("/Game/Services/BP_DemoService.BP_DemoService_C")), &BuildDemoService);
			Registry.RegisterFactory(FSoftObjectPath(TEXT("/Game/Core/BP_PlayerController.BP_PlayerController_C")), &BuildPlayerController);
			Registry.RegisterFactory(FSoftObjectPath(TEXT("/Game/Core/BP_GameMode.BP_GameMode_C")), &BuildGameMode);
		}
	};

	const FDemoFrameworkAssets GDemoFrameworkAssets;
}
