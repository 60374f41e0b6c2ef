// Loads an object with a property of every kind from arbitrary tagged bytes: a refused stream leaves the object as it
// was, and an accepted one saves to bytes that load to the same values.
#include "FuzzInput.h"
#include "ObjectText.h"
#include "PropertyTestTypes.h"
#include "UObject/UnrealType.h"

namespace
{
	using UE::Test::DescribeProperties;

	void LoadAndCheck(const TArray<uint8>& Bytes)
	{
		UPropTestHolder* Loaded = NewObject<UPropTestHolder>();
		const FString Before = DescribeProperties(Loaded);
		if (!UE::Serialization::LoadObjectFromBytes(Loaded, Bytes))
		{
			UE::Fuzz::Check(UE::Fuzz::SameText(DescribeProperties(Loaded), Before));
			return;
		}
		TArray<uint8> Saved;
		UE::Fuzz::Check(UE::Serialization::SaveObjectToBytes(Loaded, Saved));
		UPropTestHolder* Reloaded = NewObject<UPropTestHolder>();
		UE::Fuzz::Check(UE::Serialization::LoadObjectFromBytes(Reloaded, Saved));
		UE::Fuzz::Check(UE::Fuzz::SameText(DescribeProperties(Reloaded), DescribeProperties(Loaded)));
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	LoadAndCheck(TArray<uint8>(Data, int32(Size)));
	UE::CoreUObject::ShutdownObjectSystem();
	return 0;
}
