/*
 * Keeps a list of shared strings in step with an SComboBox that reads the same array. The
 * selection is held twice: CurrentOptionPtr identifies the exact entry, and SelectedOption keeps
 * its text, from which a rebuild finds the entry again. Changes made in the Slate widget come back
 * through HandleSelectionChanged, which updates both and then tells listeners.
 */
#include "Components/ComboBoxString.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<SWidget> UComboBoxString::RebuildWidget()
{
	const int32 InitialIndex = FindOptionIndex(SelectedOption);
	if (InitialIndex != INDEX_NONE)
	{
		CurrentOptionPtr = Options[InitialIndex];
	}

	using FComboBox = SComboBox<TSharedPtr<FString>>;
	MyComboBox = SNew(FComboBox)
		.ComboBoxStyle(&WidgetStyle)
		.OptionsSource(&Options)
		.InitiallySelectedItem(CurrentOptionPtr)
		.OnGenerateWidget(FComboBox::FOnGenerateWidget::CreateUObject(this, &UComboBoxString::HandleGenerateWidget))
		.OnSelectionChanged(FComboBox::FOnSelectionChanged::CreateUObject(this, &UComboBoxString::HandleSelectionChanged))
		[SAssignNew(ComboBoxContent, SBox)];
	// MyComboBox is set only when the whole declaration above is done, so the box is filled as a
	// separate step.
	UpdateOrGenerateWidget(CurrentOptionPtr);
	return MyComboBox.ToSharedRef();
}

void UComboBoxString::PostInitProperties()
{
	Super::PostInitProperties();
	for (const FString& DefaultOption : DefaultOptions)
	{
		AddOption(DefaultOption);
	}
}

void UComboBoxString::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyComboBox.Reset();
	ComboBoxContent.Reset();
}

void UComboBoxString::AddOption(const FString& Option)
{
	Options.Add(MakeShared<FString>(Option));
	if (MyComboBox)
	{
		MyComboBox->RefreshOptions();
	}
}

bool UComboBoxString::RemoveOption(const FString& Option)
{
	const int32 Index = FindOptionIndex(Option);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Compares pointers, not text: with A, B, A and the last A selected, removing A takes the
	// first one, and the selection stays, now at index 1.
	if (Options[Index] == CurrentOptionPtr)
	{
		CurrentOptionPtr.Reset();
		SelectedOption.Empty();
	}
	Options.RemoveAt(Index);
	if (MyComboBox)
	{
		MyComboBox->RefreshOptions();
	}
	return true;
}

void UComboBoxString::ClearOptions()
{
	Options.Empty();
	CurrentOptionPtr.Reset();
	SelectedOption.Empty();
	if (MyComboBox)
	{
		MyComboBox->ClearSelection();
	}
}

int32 UComboBoxString::FindOptionIndex(const FString& Option) const
{
	// Finds the first match, so later duplicates are not reachable by text. The comparison is
	// case-sensitive.
	return Options.IndexOfByPredicate([&Option](const TSharedPtr<FString>& Item) { return Item->Equals(Option); });
}

FString UComboBoxString::GetOptionAtIndex(int32 Index) const
{
	return Options.IsValidIndex(Index) ? *Options[Index] : FString();
}

void UComboBoxString::SetSelectedOption(FString Option)
{
	// Unknown text gives INDEX_NONE, which SetSelectedIndex ignores, so the old selection stays.
	SetSelectedIndex(FindOptionIndex(Option));
}

void UComboBoxString::SetSelectedIndex(const int32 Index)
{
	if (!Options.IsValidIndex(Index))
	{
		return;
	}

	// Both fields are set before the Slate widget is told, so code it calls back already reads the
	// new selection.
	CurrentOptionPtr = Options[Index];
	SelectedOption = *CurrentOptionPtr;
	if (MyComboBox)
	{
		MyComboBox->SetSelectedItem(CurrentOptionPtr);
	}
}

FString UComboBoxString::GetSelectedOption() const
{
	return CurrentOptionPtr ? *CurrentOptionPtr : FString();
}

int32 UComboBoxString::GetSelectedIndex() const
{
	// Searches by pointer, so a selected duplicate reports its own position.
	return CurrentOptionPtr ? Options.IndexOfByKey(CurrentOptionPtr) : INDEX_NONE;
}

TSharedRef<SWidget> UComboBoxString::HandleGenerateWidget(TSharedPtr<FString> Item) const
{
	return SNew(STextBlock).Text(Item ? FText::FromString(*Item) : FText::GetEmpty()).Font(FSlateFontInfo(10.f));
}

void UComboBoxString::HandleSelectionChanged(TSharedPtr<FString> Item, ESelectInfo::Type SelectionType)
{
	// Updated before the broadcast, so listeners that query the selection get the new one. A null
	// item means no selection and is broadcast as an empty string.
	CurrentOptionPtr = Item;
	SelectedOption = Item ? *Item : FString();
	UpdateOrGenerateWidget(Item);
	OnSelectionChanged.Broadcast(SelectedOption, SelectionType);
}

void UComboBoxString::UpdateOrGenerateWidget(TSharedPtr<FString> Item)
{
	if (ComboBoxContent && MyComboBox)
	{
		ComboBoxContent->SetContent(MyComboBox->GenerateWidgetFor(Item));
	}
}
