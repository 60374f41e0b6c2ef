#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class ACharacter;
class APawn;

/** Possesses a pawn and owns the rotation it aims with. */
UCLASS(abstract, notplaceable, NotBlueprintable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Takes InPawn from any controller that has it, after letting go of the current pawn. */
	void Possess(APawn* InPawn);
	void UnPossess();

	APawn* GetPawn() const { return Pawn; }
	template<class T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn);
	}
	ACharacter* GetCharacter() const { return Character; }
	/** Sets the pawn without possessing it. */
	virtual void SetPawn(APawn* InPawn);

	virtual FRotator GetControlRotation() const { return ControlRotation; }
	/** A rotation with a non-finite axis is ignored. */
	virtual void SetControlRotation(const FRotator& NewRotation);

	/** Everything runs on this machine, so every controller is local. */
	virtual bool IsLocalController() const { return true; }
	virtual bool IsPlayerController() const { return false; }
	bool IsLocalPlayerController() const { return IsPlayerController() && IsLocalController(); }

	void PostInitializeComponents() override;
	void Destroyed() override;

protected:
	virtual void OnPossess(APawn* InPawn);
	virtual void OnUnPossess();

private:
	UPROPERTY()
	TObjectPtr<APawn> Pawn;

	UPROPERTY()
	TObjectPtr<ACharacter> Character;

	UPROPERTY()
	FRotator ControlRotation = FRotator::ZeroRotator;
};
