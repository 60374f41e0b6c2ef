/*
 * A single-line text field built from a border around a text block. Key and character events edit
 * EditedText through ChangeText, which redraws and then reports the change, while SetText redraws
 * without reporting. RefreshDisplay derives everything visible from the text, style and focus, so
 * each change of those ends in a call to it.
 */
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Text/STextBlock.h"

SLATE_IMPLEMENT_WIDGET(SEditableTextBox)

void SEditableTextBox::PrivateRegisterAttributes(FSlateAttributeInitializer&)
{
}

void SEditableTextBox::Construct(const FArguments& InArgs)
{
	// The style is copied because the border image below points into this member, which must live
	// as long as the widget.
	Style = InArgs._Style ? *InArgs._Style : FEditableTextBoxStyle::GetDefault();
	EditedText = InArgs._Text.Get();
	HintText = InArgs._HintText;
	bIsReadOnly = InArgs._IsReadOnly;
	bClearKeyboardFocusOnCommit = InArgs._ClearKeyboardFocusOnCommit;
	OnTextChanged = InArgs._OnTextChanged;
	OnTextCommitted = InArgs._OnTextCommitted;

	// Creates TextBlock, which RefreshDisplay dereferences, so this has to run first.
	SBorder::Construct(SBorder::FArguments().Padding(Style.Padding).BorderImage(&Style.BackgroundImageNormal)[SAssignNew(TextBlock, STextBlock)]);
	RefreshDisplay();
}

void SEditableTextBox::SetText(const TAttribute<FText>& InNewText)
{
	EditedText = InNewText.Get();
	RefreshDisplay();
}

void SEditableTextBox::SetHintText(const TAttribute<FText>& InHintText)
{
	HintText = InHintText;
	RefreshDisplay();
}

void SEditableTextBox::SetStyle(const FEditableTextBoxStyle* InStyle)
{
	Style = InStyle ? *InStyle : FEditableTextBoxStyle::GetDefault();
	SetPadding(Style.Padding);
	RefreshDisplay();
}

void SEditableTextBox::RefreshDisplay()
{
	// The hint shows only while the field is both empty and unfocused.
	const bool bShowHint = EditedText.IsEmpty() && !HasAnyUserFocus();
	TextBlock->SetText(bShowHint ? HintText.Get(FText::GetEmpty()) : EditedText);
	TextBlock->SetFont(Style.Font);
	TextBlock->SetColorAndOpacity(Style.ForegroundColor);
	SetBorderImage(HasAnyUserFocus() ? &Style.BackgroundImageFocused : &Style.BackgroundImageNormal);
}

void SEditableTextBox::ChangeText(FString NewText)
{
	EditedText = FText::FromString(MoveTemp(NewText));
	RefreshDisplay();
	OnTextChanged.ExecuteIfBound(EditedText);
}

FReply SEditableTextBox::OnKeyChar(const FGeometry&, const FCharacterEvent& InCharacterEvent)
{
	const TCHAR Character = InCharacterEvent.GetCharacter();
	// Control characters (Enter, Backspace, Tab, ...) arrive as key presses.
	if (bIsReadOnly.Get(false) || Character < TEXT(' ') || Character == TCHAR(0x7F))
	{
		return FReply::Unhandled();
	}

	// Typing always appends at the end, as no caret position is kept.
	ChangeText(EditedText.ToString() + Character);
	return FReply::Handled();
}

FReply SEditableTextBox::OnKeyDown(const FGeometry&, const FKeyEvent& InKeyEvent)
{
	const FKey Key = InKeyEvent.GetKey();
	if (Key == EKeys::BackSpace && !bIsReadOnly.Get(false))
	{
		const FString Current = EditedText.ToString();
		if (!Current.IsEmpty())
		{
			ChangeText(Current.LeftChop(1));
		}
		// Backspace on an empty text is still consumed, but reports no change.
		return FReply::Handled();
	}
	if (Key == EKeys::Enter)
	{
		OnTextCommitted.ExecuteIfBound(EditedText, ETextCommit::OnEnter);
		if (bClearKeyboardFocusOnCommit.Get(true))
		{
			// Clearing the focus leads to OnFocusLost, and this flag stops it from committing the
			// same text a second time.
			bCommittedOnEnter = true;
			return FReply::Handled().ClearUserFocus();
		}
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

FReply SEditableTextBox::OnFocusReceived(const FGeometry&, const FFocusEvent&)
{
	// Drops a stale flag, so that leaving the field later commits again.
	bCommittedOnEnter = false;
	RefreshDisplay();
	return FReply::Handled();
}

void SEditableTextBox::OnFocusLost(const FFocusEvent& InFocusEvent)
{
	RefreshDisplay();
	if (bCommittedOnEnter)
	{
		bCommittedOnEnter = false;
		return;
	}
	OnTextCommitted.ExecuteIfBound(EditedText, InFocusEvent.GetCause() == EFocusCause::Cleared ? ETextCommit::OnCleared : ETextCommit::OnUserMovedFocus);
}
