#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

namespace UE::InputCore::Private
{
	enum class EKeyFlags : uint8
	{
		None = 0,
		GamepadKey = 1 << 0,
		MouseButton = 1 << 1,
		Axis1D = 1 << 2,
		Axis2D = 1 << 3,
	};
	ENUM_CLASS_FLAGS(EKeyFlags)

	struct FKeyDetails
	{
		EKeyFlags Flags = EKeyFlags::None;
		EPairedAxis PairedAxis = EPairedAxis::Unpaired;
		FName PairedAxisKey;
	};

	/** Records what a key is and returns it; EKeys' definitions are the only callers. */
	FKey AddKey(const ANSICHAR* KeyName, EKeyFlags Flags = EKeyFlags::None, EPairedAxis PairedAxis = EPairedAxis::Unpaired, const ANSICHAR* PairedAxisKey = nullptr);
	/** Null for a name no key has. */
	const FKeyDetails* FindKeyDetails(FName KeyName);
}
