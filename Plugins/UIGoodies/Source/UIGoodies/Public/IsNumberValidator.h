#pragma once

#include "CoreMinimal.h"
#include "TextValidatorBase.h"
#include "IsNumberValidator.generated.h"

/** Accepts a number: an optional sign, digits and at most one dot. */
UCLASS()
class UIGOODIES_API UIsNumberValidator : public UTextValidatorBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	FText ErrorMessage;

	//~ Begin UTextValidatorBase Interface
	virtual bool ValidateText(const FText& InText, FText& OutErrorMessage) override;
	//~ End UTextValidatorBase Interface
};
