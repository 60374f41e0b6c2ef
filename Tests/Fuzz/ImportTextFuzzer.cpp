// Imports arbitrary text into a property of every kind: the import stops inside the text, and the exported value
// imports again to the same export (a fixed point after one round).
#include "FuzzInput.h"
#include "PropertyTestTypes.h"
#include "UObject/UnrealType.h"

namespace
{
	const FProperty* PickProperty(uint8 Selector)
	{
		TArray<const FProperty*> Properties;
		for (const FProperty* Property : TFieldRange<FProperty>(UPropTestHolder::StaticClass()))
		{
			Properties.Add(Property);
		}
		return Properties[Selector % Properties.Num()];
	}

	FString Export(const FProperty* Property, const UObject* Holder)
	{
		FString Text;
		Property->ExportText_InContainer(0, Text, Holder, nullptr, nullptr, PPF_None);
		return Text;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	if (Size == 0)
	{
		return 0;
	}
	const FProperty* Property = PickProperty(Data[0]);
	// A text of its own on the heap, so that a read past its end is caught.
	const FString Text = UE::Fuzz::ToText(Data + 1, Size - 1);
	UPropTestHolder* Holder = NewObject<UPropTestHolder>();
	if (const TCHAR* End = Property->ImportText_InContainer(*Text, Holder, Holder, PPF_None))
	{
		UE::Fuzz::Check(End >= *Text && End <= *Text + Text.Len());
		const FString Exported = Export(Property, Holder);
		UPropTestHolder* Again = NewObject<UPropTestHolder>();
		UE::Fuzz::Check(Property->ImportText_InContainer(*Exported, Again, Again, PPF_None) != nullptr);
		UE::Fuzz::Check(UE::Fuzz::SameText(Export(Property, Again), Exported));
	}
	UE::CoreUObject::ShutdownObjectSystem();
	return 0;
}
