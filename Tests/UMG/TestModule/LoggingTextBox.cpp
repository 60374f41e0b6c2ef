/*
 * Logs text changes and commits before passing them to the engine's handlers, so an entry precedes
 * whatever those handlers go on to do.
 */
#include "LoggingTextBox.h"
#include "UMGTestLog.h"

void ULoggingTextBox::HandleOnTextChanged(const FText& InText)
{
	UMGTestLog::Add(TEXT("Changed ") + InText.ToString());
	Super::HandleOnTextChanged(InText);
}

void ULoggingTextBox::HandleOnTextCommitted(const FText& InText, ETextCommit::Type CommitMethod)
{
	UMGTestLog::Add(TEXT("Committed ") + InText.ToString() + TEXT(" ") + FString::FromInt(int32(CommitMethod)));
	Super::HandleOnTextCommitted(InText, CommitMethod);
}
