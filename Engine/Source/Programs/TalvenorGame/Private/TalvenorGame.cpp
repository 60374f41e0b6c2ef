// Headless launcher: boots the configuration and the modules of the game and reports what registered.
#include "CoreMinimal.h"
#include "GameplayTagsManager.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"

#include <cstdio>

namespace
{
	FString JoinCommandLine(int ArgC, char* ArgV[])
	{
		FString CommandLine;
		for (int Index = 1; Index < ArgC; ++Index)
		{
			if (!CommandLine.IsEmpty())
			{
				CommandLine += TEXT(" ");
			}
			CommandLine += UTF8_TO_TCHAR(ArgV[Index]);
		}
		return CommandLine;
	}

	void PrintLine(const FString& Line)
	{
		std::printf("%s\n", TCHAR_TO_UTF8(*Line));
	}

	void LoadAllModules()
	{
		TArray<FName> ModuleNames;
		FModuleManager::Get().GetModuleNames(ModuleNames);
		for (const FName& ModuleName : ModuleNames)
		{
			FModuleManager::Get().LoadModule(ModuleName);
		}
	}

	void PrintScriptPackages()
	{
		TMap<FString, int32> ClassCounts;
		for (UPackage* Package : TObjectRange<UPackage>())
		{
			const FString Name = Package->GetName();
			if (Name.StartsWith(TEXT("/Script/")))
			{
				ClassCounts.Add(Name, 0);
			}
		}
		for (UClass* Class : TObjectRange<UClass>())
		{
			if (int32* Count = ClassCounts.Find(Class->GetOutermost()->GetName()))
			{
				++*Count;
			}
		}
		ClassCounts.KeySort([](const FString& A, const FString& B) { return A < B; });
		for (const TPair<FString, int32>& Entry : ClassCounts)
		{
			PrintLine(FString::Printf(TEXT("  %-34s %3d classes"), *Entry.Key, Entry.Value));
		}
	}
}

int main(int ArgC, char* ArgV[])
{
	FCommandLine::Set(*JoinCommandLine(ArgC, ArgV));
	FConfigCacheIni::InitializeConfigSystem();
	LoadAllModules();
	UGameplayTagsManager::Get().DoneAddingNativeTags();

	FString ProjectName;
	GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectName"), ProjectName, GGameIni);
	PrintLine(FString::Printf(TEXT("[boot] %s from %s"), *ProjectName, *FPaths::ProjectDir()));
	PrintLine(FString::Printf(TEXT("[boot] primary game module: %s"), FApp::GetProjectName()));
	PrintLine(TEXT("[boot] registered script packages:"));
	PrintScriptPackages();

	FModuleManager::Get().UnloadModulesAtShutdown();
	UE::CoreUObject::ShutdownObjectSystem();
	return ProjectName.IsEmpty() ? 1 : 0;
}
