using UnrealBuildTool;

public class Talvenor : ModuleRules
{
	public Talvenor(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;
		PublicDependencyModuleNames.AddRange(new string[] { "Core", "CoreUObject", "Engine", "InputCore", "EnhancedInput", "GameplayTags", "PhysicsCore", "UMG", "Slate", "SlateCore", "CommonUI", "GameInstanceServices", "CombatSystem", "ClimbingSystem" });
	}
}
