/*
 * Declares reflected native types for content to derive from and fill in. UContentHero brings
 * together plain values, a struct, an array, class and object references, owned attacks, a
 * delegate and events. Calls to its events go through generated code to an override in content, or
 * to a native body where one exists.
 */
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "UObject/SoftObjectPtr.h"
#include "ContentTestTypes.generated.h"

/* Type and name are separate macro arguments. The declaration comes before UContentHero because
   OnHit is a member of this type. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnContentHit, UObject*, Instigator, float, Damage);

UENUM()
enum class EContentStance : uint8
{
	Idle,
	Guard,
	Charge,
};

USTRUCT()
struct COREUOBJECTTESTMODULE_API FContentRange
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	float Min = 0.f;
	UPROPERTY(EditAnywhere)
	float Max = 1.f;
};

/** What content places in a hero's Instanced slots. */
UCLASS(EditInlineNew)
class COREUOBJECTTESTMODULE_API UContentAttack : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	float Damage = 1.f;
	UPROPERTY(EditAnywhere)
	FName Section;
};

UINTERFACE()
class COREUOBJECTTESTMODULE_API UContentInteractable : public UInterface
{
	GENERATED_BODY()
};

class COREUOBJECTTESTMODULE_API IContentInteractable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent)
	FString Interact(UObject* User);
};

/** A native parent for content classes: every kind of default and event content sets. */
UCLASS()
class COREUOBJECTTESTMODULE_API UContentHero : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	float MaxHealth = 100.f;
	UPROPERTY(EditAnywhere)
	int32 Lives = 3;
	UPROPERTY(EditAnywhere)
	FString Title;
	UPROPERTY(EditAnywhere)
	EContentStance Stance = EContentStance::Idle;
	UPROPERTY(EditAnywhere)
	FContentRange Reach;
	UPROPERTY(EditAnywhere)
	TArray<FName> Tags;
	UPROPERTY(EditAnywhere)
	TObjectPtr<UObject> Favourite;
	UPROPERTY(EditAnywhere)
	TSubclassOf<UContentAttack> AttackClass;
	/* Holds a path, so the class need not be loaded, unlike AttackClass above. */
	UPROPERTY(EditAnywhere)
	TSoftClassPtr<UContentAttack> SoftAttackClass;
	UPROPERTY(EditAnywhere, Instanced)
	TObjectPtr<UContentAttack> MainAttack;
	/* Instanced: each hero gets its own copies of these attacks instead of sharing them. */
	UPROPERTY(EditAnywhere, Instanced)
	TArray<TObjectPtr<UContentAttack>> Combo;
	UPROPERTY(BlueprintAssignable)
	FOnContentHit OnHit;

	/** Calls of the native bodies, so tests see which side ran. */
	int32 NativeCalls = 0;

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveStartMoveset(UContentAttack* Attack, FName Section);
	UFUNCTION(BlueprintImplementableEvent)
	bool ReceiveCanDodge(float Stamina) const;
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveScore(int32 Base, int32& OutScore);
	/* Falls back to GetDamageScale_Implementation, which returns 1, when content does not override
	   it. */
	UFUNCTION(BlueprintNativeEvent)
	float GetDamageScale(FName Zone);
	UFUNCTION(BlueprintCallable)
	void Heal(float Amount);
};
