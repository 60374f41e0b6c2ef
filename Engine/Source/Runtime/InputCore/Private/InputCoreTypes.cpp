/*
 * Answers what a key is by looking its name up in the table that the EKeys definitions fill, so an
 * FKey carries nothing but a name. A name missing from the table fails each test here and is
 * Unpaired.
 */
#include "InputCoreTypes.h"

#include "KeyDetails.h"

using namespace UE::InputCore::Private;

namespace
{
	bool HasKeyFlags(const FName KeyName, const EKeyFlags Flags)
	{
		const FKeyDetails* Details = FindKeyDetails(KeyName);
		return Details && EnumHasAnyFlags(Details->Flags, Flags);
	}
}

bool FKey::IsValid() const
{
	return FindKeyDetails(KeyName) != nullptr;
}

bool FKey::IsGamepadKey() const
{
	return HasKeyFlags(KeyName, EKeyFlags::GamepadKey);
}

bool FKey::IsMouseButton() const
{
	return HasKeyFlags(KeyName, EKeyFlags::MouseButton);
}

bool FKey::IsAxis1D() const
{
	return HasKeyFlags(KeyName, EKeyFlags::Axis1D);
}

bool FKey::IsAxis2D() const
{
	return HasKeyFlags(KeyName, EKeyFlags::Axis2D);
}

EPairedAxis FKey::GetPairedAxis() const
{
	const FKeyDetails* Details = FindKeyDetails(KeyName);
	return Details ? Details->PairedAxis : EPairedAxis::Unpaired;
}

FKey FKey::GetPairedAxisKey() const
{
	const FKeyDetails* Details = FindKeyDetails(KeyName);
	// A known key without a pair stores NAME_None, so this too yields a key whose IsValid is
	// false.
	return Details ? FKey(Details->PairedAxisKey) : FKey();
}
