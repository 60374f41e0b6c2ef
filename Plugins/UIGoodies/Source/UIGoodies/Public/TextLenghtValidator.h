#pragma once

#include "CoreMinimal.h"
#include "InRangeTextValidator.h"
#include "TextLenghtValidator.generated.h"

/** Checks a text's length in characters against the range. */
UCLASS()
class UIGOODIES_API UTextLenghtValidator : public UInRangeTextValidator
{
	GENERATED_BODY()

public:
	//~ Begin UTextValidatorBase Interface
	virtual bool ValidateText(const FText& InText, FText& OutErrorMessage) override;
	//~ End UTextValidatorBase Interface
};
