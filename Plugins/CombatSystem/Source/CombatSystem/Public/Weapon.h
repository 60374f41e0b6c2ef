#pragma once

#include "CoreMinimal.h"
#include "AttackImpactSound.h"
#include "AttackInstigatorInterface.h"
#include "Containers/EnumAsByte.h"
#include "Engine/CollisionResponseTypes.h"
#include "GameFramework/Actor.h"
#include "GameplayTagContainer.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "UObject/ObjectPtr.h"
#include "Weapon.generated.h"

class UAnimMontage;
class UAttackBase;
class UCapsuleComponent;
class UCombatComponent;
class UPrimitiveComponent;

/**
 * A weapon in a combat component's slot. Its capsule is its hit volume: it collides only inside an attack window,
 * when the overlaps go to its slot's running attack, and after it is detached, when it falls as a physics body.
 */
UCLASS(Blueprintable, BlueprintType)
class COMBATSYSTEM_API AWeapon : public AActor, public IAttackInstigatorInterface
{
	GENERATED_BODY()

public:
	AWeapon();

	/** The key of the weapon's running attack in the component's WeaponActiveAttacks. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Weapon", meta = (ExposeOnSpawn = "true"))
	FGameplayTag SlotTag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon", meta = (ExposeOnSpawn = "true"))
	bool bIsDetachable = true;

	UFUNCTION(BlueprintNativeEvent, Category = "Weapon")
	void BeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION(BlueprintNativeEvent, Category = "Weapon")
	void EndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	/** Drops the weapon as a physics body, keeping where it is. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	void Detach();

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void OnAttackStartedNotify(FGameplayTag AttackTag);

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void OnAttackEndedNotify(FGameplayTag AttackTag);

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void StartCombo(FGameplayTag ComboTag);

	//~ Begin AActor Interface
	virtual void Tick(float DeltaSeconds) override;
	//~ End AActor Interface

protected:
	UPROPERTY(BlueprintReadOnly, Category = "Weapon", meta = (ExposeOnSpawn = "true"))
	UCombatComponent* CombatComponent = nullptr;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bAttackStarted = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<UCapsuleComponent> CapsuleComponent;

	UPROPERTY(EditAnywhere, Instanced, Category = "Weapon")
	TArray<UAttackBase*> InstancedAttacks;

	/** Each attack of InstancedAttacks under its own AttackTag. */
	UPROPERTY(BlueprintReadOnly, Category = "Weapon")
	TMap<FGameplayTag, UAttackBase*> Attacks;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Weapon")
	TMap<FGameplayTag, UAnimMontage*> ComboMontages;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon", meta = (ExposeOnSpawn = "true"))
	FGameplayTagContainer WeaponTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	TMap<TEnumAsByte<EPhysicalSurface>, FImpactSoundTypes> ImpactSounds;

	UFUNCTION(BlueprintCallable, Category = "Sound")
	void PlayAttackImpactSound(UAttackBase* Attack, FHitResult HitResult);

	UFUNCTION()
	void OnCharacterDestroyes(AActor* DestroyedActor);

	UFUNCTION(BlueprintImplementableEvent, Category = "Weapon")
	void ReceiveOnAttackStartedNotify(FGameplayTag AttackTag);

	UFUNCTION(BlueprintImplementableEvent, Category = "Weapon")
	void ReceiveOnAttackEndedNotify(FGameplayTag AttackTag);

	UFUNCTION(BlueprintImplementableEvent, Category = "Weapon")
	void ReceiveStartCombo(FGameplayTag ComboTag);

	//~ Begin AActor Interface
	virtual void BeginPlay() override;
	//~ End AActor Interface

	virtual void EndOverlap_Implementation(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);
	virtual void BeginOverlap_Implementation(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
	virtual void Detach_Implementation();

	//~ Begin IAttackInstigatorInterface Interface
	virtual void OnAttackHit_Implementation(UAttackBase* Attack, AActor* Target, FHitResult HitResult) override;
	//~ End IAttackInstigatorInterface Interface

private:
	/** The slot's registered attack, unless the overlap is with the weapon's own character. */
	UAttackBase* FindOverlapReceiver(const AActor* OtherActor) const;
	/** A detached weapon keeps the physics collision Detach gave it. */
	void SetAttackCollision(ECollisionEnabled::Type NewType);

	bool bDetachedAsPhysicsBody = false;
};
