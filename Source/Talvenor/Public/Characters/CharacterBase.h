#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Characters/TagedAnimMontage.h"
#include "Characters/WalkingSubMovementMode.h"
#include "DamageInfo.h"
#include "GameFramework/Character.h"
#include "GameplayTagAssetInterface.h"
#include "GameplayTagContainer.h"
#include "Interfaces/PickupItem.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptInterface.h"
#include "CharacterBase.generated.h"

class AActor;
class UAnimMontage;
class UCombatComponent;
class UHealthComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FStunnedSignature, bool, IsStunned);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnJump);

/**
 * The base of every character of the game: its health, its combat component found among the content's components,
 * stun and reaction montages on damage, a death montage on death, death on falling out of the world, and walking
 * speeds. The content derives its characters from it and reacts to its events.
 */
UCLASS(config = Game)
class TALVENOR_API ACharacterBase : public ACharacter, public IGameplayTagAssetInterface
{
	GENERATED_BODY()

public:
	ACharacterBase();

	UPROPERTY(BlueprintAssignable, Category = "Character")
	FStunnedSignature OnStunned;

	/** Broadcast by every Jump that gets past its refusals, whether or not the engine jumps. */
	UPROPERTY(BlueprintAssignable, Category = "Character")
	FOnJump OnJump;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character")
	FGameplayTagContainer CharacterTags;

	/** Set by the content while the character carries something. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Character")
	bool bHasPickupItem = false;

	/** Engine units per second when not wading. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Movement")
	int32 MaxWalkSpeed = 600;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Movement")
	int32 MaxWadeSpeed = 300;

	UFUNCTION(BlueprintPure, Category = "Character")
	bool GetIsAttack() const;

	UFUNCTION(BlueprintPure, Category = "Character")
	bool GetIsStunned();

	/** The carried actor as a pickup, when it is one (a content implementation gives a null native pointer). */
	UFUNCTION(BlueprintPure, Category = "Character")
	TScriptInterface<IPickupItem> GetPickupedItem(bool& bIsValid);

	UFUNCTION(BlueprintCallable, Category = "Character")
	void SetStunned(bool bInStunned);

	/** Applies the walking speed of WalkingSubMovementMode; only while walking. */
	UFUNCTION(BlueprintCallable, Category = "Movement")
	virtual void UpdateMovementMode();

	UFUNCTION(BlueprintImplementableEvent, Category = "Character")
	void OnDeathMontageEnded();

	//~ Begin AActor Interface
	virtual void PostInitializeComponents() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void FellOutOfWorld(const UDamageType& DmgType) override;
	//~ End AActor Interface

	//~ Begin ACharacter Interface
	virtual void Jump() override;
	virtual void Landed(const FHitResult& Hit) override;
	virtual void OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode = 0) override;
	//~ End ACharacter Interface

	//~ Begin IGameplayTagAssetInterface
	virtual void GetOwnedGameplayTags(FGameplayTagContainer& TagContainer) const override;
	//~ End IGameplayTagAssetInterface

protected:
	//~ Begin AActor Interface
	virtual void BeginPlay() override;
	//~ End AActor Interface

	UFUNCTION()
	void OnDamageReceived(UHealthComponent* InHealthComponent, FDamageInfo DamageInfo);

	UFUNCTION()
	void OnDied(UHealthComponent* InHealthComponent, FDamageInfo LastDamageInfo);

	UFUNCTION()
	void OnPlayMontageNotifyBegin(FName NotifyName, const FBranchingPointNotifyPayload& BranchingPointPayload);

	UFUNCTION(BlueprintImplementableEvent, Category = "Character")
	void ReceiveOnStunned(bool bInStunned);

	UFUNCTION(BlueprintImplementableEvent, Category = "Character")
	void ReceiveOnDamageReceived(UHealthComponent* InHealthComponent, FDamageInfo DamageInfo);

	UFUNCTION(BlueprintImplementableEvent, Category = "Character")
	void ReceiveOnDied(UHealthComponent* InHealthComponent, FDamageInfo LastDamageInfo);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced, Category = "Character")
	TObjectPtr<UHealthComponent> HealthComponent;

	/** The first combat component the content added; may stay null. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced, Category = "Character")
	TObjectPtr<UCombatComponent> CombatComponent;

	/** Played on a survived hit when no entry of OnDamageMontages matches. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	UAnimMontage* DefaultDamageMontage = nullptr;

	/** Reaction montages by the hit's direction and the carry state. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	TArray<FTagedAnimMontage> OnDamageMontages;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	UAnimMontage* DefaultDeathMontage = nullptr;

	/** Death montages by the identifier tags of the killing damage. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	TArray<FTagedAnimMontage> OnDeathMontages;

	/** A hit reaction is running, or the character is dead. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Character")
	bool bStunned = false;

	/** Set by the content. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Character")
	AActor* PickupedItem = nullptr;

	/** Set by the content, applied by UpdateMovementMode. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Movement")
	EWalkingSubMovementMode WalkingSubMovementMode = EWalkingSubMovementMode::None;

private:
	/** The tags a reaction montage is chosen by: the hit's direction, if it has a location, and carrying. */
	FGameplayTagContainer GetDamageReactionTags(const FDamageInfo& DamageInfo) const;
	void PlayDamageReaction(UAnimMontage* Montage);
	void OnDamageMontageEnded(UAnimMontage* Montage, bool bInterrupted);
	bool IsHealthAlive() const;
	UAnimInstance* GetMeshAnimInstance() const;
};
