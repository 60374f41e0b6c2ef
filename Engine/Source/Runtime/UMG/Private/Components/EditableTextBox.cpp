/*
 * Mirrors a text box's properties into a Slate box and carries the user's edits back. The setters
 * store a value first and push it only while a box is built; values set earlier reach the box
 * through SynchronizeProperties. Edits return through the two handlers, which store the text
 * before broadcasting.
 */
#include "Components/EditableTextBox.h"
#include "Widgets/Input/SEditableTextBox.h"

TSharedRef<SWidget> UEditableTextBox::RebuildWidget()
{
	MyEditableTextBlock = SNew(SEditableTextBox)
		.Style(&WidgetStyle)
		.OnTextChanged(FOnTextChanged::CreateUObject(this, &UEditableTextBox::HandleOnTextChanged))
		.OnTextCommitted(FOnTextCommitted::CreateUObject(this, &UEditableTextBox::HandleOnTextCommitted));
	return MyEditableTextBlock.ToSharedRef();
}

void UEditableTextBox::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	if (MyEditableTextBlock)
	{
		// The box gets the address of the member, not a copy, so WidgetStyle has to outlive its
		// use there.
		MyEditableTextBlock->SetStyle(&WidgetStyle);
		MyEditableTextBlock->SetText(Text);
		MyEditableTextBlock->SetHintText(HintText);
		MyEditableTextBlock->SetIsReadOnly(IsReadOnly);
	}
}

void UEditableTextBox::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// From here on GetText answers from the Text property.
	MyEditableTextBlock.Reset();
}

FText UEditableTextBox::GetText() const
{
	return MyEditableTextBlock ? MyEditableTextBlock->GetText() : Text;
}

void UEditableTextBox::SetText(FText InText)
{
	Text = InText;
	if (MyEditableTextBlock)
	{
		MyEditableTextBlock->SetText(Text);
	}
}

void UEditableTextBox::SetHintText(FText InText)
{
	HintText = InText;
	if (MyEditableTextBlock)
	{
		MyEditableTextBlock->SetHintText(HintText);
	}
}

void UEditableTextBox::SetIsReadOnly(bool bReadOnly)
{
	IsReadOnly = bReadOnly;
	if (MyEditableTextBlock)
	{
		MyEditableTextBlock->SetIsReadOnly(IsReadOnly);
	}
}

void UEditableTextBox::HandleOnTextChanged(const FText& InText)
{
	// Stored before the broadcast so that a listener reading Text already sees the new value.
	Text = InText;
	OnTextChanged.Broadcast(InText);
}

void UEditableTextBox::HandleOnTextCommitted(const FText& InText, ETextCommit::Type CommitMethod)
{
	Text = InText;
	OnTextCommitted.Broadcast(InText, CommitMethod);
}
