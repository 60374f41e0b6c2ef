#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "GearTypes.h"
#include "UObject/Object.h"
#include "GearDial.generated.h"

/** How a dial setting was committed, in the engine's namespaced enum form. */
UENUM()
namespace EGearCommit
{
	enum Type : int
	{
		Default,
		OnEnter,
		OnUserMovedFocus,
		OnCleared,
	};
}

/** A dial whose settings are written and read through native accessors; it announces commits with a delegate type of its own. */
UCLASS()
class COREUOBJECTTESTMODULE_API UGearDial : public UObject
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnDialCommitted, int32, NewCharge, EGearCommit::Type, CommitMethod);

	static constexpr int32 MaxCharge = 100;

	/** Kept within 0..MaxCharge by SetCharge. */
	UPROPERTY(EditAnywhere, Setter, Getter)
	int32 Charge = 0;
	/** Trimmed by ApplyLabel. */
	UPROPERTY(EditAnywhere, Setter = ApplyLabel)
	FString Label;
	UPROPERTY(EditAnywhere, Setter)
	FGearStats Stats;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<EGearCommit::Type> LastCommit = EGearCommit::Default;
	UPROPERTY(BlueprintAssignable)
	FOnDialCommitted OnCommitted;

	mutable int32 ChargeReads = 0;
	int32 StatsWrites = 0;

	void SetCharge(int32 NewCharge);
	int32 GetCharge() const;
	void SetStats(const FGearStats& NewStats);

	/** Sets the charge, then tells OnCommitted and the content. */
	UFUNCTION(BlueprintCallable)
	void Commit(int32 NewCharge, EGearCommit::Type CommitMethod);
	/** Follows another dial: bound to its OnCommitted. */
	UFUNCTION()
	void MirrorCommit(int32 NewCharge, EGearCommit::Type CommitMethod);
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveCommit(EGearCommit::Type CommitMethod);

private:
	void ApplyLabel(const FString& NewLabel);
};
