#pragma once

#include "CoreMinimal.h"
#include "Components/EditableTextBox.h"
#include "LoggingTextBox.generated.h"

/** A text box whose native handlers log before the engine's handling, as game text boxes override them. */
UCLASS()
class UMGTESTMODULE_API ULoggingTextBox : public UEditableTextBox
{
	GENERATED_BODY()

protected:
	void HandleOnTextChanged(const FText& InText) override;
	void HandleOnTextCommitted(const FText& InText, ETextCommit::Type CommitMethod) override;
};
