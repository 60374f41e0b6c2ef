#pragma once

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"
#include "SizeBox.generated.h"

class SBox;

/** One child with a desired size overridden or limited; each value counts only while its override flag is set. */
UCLASS()
class UMG_API USizeBox : public UContentWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout", meta = (editcondition = "bOverride_WidthOverride"))
	float WidthOverride = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout", meta = (editcondition = "bOverride_HeightOverride"))
	float HeightOverride = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout", meta = (editcondition = "bOverride_MinDesiredWidth"))
	float MinDesiredWidth = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout", meta = (editcondition = "bOverride_MinDesiredHeight"))
	float MinDesiredHeight = 0.f;

	UPROPERTY(EditAnywhere, Category = "Child Layout")
	bool bOverride_WidthOverride = false;
	UPROPERTY(EditAnywhere, Category = "Child Layout")
	bool bOverride_HeightOverride = false;
	UPROPERTY(EditAnywhere, Category = "Child Layout")
	bool bOverride_MinDesiredWidth = false;
	UPROPERTY(EditAnywhere, Category = "Child Layout")
	bool bOverride_MinDesiredHeight = false;

	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetWidthOverride(float InWidthOverride);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetHeightOverride(float InHeightOverride);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void ClearWidthOverride();
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void ClearHeightOverride();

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

	//~ Begin UPanelWidget Interface
	UClass* GetSlotClass() const override;
	void OnSlotAdded(UPanelSlot* InSlot) override;
	void OnSlotRemoved(UPanelSlot* InSlot) override;
	//~ End UPanelWidget Interface

	TSharedPtr<SBox> MySizeBox;
};
