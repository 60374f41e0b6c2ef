#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Styling/SlateTypes.h"
#include "Widgets/Input/SComboBox.h"
#include "ComboBoxString.generated.h"

class SBox;

// Native until the header tool reflects namespaced enums such as ESelectInfo.
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnSelectionChangedEvent, FString, ESelectInfo::Type);

/** A combo box of strings: options added in order, one selected (or none). */
UCLASS()
class UMG_API UComboBoxString : public UWidget
{
	GENERATED_BODY()

public:
	/** Options the box starts with, added before any added at run time. */
	UPROPERTY(EditAnywhere, Category = Content)
	TArray<FString> DefaultOptions;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Content)
	FString SelectedOption;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Style)
	FComboBoxStyle WidgetStyle;

	FOnSelectionChangedEvent OnSelectionChanged;

	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	void AddOption(const FString& Option);
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	bool RemoveOption(const FString& Option);
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	void ClearOptions();
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	int32 GetOptionCount() const { return Options.Num(); }
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	int32 FindOptionIndex(const FString& Option) const;
	/** Empty for an index outside the options. */
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	FString GetOptionAtIndex(int32 Index) const;
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	void SetSelectedOption(FString Option);
	/** Ignores an index outside the options. */
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	void SetSelectedIndex(const int32 Index);
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	FString GetSelectedOption() const;
	/** -1 when nothing is selected. */
	UFUNCTION(BlueprintCallable, Category = "ComboBox")
	int32 GetSelectedIndex() const;

	//~ Begin UObject Interface
	void PostInitProperties() override;
	//~ End UObject Interface

	//~ Begin UVisual Interface
	void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

protected:
	//~ Begin UWidget Interface
	TSharedRef<SWidget> RebuildWidget() override;
	//~ End UWidget Interface

private:
	TSharedRef<SWidget> HandleGenerateWidget(TSharedPtr<FString> Item) const;
	void HandleSelectionChanged(TSharedPtr<FString> Item, ESelectInfo::Type SelectionType);
	void UpdateOrGenerateWidget(TSharedPtr<FString> Item);

	TArray<TSharedPtr<FString>> Options;
	TSharedPtr<FString> CurrentOptionPtr;
	TSharedPtr<SComboBox<TSharedPtr<FString>>> MyComboBox;
	TSharedPtr<SBox> ComboBoxContent;
};
