#pragma once

#include "CoreMinimal.h"
#include "TextValidatorBase.h"
#include "InRangeTextValidator.generated.h"

/** An inclusive integer range with one message for each side; subclasses choose which number of a text it checks. */
UCLASS(Abstract)
class UIGOODIES_API UInRangeTextValidator : public UTextValidatorBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	int32 MinValue = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	FText MinValueErrorMessage;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	int32 MaxValue = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	FText MaxValueErrorMessage;

protected:
	/** The minimum is tested first, so an empty range reports values below it as too small. */
	bool CheckValueRange(int32 Value, FText& OutErrorMessage) const;
};
