/*
 * Declares the delegate types for reporting changed or committed text and for supplying a widget.
 */
#pragma once

#include "CoreMinimal.h"
#include "Types/SlateEnums.h"

class SWidget;

DECLARE_DELEGATE_OneParam(FOnTextChanged, const FText&);
DECLARE_DELEGATE_TwoParams(FOnTextCommitted, const FText&, ETextCommit::Type);
DECLARE_DELEGATE_RetVal(TSharedRef<SWidget>, FOnGetContent);
