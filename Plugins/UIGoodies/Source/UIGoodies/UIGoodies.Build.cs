using UnrealBuildTool;

public class UIGoodies : ModuleRules
{
	public UIGoodies(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;
		PublicDependencyModuleNames.AddRange(new string[] { "Core", "CoreUObject", "Engine", "InputCore", "ApplicationCore", "UMG", "Slate", "SlateCore" });
	}
}
