#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/CollisionResponseTypes.h"
#include "Engine/HitResult.h"
#include "CollisionShape.h"
#include "PhysicsEngine/BodyInstance.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class FPhysScene;
class UPrimitiveComponent;
struct FPhysSceneBody;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);

/**
 * A scene component with a shape in the world's collision scene; what hits report as the component that was hit.
 * Its overlaps are brought up to date at once whenever it registers, moves or changes its collision settings; leaving
 * query collision, unregistering or being destroyed ends them, with end events. Physics is not simulated: the
 * simulate flag is only recorded.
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
	ECollisionEnabled::Type GetCollisionEnabled() const { return BodyInstance.CollisionEnabled; }
	bool IsQueryCollisionEnabled() const { return CollisionEnabledHasQuery(BodyInstance.CollisionEnabled); }

	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionObjectType(ECollisionChannel Channel);
	ECollisionChannel GetCollisionObjectType() const { return BodyInstance.ObjectType; }

	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);

	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);

	/** Ignore for a channel out of range. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;
	const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return BodyInstance.CollisionResponses; }

	/** Applies a collision profile (see UCollisionProfile) and records the name; any other name is only recorded. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionProfileName(FName InCollisionProfileName);
	FName GetCollisionProfileName() const { return BodyInstance.CollisionProfileName; }

	/** Recorded only: nothing moves the body. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	void SetSimulatePhysics(bool bSimulate);
	bool IsSimulatingPhysics() const { return BodyInstance.bSimulatePhysics; }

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
	/** The shape in the collision scene, at the component's world scale; a line (no shape) for a primitive without one. */
	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const;

	/** Brings this component's overlaps up to date with the collision scene: ends those that stopped, then begins new ones. */
	void UpdateOverlaps();
	/** Starts the overlap on both sides and raises their begin events, this one first; nothing if already overlapping. */
	void BeginComponentOverlap(UPrimitiveComponent* OtherComp);
	/** Ends the overlap on both sides and raises their end events, this one first; nothing if not overlapping. */
	void EndComponentOverlap(UPrimitiveComponent* OtherComp);

	/** Takes a new size or shape into the collision scene; shape components call it themselves when resized. */
	void RecreatePhysicsState();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Collision, meta = (ShowOnlyInnerProperties))
	FBodyInstance BodyInstance;

protected:
	//~ Begin USceneComponent Interface
	void OnRegister() override;
	void OnUnregister() override;
	void OnUpdateTransform() override;
	//~ End USceneComponent Interface

private:
	/** The collision scene takes the new settings, then the overlaps follow them. */
	void OnCollisionSettingsChanged();
	void ClearComponentOverlaps();

	TArray<TWeakObjectPtr<UPrimitiveComponent>> OverlappingComponents;

	friend class FPhysScene;
	/** This component's body in its world's collision scene while registered; the scene sets it. */
	FPhysSceneBody* SceneBody = nullptr;
};
