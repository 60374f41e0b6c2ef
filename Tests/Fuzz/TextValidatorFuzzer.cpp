// Runs every text validator over arbitrary text, bounds and pattern: each answers, never crashes, and gives the same
// answer when asked again.
#include "FuzzInput.h"
#include "AgeValidator.h"
#include "IsNumberValidator.h"
#include "NotEmptyTextValidator.h"
#include "NumberInRangeTextValidator.h"
#include "RegexTextValidator.h"
#include "TextLenghtValidator.h"

namespace
{
	/** The first eight bytes are two bounds; then a line with the pattern, and the text. */
	struct FValidatorInput
	{
		int32 Min = 0;
		int32 Max = 0;
		FString Pattern;
		FText Text;
	};

	FValidatorInput ReadInput(const uint8* Data, size_t Size)
	{
		FValidatorInput Input;
		if (Size >= 8)
		{
			FMemory::Memcpy(&Input.Min, Data, 4);
			FMemory::Memcpy(&Input.Max, Data + 4, 4);
			Data += 8;
			Size -= 8;
		}
		const FString Rest = UE::Fuzz::ToText(Data, Size);
		FString Text;
		if (!Rest.Split(TEXT("\n"), &Input.Pattern, &Text))
		{
			Text = Rest;
		}
		Input.Text = FText::FromString(Text);
		return Input;
	}

	/** Regex searches may stop on their time bound, so only the others must answer the same twice. */
	void Validate(UTextValidatorBase* Validator, const FText& Text, bool bDeterministic)
	{
		FText FirstError;
		const bool bFirst = Validator->ValidateText(Text, FirstError);
		FText SecondError;
		const bool bSecond = Validator->ValidateText(Text, SecondError);
		UE::Fuzz::Check(!bDeterministic || bFirst == bSecond);
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	const FValidatorInput Input = ReadInput(Data, Size);

	UAgeValidator* Age = NewObject<UAgeValidator>();
	Age->MinAge = Input.Min;
	Age->MaxAge = Input.Max;
	UNumberInRangeTextValidator* NumberInRange = NewObject<UNumberInRangeTextValidator>();
	NumberInRange->MinValue = Input.Min;
	NumberInRange->MaxValue = Input.Max;
	UTextLenghtValidator* Length = NewObject<UTextLenghtValidator>();
	Length->MinValue = Input.Min;
	Length->MaxValue = Input.Max;
	URegexTextValidator* Regex = NewObject<URegexTextValidator>();
	Regex->RegexPattern = Input.Pattern;

	const TArray<UTextValidatorBase*> Validators = {Age, NumberInRange, Length, NewObject<UIsNumberValidator>(),
		NewObject<UNotEmptyTextValidator>(), NewObject<UDateTextValidator>()};
	for (UTextValidatorBase* Validator : Validators)
	{
		Validate(Validator, Input.Text, true);
	}
	Validate(Regex, Input.Text, false);
	UE::CoreUObject::ShutdownObjectSystem();
	return 0;
}
