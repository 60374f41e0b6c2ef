// The demo's framework classes: game instance, start-up service, player controller and game mode.
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "DemoAssetPaths.h"
#include "DemoStory.h"
#include "Framework/BaseGameInstance.h"
#include "Framework/InputConfig.h"
#include "Framework/PlayerControllerBase.h"
#include "Framework/TalvenorGameModeBase.h"
#include "GameFramework/Pawn.h"
#include "InputMappingContext.h"
#include "ServiceBase.h"

namespace
{
	UClass* BuildDemoService()
	{
		return FContentClassBuilder(TEXT("/Game/Services/BP_DemoService"), UServiceBase::StaticClass())
			.Override(TEXT("ReceiveInit"), [](UServiceBase* Self) { DemoStory::Log(FString::Printf(TEXT("service %s: Init"), *Self->GetClass()->GetName())); })
			.Override(TEXT("ReceivePostStartup"), [](UServiceBase* Self) { DemoStory::Log(FString::Printf(TEXT("service %s: PostStartup"), *Self->GetClass()->GetName())); })
			.Override(TEXT("ReceiveDeinitialize"), [](UServiceBase* Self) { DemoStory::Log(FString::Printf(TEXT("service %s: Deinitialize"), *Self->GetClass()->GetName())); })
			.Build();
	}

	UClass* BuildPlayerController()
	{
		UClass* Controller = FContentClassBuilder(TEXT("/Game/Core/BP_PlayerController"), APlayerControllerBase::StaticClass())
			.Default(TEXT("DefaultMappingContextKMB"), LoadObject<UInputMappingContext>(nullptr, DEMO_PATH_IMC_KBM))
			.Default(TEXT("DefaultMappingContextGamepad"), LoadObject<UInputMappingContext>(nullptr, DEMO_PATH_IMC_GAMEPAD))
			.Default(TEXT("InputConfig"), LoadObject<UInputConfig>(nullptr, DEMO_PATH_INPUT_CONFIG))
			.Override(TEXT("ShowPauseMenu"), [](APlayerControllerBase*) { DemoStory::Log(TEXT("controller: ShowPauseMenu (the content opens its pause menu)")); })
			.Override(TEXT("ShowPotionsMenu"), [](APlayerControllerBase*) { DemoStory::Log(TEXT("controller: ShowPotionsMenu (radial menu opens)")); })
			.Override(TEXT("HidePotionsMenu"), [](APlayerControllerBase*) { DemoStory::Log(TEXT("controller: HidePotionsMenu (radial menu closes)")); })
			.Override(TEXT("OnUsePotionInput"), [](APlayerControllerBase*) { DemoStory::Log(TEXT("controller: OnUsePotionInput (a potion is used)")); })
			.Build();
		return Controller;
	}

	UClass* BuildGameMode()
	{
		return FContentClassBuilder(TEXT("/Game/Core/BP_GameMode"), ATalvenorGameModeBase::StaticClass())
			.Default(TEXT("PlayerControllerClass"), LoadClass<APlayerController>(nullptr, TEXT("/Game/Core/BP_PlayerController.BP_PlayerController_C")))
			.Default(TEXT("DefaultPawnClass"), LoadClass<APawn>(nullptr, TEXT("/Game/Characters/BP_Hero.BP_Hero_C")))
			.Build();
	}

	struct FDemoFrameworkAssets
	{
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
