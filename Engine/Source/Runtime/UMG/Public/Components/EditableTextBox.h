#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"
#include "EditableTextBox.generated.h"

class SEditableTextBox;

/** A one-line text box; subclasses refine how edits and commits are handled. */
UCLASS()
class UMG_API UEditableTextBox : public UWidget
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnEditableTextBoxChangedEvent, const FText&, Text);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnEditableTextBoxCommittedEvent, const FText&, Text, ETextCommit::Type, CommitMethod);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Content)
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Content)
	FText HintText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Style)
	FEditableTextBoxStyle WidgetStyle;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	bool IsReadOnly = false;

	UPROPERTY(BlueprintAssignable, Category = "TextBox|Event")
	FOnEditableTextBoxChangedEvent OnTextChanged;

	UPROPERTY(BlueprintAssignable, Category = "TextBox|Event")
	FOnEditableTextBoxCommittedEvent OnTextCommitted;

	/** The text in the Slate box when built, else the property. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetText() const;
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetText(FText InText);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetHintText(FText InText);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetIsReadOnly(bool bReadOnly);

	//~ Begin UWidget Interface
	void SynchronizeProperties() override;
	//~ End UWidget Interface

	//~ Begin UVisual Interface
	void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

protected:
	//~ Begin UWidget Interface
	TSharedRef<SWidget> RebuildWidget() override;
	//~ End UWidget Interface

	/** Every edit of the Slate box: stores the text, then broadcasts OnTextChanged. */
	virtual void HandleOnTextChanged(const FText& InText);
	/** Every commit of the Slate box: stores the text, then broadcasts OnTextCommitted. */
	virtual void HandleOnTextCommitted(const FText& InText, ETextCommit::Type CommitMethod);

	TSharedPtr<SEditableTextBox> MyEditableTextBlock;
};
