#pragma once

#include "CoreMinimal.h"
#include "Components/EditableTextBox.h"
#include "ExtendedEditableTextBox.generated.h"

class UTextBlock;
class UTextValidatorBase;

/**
 * An editable text box that validates its text: on every change (showing the first error in a separate text block and
 * switching to the error style), on commit, and as a gate that puts the last accepted text back when a change is refused.
 */
UCLASS()
class UIGOODIES_API UExtendedEditableTextBox : public UEditableTextBox
{
	GENERATED_BODY()

public:
	/** The look while an error is shown. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Validation")
	FEditableTextBoxStyle ErrorWidgetStyle;

	/** Where error messages are written; an empty text is how an error disappears. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "Validation")
	TObjectPtr<UTextBlock> ErrorMessageTextWidget;

	/** Run on every change with errors shown; a commit runs TextCommittedValidators only when these pass. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Instanced, Category = "Validation")
	TArray<TObjectPtr<UTextValidatorBase>> TextChangedValidators;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Instanced, Category = "Validation")
	TArray<TObjectPtr<UTextValidatorBase>> TextCommittedValidators;

	/** Run on every change without showing errors; a refused change puts the last accepted text back. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Instanced, Category = "Validation")
	TArray<TObjectPtr<UTextValidatorBase>> AllowedTextValidators;

	//~ Begin UWidget Interface
	virtual void SynchronizeProperties() override;
	//~ End UWidget Interface

protected:
	/** The look without an error, taken from WidgetStyle at synchronisation. */
	UPROPERTY(BlueprintReadWrite, Category = "Validation")
	FEditableTextBoxStyle NormalWidgetStyle;

	/** Raised each time the Slate widget has been rebuilt. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "Widget")
	void Construct();

	/** Raised at the end of commit handling, with the trimmed text. */
	UFUNCTION(BlueprintImplementableEvent, Category = "TextBox|Event")
	void ReceiveHandleOnTextCommitted(const FText& InText, ETextCommit::Type CommitMethod);

	UFUNCTION(BlueprintCallable, Category = "Validation")
	void ShowError(FText ErrorText);

	UFUNCTION(BlueprintCallable, Category = "Validation")
	void HideError();

	/** Validates the current text as a commit would, showing or hiding the error. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Validation")
	bool IsTextValid();

	//~ Begin UWidget Interface
	virtual void OnWidgetRebuilt() override;
	//~ End UWidget Interface

	//~ Begin UEditableTextBox Interface
	virtual void HandleOnTextChanged(const FText& InText) override;
	virtual void HandleOnTextCommitted(const FText& InText, ETextCommit::Type CommitMethod) override;
	//~ End UEditableTextBox Interface

private:
	/** True when every validator passes (null entries count as passing); shows the first failure or hides the error. */
	bool RunValidators(TArray<TObjectPtr<UTextValidatorBase>> Validators, const FText& InText, bool bShowErrors);

	/** Until the first synchronisation there is no style to go back to, so errors are not displayed. */
	bool bNormalStyleCaptured = false;
	/** While set, WidgetStyle holds the error style and must not be taken as the normal one. */
	bool bErrorShown = false;
	/** The text after the last change handling: what a refused change restores. */
	FText LastValidText;
};
