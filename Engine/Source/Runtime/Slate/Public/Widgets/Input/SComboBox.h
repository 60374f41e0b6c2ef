#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SNullWidget.h"

/**
 * A combo box over a list of options the owner keeps (OptionsSource). Headless, it opens no menu: the selection changes
 * through SetSelectedItem, which reports it with OnSelectionChanged. Its button shows the Content slot.
 */
template <typename OptionType>
class SComboBox : public SBorder
{
public:
	using NullableOptionType = OptionType;
	DECLARE_DELEGATE_TwoParams(FOnSelectionChanged, NullableOptionType, ESelectInfo::Type);
	DECLARE_DELEGATE_RetVal_OneParam(TSharedRef<SWidget>, FOnGenerateWidget, OptionType);

	SLATE_BEGIN_ARGS(SComboBox) : _ComboBoxStyle(&FComboBoxStyle::GetDefault()), _OptionsSource(nullptr) {}
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_ARGUMENT(const FComboBoxStyle*, ComboBoxStyle)
	SLATE_ARGUMENT(const TArray<OptionType>*, OptionsSource)
	SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
	SLATE_EVENT(FOnGenerateWidget, OnGenerateWidget)
	SLATE_ARGUMENT(NullableOptionType, InitiallySelectedItem)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		const FComboBoxStyle& Style = InArgs._ComboBoxStyle ? *InArgs._ComboBoxStyle : FComboBoxStyle::GetDefault();
		OptionsSource = InArgs._OptionsSource;
		OnSelectionChanged = InArgs._OnSelectionChanged;
		OnGenerateWidget = InArgs._OnGenerateWidget;
		SelectedItem = InArgs._InitiallySelectedItem;
		SBorder::Construct(SBorder::FArguments().BorderImage(&Style.Background).Padding(Style.ContentPadding)[InArgs._Content.Widget]);
	}

	/** Selects an item of the options, or nothing for an item that is not one; reports a change. */
	void SetSelectedItem(NullableOptionType InSelectedItem, ESelectInfo::Type InSelectInfo = ESelectInfo::Direct)
	{
		const bool bIsOption = OptionsSource && OptionsSource->Contains(InSelectedItem);
		const NullableOptionType NewSelection = bIsOption ? InSelectedItem : NullableOptionType();
		if (NewSelection == SelectedItem)
		{
			return;
		}
		SelectedItem = NewSelection;
		OnSelectionChanged.ExecuteIfBound(SelectedItem, InSelectInfo);
	}
	NullableOptionType GetSelectedItem() const { return SelectedItem; }
	void ClearSelection() { SetSelectedItem(NullableOptionType()); }
	/** Drops a selection that is no longer among the options. */
	void RefreshOptions()
	{
		if (SelectedItem && !(OptionsSource && OptionsSource->Contains(SelectedItem)))
		{
			ClearSelection();
		}
	}
	TSharedRef<SWidget> GenerateWidgetFor(OptionType Item) const { return OnGenerateWidget.IsBound() ? OnGenerateWidget.Execute(Item) : SNullWidget::NullWidget; }

private:
	const TArray<OptionType>* OptionsSource = nullptr;
	FOnSelectionChanged OnSelectionChanged;
	FOnGenerateWidget OnGenerateWidget;
	NullableOptionType SelectedItem = NullableOptionType();
};
