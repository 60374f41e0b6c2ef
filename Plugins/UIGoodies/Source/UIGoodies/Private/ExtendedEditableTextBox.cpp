/*
 * Runs lists of validators over the text of an editable box as it changes and as it is committed,
 * and shows the first failure by swapping WidgetStyle and filling a text block. The checks go
 * through RunValidators, which shows or hides the error itself when asked to.
 * SynchronizeProperties has to run once before errors can display, since it captures the style
 * that HideError goes back to.
 */
#include "ExtendedEditableTextBox.h"

#include "Components/TextBlock.h"
#include "TextValidatorBase.h"

void UExtendedEditableTextBox::SynchronizeProperties()
{
	Super::SynchronizeProperties();

	if (!bErrorShown)
	{
		NormalWidgetStyle = WidgetStyle;
	}
	bNormalStyleCaptured = true;
}

void UExtendedEditableTextBox::OnWidgetRebuilt()
{
	Super::OnWidgetRebuilt();

	Construct();
	// Read after Construct, so that text set there is also what a refused first change goes back
	// to.
	LastValidText = GetText();
}

void UExtendedEditableTextBox::ShowError(FText ErrorText)
{
	if (!bNormalStyleCaptured)
	{
		return;
	}

	if (IsValid(ErrorMessageTextWidget))
	{
		ErrorMessageTextWidget->SetText(ErrorText);
	}
	WidgetStyle = ErrorWidgetStyle;
	bErrorShown = true;
}

void UExtendedEditableTextBox::HideError()
{
	if (!bNormalStyleCaptured)
	{
		return;
	}

	if (IsValid(ErrorMessageTextWidget))
	{
		ErrorMessageTextWidget->SetText(FText::GetEmpty());
	}
	WidgetStyle = NormalWidgetStyle;
	bErrorShown = false;
}

bool UExtendedEditableTextBox::IsTextValid()
{
	const FText CurrentText = GetText();
	// The second list runs only if the first passes; otherwise its success would hide the error
	// just shown.
	return RunValidators(TextChangedValidators, CurrentText, true) && RunValidators(TextCommittedValidators, CurrentText, true);
}

void UExtendedEditableTextBox::HandleOnTextChanged(const FText& InText)
{
	Super::HandleOnTextChanged(InText);

	RunValidators(TextChangedValidators, InText, true);
	// Emptying the box is always allowed, or a refused first character could never be deleted.
	if (!RunValidators(AllowedTextValidators, InText, false) && !InText.IsEmpty())
	{
		SetText(LastValidText);
	}
	// Read back from the box and not from InText, which may just have been refused.
	LastValidText = GetText();
}

void UExtendedEditableTextBox::HandleOnTextCommitted(const FText& InText, ETextCommit::Type CommitMethod)
{
	const FText TrimmedText = FText::TrimTrailing(FText::TrimPreceding(InText));
	// Written back before the checks, so that the box, the validators and the listeners all see
	// the same text.
	SetText(TrimmedText);

	// A text that fails the change validators keeps the error they already show.
	if (RunValidators(TextChangedValidators, TrimmedText, false))
	{
		RunValidators(TextCommittedValidators, TrimmedText, true);
	}

	Super::HandleOnTextCommitted(TrimmedText, CommitMethod);
	ReceiveHandleOnTextCommitted(TrimmedText, CommitMethod);
}

bool UExtendedEditableTextBox::RunValidators(TArray<TObjectPtr<UTextValidatorBase>> Validators, const FText& InText, bool bShowErrors)
{
	for (UTextValidatorBase* Validator : Validators)
	{
		FText ErrorMessage;
		if (Validator && !Validator->ValidateText(InText, ErrorMessage))
		{
			if (bShowErrors)
			{
				ShowError(ErrorMessage);
			}
			return false;
		}
	}

	if (bShowErrors)
	{
		// An empty list passes too, and so clears an error that is showing.
		HideError();
	}
	return true;
}
