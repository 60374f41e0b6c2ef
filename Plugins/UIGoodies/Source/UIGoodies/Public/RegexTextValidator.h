#pragma once

#include "CoreMinimal.h"
#include "TextValidatorBase.h"
#include "RegexTextValidator.generated.h"

/**
 * Accepts a text in which RegexPattern finds a match anywhere (anchor it with ^ and $ to test the whole text). A pattern
 * that does not compile, or a search that runs out of its time or memory bounds, fails.
 */
UCLASS()
class UIGOODIES_API URegexTextValidator : public UTextValidatorBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	FString RegexPattern;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	FText ErrorMessage;

	//~ Begin UTextValidatorBase Interface
	virtual bool ValidateText(const FText& InText, FText& OutErrorMessage) override;
	//~ End UTextValidatorBase Interface
};
