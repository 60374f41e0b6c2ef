/*
 * Stateless helpers for tag requirements, the project version and the kind of build.
 */
#include "Helpers/HelpersFunctionLibrary.h"

#include "Misc/ConfigCacheIni.h"

bool UHelpersFunctionLibrary::DoesTargetMeetTagRequirements(const FGameplayTagRequirements& SourceTagReqs, const FGameplayTagContainer& TargetTags)
{
	return SourceTagReqs.RequirementsMet(TargetTags);
}

FString UHelpersFunctionLibrary::GetAppVersion()
{
	FString Version;
	if (GConfig)
	{
		// Version stays empty when the key is missing from the game configuration.
		GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), Version, GGameIni);
	}
	return Version;
}

// Decided when compiling, so an editor build returns true even while playing.
bool UHelpersFunctionLibrary::IsWithEditor()
{
#if WITH_EDITOR
	return true;
#else
	return false;
#endif
}
