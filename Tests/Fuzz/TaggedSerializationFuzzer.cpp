// Loads an object with a property of every kind from arbitrary tagged bytes: a refused stream leaves the object as it
// was, and an accepted one saves to bytes that load to the same values.
#include "FuzzInput.h"
#include "PropertyTestTypes.h"
#include "UObject/UnrealType.h"

namespace
{
	/** Every property's text, to compare whole objects. */
	FString Describe(const UObject* Object)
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

	void LoadAndCheck(const TArray<uint8>& Bytes)
	{
		UPropTestHolder* Loaded = NewObject<UPropTestHolder>();
		const FString Before = Describe(Loaded);
		if (!UE::Serialization::LoadObjectFromBytes(Loaded, Bytes))
		{
			UE::Fuzz::Check(UE::Fuzz::SameText(Describe(Loaded), Before));
			return;
		}
		TArray<uint8> Saved;
		UE::Fuzz::Check(UE::Serialization::SaveObjectToBytes(Loaded, Saved));
		UPropTestHolder* Reloaded = NewObject<UPropTestHolder>();
		UE::Fuzz::Check(UE::Serialization::LoadObjectFromBytes(Reloaded, Saved));
		UE::Fuzz::Check(UE::Fuzz::SameText(Describe(Reloaded), Describe(Loaded)));
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	LoadAndCheck(TArray<uint8>(Data, int32(Size)));
	UE::CoreUObject::ShutdownObjectSystem();
	return 0;
}
