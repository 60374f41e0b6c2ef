#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

/**
 * A component with a place in the world: a transform relative to the component it is attached to (or to the world),
 * and children that follow it when it moves.
 */
UCLASS(ClassGroup = (Utility, Common), BlueprintType, meta = (BlueprintSpawnableComponent))
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Velocity reported to GetVelocity; movement components keep it up to date. */
	UPROPERTY()
	FVector ComponentVelocity = FVector::ZeroVector;

	FVector GetRelativeLocation() const { return RelativeLocation; }
	FRotator GetRelativeRotation() const { return RelativeRotation; }
	FVector GetRelativeScale3D() const { return RelativeScale3D; }
	FTransform GetRelativeTransform() const;
	void SetRelativeLocation(FVector NewLocation);
	void SetRelativeRotation(FRotator NewRotation);
	void SetRelativeScale3D(FVector NewScale3D);
	void SetRelativeTransform(const FTransform& NewTransform);

	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
	FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetComponentVelocity() const { return ComponentVelocity; }
	FVector GetForwardVector() const { return ComponentToWorld.GetRotation().GetForwardVector(); }
	FVector GetRightVector() const { return ComponentToWorld.GetRotation().GetRightVector(); }
	FVector GetUpVector() const { return ComponentToWorld.GetRotation().GetUpVector(); }

	void SetWorldLocation(FVector NewLocation);
	void SetWorldRotation(FRotator NewRotation);
	void SetWorldRotation(const FQuat& NewRotation);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation);
	void SetWorldTransform(const FTransform& NewTransform);
	void AddWorldOffset(FVector DeltaLocation);
	void AddWorldRotation(FRotator DeltaRotation);

	/** A socket is a name; this component has none of its own, so every socket is the component itself. */
	virtual FTransform GetSocketTransform(FName InSocketName) const;
	FVector GetSocketLocation(FName InSocketName) const { return GetSocketTransform(InSocketName).GetLocation(); }

	/** Where this component goes when it registers; ignored once it is registered. */
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	/** False for a null parent, for this component itself, or for one of its own descendants. */
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
	bool IsAttachedTo(const USceneComponent* TestComp) const;

	void OnComponentDestroyed(bool bDestroyingHierarchy) override;

protected:
	void OnRegister() override;
	/** Recomputes the world transform from the parent's socket, then the children's. */
	void UpdateComponentToWorld();
	/** Called each time the world transform has been recomputed, before the children's. */
	virtual void OnUpdateTransform() {}

private:
	FTransform GetParentToWorld() const;
	void RemoveFromParentChildren();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FVector RelativeLocation = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FRotator RelativeRotation = FRotator::ZeroRotator;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FVector RelativeScale3D = FVector::OneVector;

	FTransform ComponentToWorld;
	USceneComponent* AttachParent = nullptr;
	FName AttachSocketName;
	TArray<USceneComponent*> AttachChildren;
};
