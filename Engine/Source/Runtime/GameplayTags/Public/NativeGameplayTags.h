#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"

/**
 * A tag owned by code. Defined at namespace scope it registers during static initialisation,
 * so it exists before any config or content loads; a malformed name gives an invalid tag.
 */
struct GAMEPLAYTAGS_API FNativeGameplayTag
{
	explicit FNativeGameplayTag(const TCHAR* TagName);
	FNativeGameplayTag(const FNativeGameplayTag&) = delete;
	FNativeGameplayTag& operator=(const FNativeGameplayTag&) = delete;

	operator FGameplayTag() const { return InternalTag; }
	FGameplayTag GetTag() const { return InternalTag; }

private:
	FGameplayTag InternalTag;
};

#define UE_DECLARE_GAMEPLAY_TAG_EXTERN(TagName) extern FNativeGameplayTag TagName;
#define UE_DEFINE_GAMEPLAY_TAG(TagName, Tag) FNativeGameplayTag TagName(TEXT(Tag));
// The comment is editor-only data; a headless runtime has no use for it.
#define UE_DEFINE_GAMEPLAY_TAG_COMMENT(TagName, Tag, Comment) FNativeGameplayTag TagName(TEXT(Tag));
#define UE_DEFINE_GAMEPLAY_TAG_STATIC(TagName, Tag) static FNativeGameplayTag TagName(TEXT(Tag));
