#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

namespace UE::Test
{
	/** Every property's text, to compare whole objects (multicast bindings are run-time state and not saved). */
	inline FString DescribeProperties(const UObject* Object)
	{
		FString Text;
		for (const FProperty* Property : TFieldRange<FProperty>(Object->GetClass()))
		{
			Text += Property->GetName() + TEXT("=");
			Property->ExportText_InContainer(0, Text, Object, nullptr, nullptr, PPF_Delimited);
			Text += TEXT("\n");
		}
		return Text;
	}
}
