#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"

class STextBlock;

/**
 * A one-line text box: typed characters and backspace edit it (reporting every change), Enter commits it, and losing focus
 * commits it as a move of focus, or as a clearing when focus was cleared.
 */
class SLATE_API SEditableTextBox : public SBorder
{
	SLATE_DECLARE_WIDGET(SEditableTextBox, SBorder)

public:
	SLATE_BEGIN_ARGS(SEditableTextBox)
		: _Style(&FEditableTextBoxStyle::GetDefault())
		, _Text(FText::GetEmpty())
		, _HintText(FText::GetEmpty())
		, _IsReadOnly(false)
		, _ClearKeyboardFocusOnCommit(true)
	{
	}
	SLATE_ARGUMENT(const FEditableTextBoxStyle*, Style)
	SLATE_ATTRIBUTE(FText, Text)
	SLATE_ATTRIBUTE(FText, HintText)
	SLATE_ATTRIBUTE(bool, IsReadOnly)
	SLATE_ATTRIBUTE(bool, ClearKeyboardFocusOnCommit)
	SLATE_EVENT(FOnTextChanged, OnTextChanged)
	SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	/** Replaces the text without reporting a change, as the engine does for a text set from code. */
	void SetText(const TAttribute<FText>& InNewText);
	FText GetText() const { return EditedText; }
	void SetHintText(const TAttribute<FText>& InHintText);
	void SetIsReadOnly(TAttribute<bool> InIsReadOnly) { bIsReadOnly = InIsReadOnly; }
	void SetStyle(const FEditableTextBoxStyle* InStyle);

	//~ Begin SWidget Interface
	bool SupportsKeyboardFocus() const override { return true; }
	FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) override;
	FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override;
	void OnFocusLost(const FFocusEvent& InFocusEvent) override;
	//~ End SWidget Interface

private:
	void ChangeText(FString NewText);
	void RefreshDisplay();

	FEditableTextBoxStyle Style;
	FText EditedText;
	TAttribute<FText> HintText;
	TAttribute<bool> bIsReadOnly;
	TAttribute<bool> bClearKeyboardFocusOnCommit;
	FOnTextChanged OnTextChanged;
	FOnTextCommitted OnTextCommitted;
	TSharedPtr<STextBlock> TextBlock;
	/** Set by a commit on Enter, so the focus loss it causes does not commit a second time. */
	bool bCommittedOnEnter = false;
};
