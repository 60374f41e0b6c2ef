#pragma once

#include "CoreMinimal.h"

namespace UE::GameplayTags
{
	/** The naming rules of tags, shared by the manager and by native tags defined before it exists. */
	bool CheckTagString(const FString& TagString, FText* OutError, FString* OutFixedString);
}
