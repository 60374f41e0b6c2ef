#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "ItemBase.generated.h"

class UItemData;
class UTexture2D;

/** The behaviour of one stack's item, made from its definition; content subclasses give items their own rules. */
UCLASS(EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UItemBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ExposeOnSpawn, Category = "Item")
	TObjectPtr<UItemData> ItemData;

	//~ Begin UObject Interface
	virtual UWorld* GetWorld() const override;
	//~ End UObject Interface

	/** Runs once, right after the instance was made from its definition. */
	virtual void Init();

	UFUNCTION(BlueprintCallable, Category = "Item")
	virtual bool IsDroppable();

	/** Whether this item takes units of OtherItem's stack into its own. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Item")
	virtual bool CanMergeWithItem(UItemBase* OtherItem);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure, Category = "Item")
	FText GetDisplayName();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure, Category = "Item")
	FText GetDescription();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure, Category = "Item")
	UTexture2D* GetIcon();

	UFUNCTION(BlueprintCallable, Category = "Item")
	static bool DoesItemClassImplementInterface(TSubclassOf<UItemBase> ItemClass, TSubclassOf<UInterface> Interface);

protected:
	UFUNCTION(BlueprintImplementableEvent, Category = "Item")
	void ReceiveInit();
	UFUNCTION(BlueprintImplementableEvent, Category = "Item")
	bool ReceiveIsDroppable();
};
