#pragma once

#include "CoreMinimal.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "LaunchEngineLoop.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "ServiceBase.h"
#include "ServicesSubsystem.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using FServiceHook = std::function<void(UServiceBase*)>;

/** What a content service does, beyond logging, when it gets each notification. */
struct FServiceHooks
{
	FServiceHook Init = nullptr;
	FServiceHook PostStartup = nullptr;
	FServiceHook Deinitialize = nullptr;
};

/**
 * A project of its own on disk whose Game ini holds the services settings, booted through the engine loop into a
 * first map. Services are content classes under /Game/Services that log their three notifications.
 */
class FServicesTest : public ::testing::Test
{
protected:
	static constexpr const char* SettingsSection = "[/Script/GameInstanceServices.ServicesSubsystemSettings]\n";

	void SetUp() override
	{
		const std::string Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
		ProjectDir = std::filesystem::temp_directory_path() / ("ServicesTest-" + std::to_string(getpid()) + "-" + Name);
		WriteConfig("DefaultEngine.ini",
			"[/Script/EngineSettings.GameMapsSettings]\n"
			"GameDefaultMap=/Game/Maps/ServicesMap.ServicesMap\n"
			"GameInstanceClass=/Script/Engine.GameInstance\n");
		FPaths::SetProjectDirForTesting(FString(ProjectDir.string().c_str()));
	}

	void TearDown() override
	{
		if (GEngine)
		{
			EngineLoop.Exit();
		}
		FContentRegistry::Get().Reset();
		UE::CoreUObject::ShutdownObjectSystem();
		FPaths::SetProjectDirForTesting(FString());
		FCommandLine::Set(TEXT(""));
		FConfigCacheIni::InitializeConfigSystem();
		std::filesystem::remove_all(ProjectDir);
	}

	/** Reads the settings lines from the Game ini; content is registered once the config is up, as the engine's would be. */
	void PreInit(const std::string& SettingsLines)
	{
		WriteConfig("DefaultGame.ini", (SettingsSection + SettingsLines).c_str());
		ASSERT_EQ(EngineLoop.PreInit(TEXT("")), 0);
	}

	/** Loads the first map, with one actor of each class given, and starts the game instance. */
	void Start(std::initializer_list<UClass*> MapActors = {})
	{
		FMapContentBuilder Map(TEXT("/Game/Maps/ServicesMap"));
		for (UClass* ActorClass : MapActors)
		{
			Map.Actor(ActorClass, FTransform::Identity);
		}
		ASSERT_TRUE(Map.Register());
		ASSERT_EQ(EngineLoop.Init(), 0);
		GameInstance = CastChecked<UGameEngine>(GEngine)->GameInstance;
		World = GameInstance->GetWorld();
		Subsystem = GameInstance->GetSubsystem<UServicesSubsystem>();
		ASSERT_NE(Subsystem, nullptr);
	}

	/** A content service at /Game/Services/<Name>.<Name>_C; every notification logs "<Name> <Notification>" before its hook. */
	UClass* AddService(const std::string& Name, FServiceHooks Hooks = {})
	{
		FContentClassBuilder Builder(*(FString(TEXT("/Game/Services/")) + FString(Name.c_str())), UServiceBase::StaticClass());
		const auto Logged = [this, Name](const char* Notification, FServiceHook Hook) {
			return [this, Line = Name + " " + Notification, Hook](UServiceBase* Self) {
				Log.push_back(Line);
				if (Hook)
				{
					Hook(Self);
				}
			};
		};
		Builder.Override(TEXT("ReceiveInit"), Logged("Init", Hooks.Init));
		Builder.Override(TEXT("ReceivePostStartup"), Logged("PostStartup", Hooks.PostStartup));
		Builder.Override(TEXT("ReceiveDeinitialize"), Logged("Deinitialize", Hooks.Deinitialize));
		return Remember(Name, Builder.Register());
	}

	UClass* AddAbstractService(const std::string& Name)
	{
		return Remember(Name, FContentClassBuilder(*(FString(TEXT("/Game/Services/")) + FString(Name.c_str())), UServiceBase::StaticClass()).Abstract().Register());
	}

	/** A content actor that asks for the named service at its begin-play, as a saved-actor component does. */
	UClass* AddRequestingActor(const std::string& ServiceName)
	{
		return FContentClassBuilder(TEXT("/Game/Actors/BP_Requester"), AActor::StaticClass())
			.Override(TEXT("ReceiveBeginPlay"), [this, ServiceName](AActor* Self) { UServicesSubsystem::K2_GetService(Self, Class(ServiceName)); })
			.Register();
	}

	/** A hook that asks for the named service the way content does, with the service as the world context. */
	FServiceHook Request(const std::string& ServiceName)
	{
		return [this, ServiceName](UServiceBase* Self) { Answers.push_back(UServicesSubsystem::K2_GetService(Self, Class(ServiceName))); };
	}

	UClass* Class(const std::string& Name) const
	{
		const auto Found = Classes.find(Name);
		return Found == Classes.end() ? nullptr : Found->second;
	}

	/** The names of the classes in the subsystem's Services map, in its order. */
	std::vector<std::string> RecordedServices() const
	{
		const FProperty* Property = FindFProperty<FProperty>(UServicesSubsystem::StaticClass(), TEXT("Services"));
		const auto& Services = *Property->ContainerPtrToValuePtr<TMap<TSubclassOf<UServiceBase>, TObjectPtr<UServiceBase>>>(Subsystem);
		std::vector<std::string> Names;
		for (const auto& Pair : Services)
		{
			Names.emplace_back(TCHAR_TO_UTF8(*Pair.Key->GetName()));
		}
		return Names;
	}

	/** The log since the last call. */
	std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

	static std::string ClassNameOf(const UObject* Object)
	{
		if (!Object)
		{
			return "null";
		}
		return TCHAR_TO_UTF8(*Object->GetClass()->GetName());
	}

	std::filesystem::path ProjectDir;
	FEngineLoop EngineLoop;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	UServicesSubsystem* Subsystem = nullptr;
	std::vector<std::string> Log;
	/** What the Request hooks got back, in order. */
	std::vector<UServiceBase*> Answers;

private:
	void WriteConfig(const char* FileName, const char* Text) const
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Text), *FString((ProjectDir / "Config" / FileName).string().c_str())));
	}

	UClass* Remember(const std::string& Name, UClass* Built)
	{
		EXPECT_NE(Built, nullptr) << Name;
		Classes[Name] = Built;
		return Built;
	}

	std::map<std::string, UClass*> Classes;
};
