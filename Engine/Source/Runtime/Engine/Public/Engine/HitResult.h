#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtr.h"
#include "HitResult.generated.h"

class AActor;
class UPhysicalMaterial;
class UPrimitiveComponent;

/** What a trace, sweep or landing touched, and where. */
USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

public:
	FHitResult() = default;
	explicit FHitResult(float InTime);
	FHitResult(FVector Start, FVector End);

	UPROPERTY()
	int32 FaceIndex = INDEX_NONE;

	/** 0 at TraceStart, 1 at TraceEnd. */
	UPROPERTY()
	float Time = 1.f;

	UPROPERTY()
	float Distance = 0.f;

	/** Where the moving shape was at the time of the hit. */
	UPROPERTY()
	FVector Location = FVector::ZeroVector;

	/** The contact point on the surface that was hit. */
	UPROPERTY()
	FVector ImpactPoint = FVector::ZeroVector;

	UPROPERTY()
	FVector Normal = FVector::ZeroVector;

	UPROPERTY()
	FVector ImpactNormal = FVector::ZeroVector;

	UPROPERTY()
	FVector TraceStart = FVector::ZeroVector;

	UPROPERTY()
	FVector TraceEnd = FVector::ZeroVector;

	UPROPERTY()
	float PenetrationDepth = 0.f;

	UPROPERTY()
	int32 MyItem = INDEX_NONE;

	UPROPERTY()
	int32 Item = INDEX_NONE;

	UPROPERTY()
	uint8 ElementIndex = 0;

	UPROPERTY()
	bool bBlockingHit = false;

	UPROPERTY()
	bool bStartPenetrating = false;

	UPROPERTY()
	TWeakObjectPtr<UPhysicalMaterial> PhysMaterial;

	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	UPROPERTY()
	FName BoneName;

	UPROPERTY()
	FName MyBoneName;

	void Init() { *this = FHitResult(); }
	void Init(FVector Start, FVector End) { *this = FHitResult(Start, End); }
	/** Clears the hit, keeping where the trace went unless told otherwise. */
	void Reset(float InTime = 1.f, bool bPreserveTraceData = true);

	/** The owner of the component that was hit. */
	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
};

// Last: the overlap signatures of the primitive component take a complete hit, and the reflected Component above
// needs a complete primitive component, whichever of the two headers is included first.
#include "Components/PrimitiveComponent.h"
