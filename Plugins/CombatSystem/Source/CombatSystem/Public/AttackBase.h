#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameplayTagContainer.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "AttackBase.generated.h"

class AActor;
class UCombatComponent;
class UPrimitiveComponent;

/** One attack; content subclasses supply what its overlaps, hits and frames do. */
UCLASS(Abstract, Blueprintable, BlueprintType, EditInlineNew)
class COMBATSYSTEM_API UAttackBase : public UObject
{
	GENERATED_BODY()

public:
	/** A component overwrites it with the key it stores the attack under; a weapon stores the attack under it. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Attack")
	FGameplayTag AttackTag;

	/** Chooses the weapon's impact sounds. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Attack")
	FGameplayTag AttackType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Attack")
	float Damage = 0.f;

	UPROPERTY(BlueprintReadWrite, Category = "Attack")
	TArray<AActor*> AttackedActors;

	/** The instigator: the component's character, or the weapon for a weapon's attacks. */
	UPROPERTY(BlueprintReadWrite, Category = "Attack")
	TObjectPtr<AActor> Owner;

	UPROPERTY(BlueprintReadWrite, Category = "Attack")
	TObjectPtr<UCombatComponent> CombatComponent;

	UPROPERTY(BlueprintReadWrite, Category = "Attack")
	bool bIsActive = false;

	UFUNCTION(BlueprintCallable, Category = "Attack")
	void Init(AActor* InOwner, UCombatComponent* InCombatComponent);

	UFUNCTION(BlueprintCallable, Category = "Attack")
	void StartAttack();

	UFUNCTION(BlueprintCallable, Category = "Attack")
	void EndAttack();

	UFUNCTION(BlueprintNativeEvent, Category = "Attack")
	void BeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION(BlueprintNativeEvent, Category = "Attack")
	void EndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	UFUNCTION(BlueprintImplementableEvent, Category = "Attack")
	void Tick(float DeltaTime);

	//~ Begin UObject Interface
	virtual UWorld* GetWorld() const override;
	//~ End UObject Interface

protected:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Attack")
	void ApplyAttackToTarget(AActor* Target, FHitResult HitResult);

	UFUNCTION(BlueprintImplementableEvent, Category = "Attack")
	void ReceiveInit();

	UFUNCTION(BlueprintImplementableEvent, Category = "Attack")
	void ReceiveStartAttack();

	UFUNCTION(BlueprintImplementableEvent, Category = "Attack")
	void ReceiveEndAttack();

	virtual void ApplyAttackToTarget_Implementation(AActor* Target, FHitResult HitResult);
	virtual void EndOverlap_Implementation(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);
	virtual void BeginOverlap_Implementation(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	// The weapon initialises its own attacks at its begin-play, where the component's Init does not apply.
	friend class AWeapon;
};
