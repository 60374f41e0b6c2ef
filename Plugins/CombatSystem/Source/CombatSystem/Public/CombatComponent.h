#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameplayTagContainer.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "WeaponSlot.h"
#include "CombatComponent.generated.h"

class ACharacter;
class AWeapon;
class UAnimMontage;
class UAnimNotify_ComboSection;
class UAnimNotifyState_Attack;
class UAnimNotifyState_WeaponAttack;
class UAttackBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FAttackEnded);

/**
 * A character's attacks, movesets and weapon slots, all keyed by gameplay tag. It never plays a montage: starting a
 * moveset raises ReceiveStartMoveset and the content plays it.
 */
UCLASS(Blueprintable, ClassGroup = (Combat), meta = (BlueprintSpawnableComponent))
class COMBATSYSTEM_API UCombatComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCombatComponent();

	/** Set when a moveset starts from idle; only the content clears it. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Combat")
	bool bIsAttack = false;

private:
	struct FAttackTickPass;

	/** The innermost tick pass running, the others reached through it. Beside ActiveAttacks, which every tick reads. */
	FAttackTickPass* TickPass = nullptr;

public:
	UPROPERTY(BlueprintReadOnly, Category = "Combat")
	TSet<UAttackBase*> ActiveAttacks;

	/** The attack each weapon slot is running, at most one per slot. */
	UPROPERTY(BlueprintReadOnly, Category = "Combat")
	TMap<FGameplayTag, UAttackBase*> WeaponActiveAttacks;

	UFUNCTION(BlueprintCallable, Category = "Combat|Moveset")
	void StartMoveset(UAnimMontage* ComboMontage);

	UFUNCTION(BlueprintCallable, Category = "Combat|Moveset")
	void StartMovesetByTag(FGameplayTag MovesetTag);

	UFUNCTION(BlueprintCallable, Category = "Combat|Moveset")
	void StartRandomMoveset();

	UFUNCTION(BlueprintCallable, Category = "Combat|Moveset")
	void StartWeaponCombo(FGameplayTag SlotTag, FGameplayTag ComboTag);

	UFUNCTION(BlueprintCallable, Category = "Combat|Attack")
	void StartAttack(UAttackBase* Attack);

	UFUNCTION(BlueprintCallable, Category = "Combat|Attack")
	void EndAttack(UAttackBase* Attack);

	UFUNCTION(BlueprintCallable, Category = "Combat|Attack")
	void StartWeaponAttack(FGameplayTag WeaponSlotTag, UAttackBase* Attack);

	UFUNCTION(BlueprintCallable, Category = "Combat|Attack")
	void EndWeaponAttack(FGameplayTag WeaponSlotTag, UAttackBase* Attack);

	/** Ends every running attack, weapon attacks first; the moveset state is left alone. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Combat|Attack")
	void InterruptAttack();

	UFUNCTION(BlueprintPure, Category = "Combat|Attack")
	bool HasActiveAttack() const;

	UFUNCTION(BlueprintPure, Category = "Combat")
	ACharacter* GetCharacter() const;

	UFUNCTION(BlueprintPure, Category = "Combat|Weapon")
	AWeapon* GetWeaponFromSlot(FGameplayTag WeaponSlotTag) const;

	UFUNCTION(BlueprintCallable, Category = "Combat|Weapon")
	void SpawnDefaultWeapons();

	UFUNCTION(BlueprintCallable, Category = "Combat|Weapon")
	AWeapon* ChangeWeaponAtSlot(TSubclassOf<AWeapon> NewWeaponClass, FGameplayTag WeaponSlotTag, bool bDetachOldWeapon);

	UFUNCTION(BlueprintCallable, Category = "Combat|Weapon")
	void DetachAllWeapons();

	UFUNCTION(BlueprintCallable, Category = "Combat|Notify")
	void OnAttackStarted(const UAnimNotifyState_Attack* AttackNS);

	UFUNCTION(BlueprintCallable, Category = "Combat|Notify")
	void OnAttackEnded(const UAnimNotifyState_Attack* AttackNS);

	UFUNCTION(BlueprintCallable, Category = "Combat|Notify")
	void OnWeaponAttackStarted(const UAnimNotifyState_WeaponAttack* WeaponAttackNS);

	UFUNCTION(BlueprintCallable, Category = "Combat|Notify")
	void OnWeaponAttackEnded(const UAnimNotifyState_WeaponAttack* WeaponAttackNS);

	UFUNCTION(BlueprintCallable, Category = "Combat|Notify")
	void OnComboSectionEndedNotify(const UAnimNotify_ComboSection* ComboSectionNotify);

	/** The content spawns a weapon of the class for the slot and returns it. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Combat|Weapon")
	AWeapon* SpawnWeapon(TSubclassOf<AWeapon> WeaponClass, FGameplayTag WeaponSlotTag);

	//~ Begin UActorComponent Interface
	virtual void BeginPlay() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	//~ End UActorComponent Interface

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Combat")
	TObjectPtr<ACharacter> Character;

	UPROPERTY(BlueprintReadWrite, Category = "Combat|Moveset")
	bool bMakeNextAttack = false;

	/** Moveset, combo and slot tags of the requested next attacks; they count until a moveset starts from idle. */
	UPROPERTY(BlueprintReadWrite, Category = "Combat|Moveset")
	FGameplayTagContainer NextAttackTags;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Combat|Weapon")
	TMap<FGameplayTag, FWeaponSlot> WeaponSlots;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Combat|Moveset")
	TMap<FGameplayTag, UAnimMontage*> AttackMovesets;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Instanced, Category = "Combat|Attack")
	TMap<FGameplayTag, UAttackBase*> Attacks;

	UFUNCTION(BlueprintImplementableEvent, Category = "Combat|Moveset")
	void ReceiveStartMoveset(UAnimMontage* ComboMontage);

	UFUNCTION(BlueprintImplementableEvent, Category = "Combat|Notify")
	void ReceiveOnComboSectionEndedNotify(const UAnimNotify_ComboSection* ComboSectionNotify);

	virtual void InterruptAttack_Implementation();

private:
	/** Lent to a pass that needs a snapshot, so that one allocates nothing once a pass has needed as many attacks. */
	TArray<UAttackBase*> TickSnapshot;

	/** Called before ActiveAttacks changes: every running pass that still walks the set takes a snapshot of the rest. */
	void SnapshotTickPasses();
	void JumpToQueuedSection(const UAnimNotify_ComboSection& ComboSectionNotify);
};
