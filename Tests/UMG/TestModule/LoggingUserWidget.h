#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "LoggingUserWidget.generated.h"

/** A user widget that logs its native lifecycle. */
UCLASS()
class UMGTESTMODULE_API ULoggingUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	void NativeOnInitialized() override;
	void NativeConstruct() override;
	void NativeDestruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
};
