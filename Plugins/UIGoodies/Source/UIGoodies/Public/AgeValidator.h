#pragma once

#include "CoreMinimal.h"
#include "DateTextValidator.h"
#include "AgeValidator.generated.h"

/** Accepts a birth date (day.month.year) whose age today lies between MinAge and MaxAge, both included. */
UCLASS()
class UIGOODIES_API UAgeValidator : public UDateTextValidator
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	int32 MaxAge = 100;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	FText MaxAgeErrorMessage;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	int32 MinAge = 18;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Validation")
	FText MinAgeErrorMessage;

	//~ Begin UTextValidatorBase Interface
	virtual bool ValidateText(const FText& InText, FText& OutErrorMessage) override;
	//~ End UTextValidatorBase Interface

private:
	/** Whole years since the birthday; one on 29 February comes on 1 March in other years. */
	static int32 CalendarAge(const FDateTime& BirthDate, const FDateTime& Today);
};
