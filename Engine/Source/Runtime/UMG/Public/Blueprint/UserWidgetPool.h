#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UObject/WeakObjectPtr.h"
#include "UserWidgetPool.generated.h"

/**
 * Reuses user widgets of a panel: released instances wait, inactive, for the next request of their class, and the pool
 * keeps each instance's Slate widget alive until its Slate resources are released.
 */
USTRUCT()
struct UMG_API FUserWidgetPool
{
	GENERATED_BODY()

public:
	FUserWidgetPool() = default;
	explicit FUserWidgetPool(UWidget& InOwningWidget) : OwningWidget(&InOwningWidget) {}

	bool IsInitialized() const { return OwningWidget.IsValid(); }
	const TArray<TObjectPtr<UUserWidget>>& GetActiveWidgets() const { return ActiveWidgets; }

	/** An inactive instance of exactly that class, else a new one owned by the owning widget; null without an owner or class. */
	template <typename UserWidgetT = UUserWidget>
	UserWidgetT* GetOrCreateInstance(TSubclassOf<UserWidgetT> WidgetClass)
	{
		return Cast<UserWidgetT>(GetOrCreateInstanceOfClass(WidgetClass.Get()));
	}

	/** Makes an active instance inactive; with bReleaseSlate its Slate widget is dropped too. */
	void Release(UUserWidget* Widget, bool bReleaseSlate = false);
	void ReleaseAll(bool bReleaseSlate = false);
	/** Forgets every instance and Slate widget. */
	void ResetPool();
	/** Drops every cached Slate widget; the instances stay where they are. */
	void ReleaseAllSlateResources();

private:
	UUserWidget* GetOrCreateInstanceOfClass(UClass* WidgetClass);

	UPROPERTY(Transient)
	TArray<TObjectPtr<UUserWidget>> ActiveWidgets;

	UPROPERTY(Transient)
	TArray<TObjectPtr<UUserWidget>> InactiveWidgets;

	TWeakObjectPtr<UWidget> OwningWidget;
	TMap<UUserWidget*, TSharedPtr<SWidget>> CachedSlateByWidgetObject;
};
