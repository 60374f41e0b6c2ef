#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "EnhancedInputComponent.h"
#include "InputAction.h"
#include "InputTestPawn.generated.h"

#include <string>
#include <vector>

/** Binds its input the way characters do, from the input action its content class names. */
UCLASS()
class AInputTestPawn : public APawn
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = Input)
	TObjectPtr<UInputAction> JumpAction;

	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override
	{
		if (UEnhancedInputComponent* EnhancedInputComponent = Cast<UEnhancedInputComponent>(PlayerInputComponent))
		{
			EnhancedInputComponent->BindAction(JumpAction, ETriggerEvent::Started, this, &AInputTestPawn::Jump);
		}
	}

	void Jump()
	{
		if (Log)
		{
			Log->push_back(std::string(TCHAR_TO_UTF8(*GetName())) + " jumps");
		}
	}

	/** Where Jump writes down that it ran. */
	std::vector<std::string>* Log = nullptr;
};
