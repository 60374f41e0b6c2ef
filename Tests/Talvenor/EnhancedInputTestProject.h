/*
 * Writes a small input config to a temporary directory and has the engine reload its configuration
 * from there. The constructor makes the switch and the destructor undoes it, so an instance must
 * be created before the code that reads these settings and outlive it.
 */
#pragma once

#include "CoreMinimal.h"
#include "InputAction.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

/**
 * A temporary project whose input settings name Enhanced Input's player input and input component classes, made the
 * current project for as long as it lives.
 */
class FEnhancedInputTestProject
{
public:
	/* The process id keeps test processes running side by side out of each other's directory. */
	explicit FEnhancedInputTestProject(const char* Name)
		: ProjectDir(std::filesystem::temp_directory_path() / (std::string(Name) + "-" + std::to_string(getpid())))
	{
		/* Written before the config system starts below, which reads it. The result is kept so
		   that a test can assert on it. */
		bWritten = FFileHelper::SaveStringToFile(FString(TEXT("[/Script/Engine.InputSettings]\n"
			"DefaultPlayerInputClass=/Script/EnhancedInput.EnhancedPlayerInput\n"
			"DefaultInputComponentClass=/Script/EnhancedInput.EnhancedInputComponent\n")),
			*FString((ProjectDir / "Config" / "DefaultInput.ini").string().c_str()));
		FPaths::SetProjectDirForTesting(FString(ProjectDir.string().c_str()));
		FConfigCacheIni::InitializeConfigSystem();
	}

	~FEnhancedInputTestProject()
	{
		/* The config is reloaded without this project before its files are deleted. */
		FPaths::SetProjectDirForTesting(FString());
		FConfigCacheIni::InitializeConfigSystem();
		std::filesystem::remove_all(ProjectDir);
	}

	/* A copy's destructor would delete the directory while the first object still uses it. */
	FEnhancedInputTestProject(const FEnhancedInputTestProject&) = delete;
	FEnhancedInputTestProject& operator=(const FEnhancedInputTestProject&) = delete;

	bool IsWritten() const { return bWritten; }

	static UInputAction* MakeAction(EInputActionValueType ValueType)
	{
		UInputAction* Action = NewObject<UInputAction>();
		Action->ValueType = ValueType;
		return Action;
	}

private:
	std::filesystem::path ProjectDir;
	bool bWritten = false;
};
