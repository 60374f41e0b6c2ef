/*
 * Wraps one mesh component in an actor, so that outside code can reach the component but not swap
 * it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Actor.h"
#include "StaticMeshActor.generated.h"

class UStaticMeshComponent;

/** A piece of level geometry: a static mesh component as its root. */
UCLASS(ClassGroup = Common)
class ENGINE_API AStaticMeshActor : public AActor
{
	GENERATED_BODY()

public:
	AStaticMeshActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
	/* AllowPrivateAccess lets Blueprints read this private member; VisibleAnywhere keeps the
	   pointer itself from being edited. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = StaticMeshActor, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UStaticMeshComponent> StaticMeshComponent;
};
