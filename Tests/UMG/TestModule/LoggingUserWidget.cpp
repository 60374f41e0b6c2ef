/*
 * Logs initialization, construction, destruction and ticks under the widget's own name, which
 * tells instances apart, and then calls the engine's version. Tick entries also carry the local
 * size.
 */
#include "LoggingUserWidget.h"
#include "UMGTestLog.h"

void ULoggingUserWidget::NativeOnInitialized()
{
	UMGTestLog::Add(GetName() + TEXT(" Initialized"));
	Super::NativeOnInitialized();
}

void ULoggingUserWidget::NativeConstruct()
{
	UMGTestLog::Add(GetName() + TEXT(" Construct"));
	Super::NativeConstruct();
}

void ULoggingUserWidget::NativeDestruct()
{
	UMGTestLog::Add(GetName() + TEXT(" Destruct"));
	Super::NativeDestruct();
}

void ULoggingUserWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	UMGTestLog::Add(GetName() + TEXT(" Tick ") + MyGeometry.GetLocalSize().ToString());
	Super::NativeTick(MyGeometry, InDeltaTime);
}
