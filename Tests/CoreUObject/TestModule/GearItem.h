#pragma once

#include "CoreMinimal.h"
#include "GearTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "GearItem.generated.h"

/** Owns default sub-objects, an Instanced slot, and events of every kind. */
UCLASS()
class COREUOBJECTTESTMODULE_API UGearItem : public UObject, public IWearable
{
	GENERATED_BODY()

public:
	UGearItem(const FObjectInitializer& ObjectInitializer);

	UPROPERTY()
	TObjectPtr<UGearPart> Frame;
	UPROPERTY()
	TObjectPtr<UGearPart> Strap;
	UPROPERTY(Instanced)
	TObjectPtr<UGearPart> Charm;
	/** Not Instanced: what it points at is shared, not copied per instance. */
	UPROPERTY()
	TObjectPtr<UGearPart> Spare;
	UPROPERTY()
	int32 Weight = 3;
	UPROPERTY()
	EGearSlot Slot = EGearSlot::None;
	UPROPERTY()
	FGearStats Stats;
	UPROPERTY(BlueprintAssignable)
	FOnGearEquipped OnGearEquipped;

	int32 NativeCalls = 0;
	int32 PostInitPropertiesCalls = 0;
	int32 PostDuplicateCalls = 0;

	int32 GetWeight_Implementation() const override;

	UFUNCTION(BlueprintNativeEvent)
	bool CanEquip(EGearSlot InSlot) const;
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveRepair(int32 Amount, int32& OutDurability);
	UFUNCTION(BlueprintImplementableEvent)
	float RollLuck();
	UFUNCTION(BlueprintCallable)
	void AddWeight(int32 Amount, int32& OutTotal);
	UFUNCTION(BlueprintCallable)
	static int32 CountDefaults(int32 Extra);

	void PostInitProperties() override;
	void PostDuplicate(bool bDuplicateForPIE) override;
};

/** Swaps the frame for a reinforced one and does without the strap. */
UCLASS()
class COREUOBJECTTESTMODULE_API UStraplessGearItem : public UGearItem
{
	GENERATED_BODY()

public:
	UStraplessGearItem(const FObjectInitializer& ObjectInitializer);
};
