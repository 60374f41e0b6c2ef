#include "Modules/ModuleManager.h"

#include "Misc/App.h"

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: modules are shut down by UnloadModulesAtShutdown, not by static destruction order.
	static FModuleManager* const Manager = new FModuleManager;
	return *Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName& ModuleName, FInitializeModuleFunction InitializerFunction)
{
	if (!Initializers.Contains(ModuleName))
	{
		RegisteredNames.Add(ModuleName);
	}
	Initializers.Add(ModuleName, MoveTemp(InitializerFunction));
}

IModuleInterface* FModuleManager::LoadModule(const FName& ModuleName)
{
	if (IModuleInterface* Loaded = GetModule(ModuleName))
	{
		return Loaded;
	}
	const FInitializeModuleFunction* Initializer = Initializers.Find(ModuleName);
	if (Initializer == nullptr)
	{
		return nullptr;
	}
	IModuleInterface* Module = (*Initializer)();
	if (Module == nullptr)
	{
		return nullptr;
	}
	// Listed before StartupModule, so a dependency that loads this module back gets it instead of a second copy; the load
	// order is taken once started, so dependencies loaded from StartupModule count as earlier and shut down later.
	const int32 Index = LoadedModules.Add(FLoadedModule{ModuleName, std::unique_ptr<IModuleInterface>(Module), INDEX_NONE});
	Module->StartupModule();
	LoadedModules[Index].LoadOrder = NextLoadOrder++;
	return Module;
}

IModuleInterface* FModuleManager::GetModule(const FName& ModuleName) const
{
	const FLoadedModule* Loaded = LoadedModules.FindByPredicate([&ModuleName](const FLoadedModule& Entry) { return Entry.Name == ModuleName; });
	return Loaded ? Loaded->Module.get() : nullptr;
}

void FModuleManager::GetModuleNames(TArray<FName>& OutModuleNames) const
{
	OutModuleNames = RegisteredNames;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	TArray<FLoadedModule> Modules = MoveTemp(LoadedModules);
	Modules.StableSort([](const FLoadedModule& A, const FLoadedModule& B) { return A.LoadOrder > B.LoadOrder; });
	for (FLoadedModule& Loaded : Modules)
	{
		Loaded.Module->ShutdownModule();
	}
}

FPrimaryGameModuleNameRegistrant::FPrimaryGameModuleNameRegistrant(const TCHAR* GameName)
{
	FApp::SetProjectName(GameName);
}
