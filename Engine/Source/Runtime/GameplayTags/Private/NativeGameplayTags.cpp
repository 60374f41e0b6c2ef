/*
 * Registers the name as the object is constructed and keeps the resulting tag.
 */
#include "NativeGameplayTags.h"
#include "GameplayTagsManager.h"

FNativeGameplayTag::FNativeGameplayTag(const TCHAR* TagName)
	: InternalTag(UGameplayTagsManager::RegisterNativeTag(FName(TagName)))
{
}
