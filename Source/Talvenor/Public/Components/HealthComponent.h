#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "DamageInfo.h"
#include "Engine/HitResult.h"
#include "Engine/TimerHandle.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "HealthComponent.generated.h"

class UHealthComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FDamagedSignature, UHealthComponent*, HealthComponent, FDamageInfo, DamageInfo);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FDiedSignature, UHealthComponent*, HealthComponent, FDamageInfo, LastDamageInfo);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FHealedSignature, UHealthComponent*, HealthComponent, float, HealthAdded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FHealthChangedSignature, UHealthComponent*, HealthComponent, float, NewHealthValue);

/**
 * An actor's health. Death is only a value of Health and a broadcast: the actor is never destroyed here.
 * On a character, landings faster than FallDamageMinVelocity cost FallDamage.
 */
UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class TALVENOR_API UHealthComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UHealthComponent();

	/** What AddHealth clamps to and what Die deals. Changing it leaves Health alone unless asked to. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Health")
	float MaxHealth = 100.f;

	/** Seconds after counted damage during which all further damage is dropped; 0 or less means none. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Health")
	float DamageTimeout = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	bool bCanBeDamaged = true;

	/** Damage is still announced and still starts the timeout, but health stays. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	bool bImmortal = false;

	/** A fixed amount, whatever the height of the fall; 0 or less disables fall damage. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fall Damage")
	float FallDamage = 0.f;

	/** Downward speed a landing must exceed to hurt; 0 or less disables fall damage. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fall Damage")
	float FallDamageMinVelocity = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fall Damage")
	TSet<TEnumAsByte<EPhysicalSurface>> NoFallDamageSurfaces;

	UPROPERTY(BlueprintAssignable, Category = "Health")
	FDiedSignature OnDied;

	UPROPERTY(BlueprintAssignable, Category = "Health")
	FDamagedSignature OnDamaged;

	UPROPERTY(BlueprintAssignable, Category = "Health")
	FHealedSignature OnHealed;

	UPROPERTY(BlueprintAssignable, Category = "Health")
	FHealthChangedSignature OnHealthChanged;

	UPROPERTY(BlueprintAssignable, Category = "Health")
	FHealthChangedSignature OnMaxHealthChanged;

	UFUNCTION(BlueprintCallable, Category = "Health")
	void ApplyDamage(FDamageInfo DamageInfo);

	/** Deals MaxHealth through ApplyDamage, so every rule of damage holds for it. */
	UFUNCTION(BlueprintCallable, Category = "Health")
	void Die(FDamageInfo DeathDamageInfo);

	/** Announces a death without testing or touching health. */
	UFUNCTION(BlueprintCallable, Category = "Health")
	void HandleDeath(FDamageInfo LastDamageInfo);

	/** Works on a dead or inactive component too: a positive amount revives. */
	UFUNCTION(BlueprintCallable, Category = "Health")
	void AddHealth(float HealthToAdd);

	UFUNCTION(BlueprintCallable, Category = "Health")
	void SetMaxHealth(float NewMaxHealth, bool AbjustHealthToMax);

	UFUNCTION(BlueprintPure, Category = "Health")
	bool IsAlive() const;

	/** Spares the very next landing, however fast; granting twice still spares one. */
	UFUNCTION(BlueprintCallable, Category = "Fall Damage")
	void GrantNoFallDamage();

	UFUNCTION(BlueprintCallable, Category = "Fall Damage")
	void TryApplyFallDamage(const FHitResult& LandedHitResult);

protected:
	//~ Begin UActorComponent Interface
	virtual void BeginPlay() override;
	//~ End UActorComponent Interface

	UFUNCTION()
	void OnDamageTimeout();

	/** Alive while above 0. Only AddHealth clamps it: damage may take it below 0, a lowered maximum may leave it above. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Health")
	float Health = 100.f;

	UPROPERTY(BlueprintReadWrite, Category = "Fall Damage")
	bool bNoFallDamageGranted = false;

	/** Valid exactly while a damage timeout runs. */
	UPROPERTY()
	FTimerHandle DamageTimeoutTimer;

private:
	void StartDamageTimeout();

	/** Lets a damage tell whether its listeners announced a death meanwhile. */
	uint32 DiedBroadcastCount = 0;
};
