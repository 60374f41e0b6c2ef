#include "GameplayTagsSettings.h"

void UGameplayTagsManager::ConstructGameplayTagTree()
{
	UGameplayTagsSettings* Settings = GetMutableDefault<UGameplayTagsSettings>();
	// The list mirrors the config as it is now, not rows an earlier load left behind.
	Settings->GameplayTagList.Reset();
	Settings->LoadConfig();
	// Rows whose tag is missing or malformed are refused one by one by AddTagToTree.
	for (const FGameplayTagTableRow& Row : Settings->GameplayTagList)
	{
		AddTagToTree(Row.Tag);
	}
}
