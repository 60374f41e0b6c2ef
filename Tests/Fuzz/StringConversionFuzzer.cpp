// Converts arbitrary bytes between UTF-8 and UTF-16 and reads them as names: a converted text converts back to
// itself, and a name's text reads back as the same name.
#include "FuzzInput.h"

#include <string_view>

namespace
{
	std::u16string_view View(const FUTF8ToTCHAR& Text) { return {Text.Get(), size_t(Text.Length())}; }
	std::string_view View(const FTCHARToUTF8& Text) { return {Text.Get(), size_t(Text.Length())}; }

	void CheckUtf8(const uint8* Data, size_t Size)
	{
		// Whatever was malformed is U+FFFD after the first decode, so the text survives a round trip exactly.
		const FUTF8ToTCHAR Decoded(reinterpret_cast<const ANSICHAR*>(Data), int32(Size));
		const FTCHARToUTF8 Encoded(Decoded.Get(), Decoded.Length());
		UE::Fuzz::Check(View(FUTF8ToTCHAR(Encoded.Get(), Encoded.Length())) == View(Decoded));
	}

	void CheckUtf16(const uint8* Data, size_t Size)
	{
		std::u16string Units(Size / 2, u'\0');
		FMemory::Memcpy(Units.data(), Data, Units.size() * 2);
		const FTCHARToUTF8 Encoded(Units.data(), int32(Units.size()));
		const FUTF8ToTCHAR Decoded(Encoded.Get(), Encoded.Length());
		UE::Fuzz::Check(View(FTCHARToUTF8(Decoded.Get(), Decoded.Length())) == View(Encoded));
		// Only unpaired surrogates are replaced: text without them comes back unit for unit.
		if (View(Decoded).find(u'\xFFFD') == std::u16string_view::npos)
		{
			UE::Fuzz::Check(View(Decoded) == Units);
		}
	}

	void CheckName(const FString& Text)
	{
		const FName Name(*Text);
		const FString NameText = Name.ToString();
		const FName Again(*NameText);
		UE::Fuzz::Check(Again == Name);
		UE::Fuzz::Check(UE::Fuzz::SameText(Again.ToString(), NameText));
		UE::Fuzz::Check(FName(*Name.GetPlainNameString(), Name.GetNumber()) == Name);
		UE::Fuzz::Check(Name == *NameText);
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	CheckUtf8(Data, Size);
	CheckUtf16(Data, Size);
	CheckName(UE::Fuzz::ToText(Data, Size));
	return 0;
}
