/*
 * Gives object and delegate tests small reflected types to work on: delegate signatures, an enum,
 * a struct, an interface and a few classes. The listener's handlers match the delegate signatures,
 * and the parts keep counters that their lifecycle overrides raise.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "GearTypes.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnGearEquipped, UObject*, Item, int32, Slot);
DECLARE_DYNAMIC_DELEGATE_OneParam(FOnGearNotified, int32, Value);
DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(int32, FGearScorer, int32, Base);

UENUM()
enum class EGearSlot : uint8
{
	None,
	Head UMETA(DisplayName = "Helmet"),
	/* Leaves 2 and 3 without a name, so a value is not the same as its position in the list: Hands
	   is third but has the value 4. */
	Hands = 4,
};

USTRUCT()
struct COREUOBJECTTESTMODULE_API FGearStats
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Armor = 0;
	UPROPERTY()
	FString Label;
};

UINTERFACE()
class COREUOBJECTTESTMODULE_API UWearable : public UInterface
{
	GENERATED_BODY()
};

class COREUOBJECTTESTMODULE_API IWearable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent)
	int32 GetWeight() const;
	UFUNCTION(BlueprintImplementableEvent)
	void OnEquipped(int32 SlotIndex);
};

/** What gear items are built from; counts its lifecycle so tests see destruction and duplication. */
UCLASS()
class COREUOBJECTTESTMODULE_API UGearPart : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Durability = 10;
	UPROPERTY()
	TObjectPtr<UGearPart> Linked;

	/* Shared by every part, subclasses included, and not reset here, so a test must clear them or
	   compare against an earlier reading. */
	static inline int32 BeginDestroyCalls = 0;
	static inline int32 DestructorCalls = 0;
	int32 PostDuplicateCalls = 0;

	~UGearPart() override;
	void BeginDestroy() override;
	void PostDuplicate(bool bDuplicateForPIE) override;
};

UCLASS()
class COREUOBJECTTESTMODULE_API UReinforcedGearPart : public UGearPart
{
	GENERATED_BODY()
};

UCLASS(Abstract)
class COREUOBJECTTESTMODULE_API UGearBlueprintBase : public UObject
{
	GENERATED_BODY()
};

/** Handlers that dynamic delegates bind to by name. */
UCLASS()
class COREUOBJECTTESTMODULE_API UGearListener : public UObject
{
	GENERATED_BODY()

public:
	TArray<int32> Received;
	TFunction<void()> OnReceive;

	UFUNCTION()
	void HandleEquipped(UObject* Item, int32 Slot);
	UFUNCTION()
	void HandleNotified(int32 Value);
	UFUNCTION()
	int32 Score(int32 Base);
};
