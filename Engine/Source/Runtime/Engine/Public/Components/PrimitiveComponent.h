#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/CollisionResponseTypes.h"
#include "Engine/HitResult.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class UPrimitiveComponent;
struct FWorldCapsule;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);

/**
 * A scene component with a shape in the world; what hits report as the component that was hit. It keeps the
 * collision settings content gives it (the stand-in simulates no physics, it records what was asked) and the
 * overlaps the world finds for it each tick. Leaving query collision, unregistering or being destroyed ends its
 * overlaps at once, with end events.
 */
UCLASS(abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentEndOverlapSignature OnComponentEndOverlap;

	/** Whether the world looks for this component's overlaps at all. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Collision)
	bool bGenerateOverlapEvents = true;

	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
	bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }

	/** Leaving query collision ends this component's overlaps at once. */
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }

	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionObjectType(ECollisionChannel Channel);
	ECollisionChannel GetCollisionObjectType() const { return ObjectType; }

	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);

	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);

	/** Ignore for a channel out of range. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;

	/**
	 * Applies a built-in profile (NoCollision, BlockAll, BlockAllDynamic, OverlapAll, OverlapAllDynamic, Pawn,
	 * PhysicsActor) and records the name; any other name is only recorded and changes no setting.
	 */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionProfileName(FName InCollisionProfileName);
	FName GetCollisionProfileName() const { return CollisionProfileName; }

	/** Recorded only: nothing moves the body. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	void SetSimulatePhysics(bool bSimulate);
	bool IsSimulatingPhysics() const { return bSimulatePhysics; }

	/** The owners of the components overlapping this one, once each, of the class when one is given. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;

	UFUNCTION(BlueprintPure, Category = "Collision")
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;

	UFUNCTION(BlueprintPure, Category = "Collision")
	bool IsOverlappingActor(const AActor* Other) const;

	UFUNCTION(BlueprintPure, Category = "Collision")
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;

	/** Whether the settings of both let the two overlap: query collision, overlap events, other owners, Overlap both ways. */
	bool CanOverlapWith(const UPrimitiveComponent& Other) const;
	/** The world shape overlaps are tested with; false for a primitive without one, which never overlaps. */
	virtual bool GetOverlapShape(FWorldCapsule& OutShape) const;

	/** Starts the overlap on both sides and raises their begin events, this one first; nothing if already overlapping. */
	void BeginComponentOverlap(UPrimitiveComponent* OtherComp);
	/** Ends the overlap on both sides and raises their end events, this one first; nothing if not overlapping. */
	void EndComponentOverlap(UPrimitiveComponent* OtherComp);

protected:
	void OnRegister() override;
	void OnUnregister() override;

private:
	void ClearComponentOverlaps();

	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer CollisionResponses;
	FName CollisionProfileName;
	bool bSimulatePhysics = false;
	TArray<TWeakObjectPtr<UPrimitiveComponent>> OverlappingComponents;
};
