#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TextValidatorBase.generated.h"

/** One question about a text, asked by the text box that lists it inline; content answers it in ReceiveValidateText. */
UCLASS(Abstract, EditInlineNew, DefaultToInstanced)
class UIGOODIES_API UTextValidatorBase : public UObject
{
	GENERATED_BODY()

public:
	/** True when InText is acceptable; on false OutErrorMessage holds what to show. */
	UFUNCTION(BlueprintCallable, Category = "Validation")
	virtual bool ValidateText(const FText& InText, FText& OutErrorMessage);

protected:
	UFUNCTION(BlueprintImplementableEvent, Category = "Validation")
	bool ReceiveValidateText(const FText& InText, FText& OutErrorMessage);
};
