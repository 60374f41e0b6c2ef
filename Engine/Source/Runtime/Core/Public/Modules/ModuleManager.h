#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Modules/ModuleInterface.h"
#include "Templates/Function.h"
#include "UObject/NameTypes.h"

#include <memory>

class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};

/**
 * Knows every module registered by IMPLEMENT_MODULE at static initialisation and loads them on request. To start
 * everything, load each name from GetModuleNames (registration order); UnloadModulesAtShutdown shuts them down in the
 * reverse order of loading.
 */
class CORE_API FModuleManager
{
public:
	using FInitializeModuleFunction = TFunction<IModuleInterface*()>;

	static FModuleManager& Get();

	void RegisterStaticallyLinkedModule(const FName& ModuleName, FInitializeModuleFunction InitializerFunction);

	/** Creates and starts the module the first time; null when no module of that name is registered. */
	IModuleInterface* LoadModule(const FName& ModuleName);
	/** The loaded module, or null. */
	IModuleInterface* GetModule(const FName& ModuleName) const;
	bool IsModuleLoaded(const FName& ModuleName) const { return GetModule(ModuleName) != nullptr; }
	/** Replaces OutModuleNames with the registered names, in registration order. */
	void GetModuleNames(TArray<FName>& OutModuleNames) const;
	/** ShutdownModule on every loaded module, latest loaded first, then releases them. */
	void UnloadModulesAtShutdown();

	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName& ModuleName)
	{
		IModuleInterface* Module = Get().LoadModule(ModuleName);
		checkf(Module != nullptr, TEXT("Module %s is not registered"), *ModuleName.ToString());
		return static_cast<TModuleInterface&>(*Module);
	}

	template <typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName& ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(ModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName& ModuleName)
	{
		IModuleInterface* Module = Get().GetModule(ModuleName);
		checkf(Module != nullptr, TEXT("Module %s is not loaded"), *ModuleName.ToString());
		return static_cast<TModuleInterface&>(*Module);
	}

	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName& ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(ModuleName));
	}

private:
	FModuleManager() = default;

	struct FLoadedModule
	{
		FName Name;
		std::unique_ptr<IModuleInterface> Module;
		int32 LoadOrder;
	};

	TArray<FName> RegisteredNames;
	TMap<FName, FInitializeModuleFunction> Initializers;
	TArray<FLoadedModule> LoadedModules;
	int32 NextLoadOrder = 0;
};

/** Registers a module class with the module manager from a static initialiser. */
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* ModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(ModuleName), []() -> IModuleInterface* { return new ModuleClass(); });
	}
};

/** Records the project name for FApp::GetProjectName. */
class CORE_API FPrimaryGameModuleNameRegistrant
{
public:
	explicit FPrimaryGameModuleNameRegistrant(const TCHAR* GameName);
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName));

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FPrimaryGameModuleNameRegistrant PrimaryGameModuleNameRegistrant##ModuleName(TEXT(GameName));
