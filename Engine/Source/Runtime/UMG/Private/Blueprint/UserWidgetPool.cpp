/*
 * Reuses user widgets by moving them between an active and an inactive list. The cache map holds a
 * shared reference to each instance's Slate widget, so that widget can outlive its time on screen
 * until a release drops the entry.
 */
#include "Blueprint/UserWidgetPool.h"

UUserWidget* FUserWidgetPool::GetOrCreateInstanceOfClass(UClass* WidgetClass)
{
	UWidget* Owner = OwningWidget.Get();
	if (!Owner || !WidgetClass)
	{
		return nullptr;
	}

	UUserWidget* Instance = nullptr;
	// The class must match exactly; an inactive instance of a subclass is not reused.
	const int32 InactiveIndex = InactiveWidgets.IndexOfByPredicate([WidgetClass](const TObjectPtr<UUserWidget>& W) { return W && W->GetClass() == WidgetClass; });
	if (InactiveIndex != INDEX_NONE)
	{
		Instance = InactiveWidgets[InactiveIndex];
		InactiveWidgets.RemoveAtSwap(InactiveIndex);
	}
	else
	{
		Instance = CreateWidget<UUserWidget>(Owner, WidgetClass);
	}
	if (!Instance)
	{
		return nullptr;
	}

	TSharedPtr<SWidget>& CachedSlate = CachedSlateByWidgetObject.FindOrAdd(Instance);
	if (!CachedSlate)
	{
		CachedSlate = Instance->TakeWidget();
	}
	ActiveWidgets.Add(Instance);
	return Instance;
}

void FUserWidgetPool::Release(UUserWidget* Widget, bool bReleaseSlate)
{
	// Ignores widgets that are not active, so a second release cannot put the same instance in the
	// inactive list twice.
	if (!Widget || ActiveWidgets.Remove(Widget) == 0)
	{
		return;
	}
	InactiveWidgets.Push(Widget);
	if (bReleaseSlate)
	{
		CachedSlateByWidgetObject.Remove(Widget);
	}
}

void FUserWidgetPool::ReleaseAll(bool bReleaseSlate)
{
	InactiveWidgets.Append(ActiveWidgets);
	ActiveWidgets.Empty();
	if (bReleaseSlate)
	{
		CachedSlateByWidgetObject.Reset();
	}
}

void FUserWidgetPool::ResetPool()
{
	InactiveWidgets.Empty();
	ActiveWidgets.Empty();
	CachedSlateByWidgetObject.Reset();
}

void FUserWidgetPool::ReleaseAllSlateResources()
{
	// Both lists stay as they are; a dropped entry is filled again when its instance is next
	// handed out.
	CachedSlateByWidgetObject.Reset();
}
