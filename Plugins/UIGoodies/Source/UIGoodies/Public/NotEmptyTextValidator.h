#pragma once

#include "CoreMinimal.h"
#include "TextValidatorBase.h"
#include "NotEmptyTextValidator.generated.h"

/** Accepts any text with at least one character, spaces included. */
UCLASS()
class UIGOODIES_API UNotEmptyTextValidator : public UTextValidatorBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	FText ErrorMessage;

	//~ Begin UTextValidatorBase Interface
	virtual bool ValidateText(const FText& InText, FText& OutErrorMessage) override;
	//~ End UTextValidatorBase Interface
};
