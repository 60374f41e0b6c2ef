#pragma once

#include "CoreMinimal.h"
#include "Misc/DateTime.h"
#include "TextValidatorBase.h"
#include "DateTextValidator.generated.h"

/** Accepts a calendar date written day.month.year. */
UCLASS()
class UIGOODIES_API UDateTextValidator : public UTextValidatorBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	FText ErrorMessage;

	//~ Begin UTextValidatorBase Interface
	virtual bool ValidateText(const FText& InText, FText& OutErrorMessage) override;
	//~ End UTextValidatorBase Interface

protected:
	/** Reads day.month.year (empty parts between dots dropped) as that day at midnight; false when it is no real date. */
	static bool ParseDottedDate(const FText& InText, FDateTime& OutDate);
};
