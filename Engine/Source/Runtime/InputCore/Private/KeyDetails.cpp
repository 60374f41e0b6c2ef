#include "KeyDetails.h"

namespace UE::InputCore::Private
{
	namespace
	{
		// Filled while EKeys' statics are defined, so it must exist before the first of them: built on first use.
		TMap<FName, FKeyDetails>& GetKeyDetailsByName()
		{
			static TMap<FName, FKeyDetails> KeyDetailsByName;
			return KeyDetailsByName;
		}
	}

	FKey AddKey(const ANSICHAR* KeyName, EKeyFlags Flags, EPairedAxis PairedAxis, const ANSICHAR* PairedAxisKey)
	{
		const FName Name(KeyName);
		GetKeyDetailsByName().Add(Name, FKeyDetails{Flags, PairedAxis, PairedAxisKey ? FName(PairedAxisKey) : NAME_None});
		return FKey(Name);
	}

	const FKeyDetails* FindKeyDetails(const FName KeyName)
	{
		return KeyName.IsNone() ? nullptr : GetKeyDetailsByName().Find(KeyName);
	}
}
