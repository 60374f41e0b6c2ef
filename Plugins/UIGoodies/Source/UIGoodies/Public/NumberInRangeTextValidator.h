#pragma once

#include "CoreMinimal.h"
#include "InRangeTextValidator.h"
#include "NumberInRangeTextValidator.generated.h"

/** Checks the integer part of a numeric text against the range; a text that is not numeric passes. */
UCLASS()
class UIGOODIES_API UNumberInRangeTextValidator : public UInRangeTextValidator
{
	GENERATED_BODY()

public:
	//~ Begin UTextValidatorBase Interface
	virtual bool ValidateText(const FText& InText, FText& OutErrorMessage) override;
	//~ End UTextValidatorBase Interface
};
