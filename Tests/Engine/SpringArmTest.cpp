/*
 * Checks where a camera on a spring arm ends up for different sources of the arm's rotation. Each
 * case builds a pawn, an arm, a camera and a controller, ticks once and compares the camera's
 * world location.
 */
#include "Camera/CameraComponent.h"
#include "EngineTestFixture.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/SpringArmComponent.h"

namespace
{
	using FSpringArmTest = FEngineTest;
}

TEST_F(FSpringArmTest, TheEndSocketSitsTheArmsLengthBehindAlongTheControlRotationOnTheInheritedAxes)
{
	struct FCase
	{
		const char* Name;
		bool bUsePawnControlRotation;
		bool bInheritPitch;
		FVector CameraAt;
	};
	// The pawn stands at (0, 0, 100) with yaw 0; its controller looks at yaw 90, pitch -30.
	const FCase Cases[] = {
		{"the arm's own rotation", false, true, FVector(-400.0, 0.0, 100.0)},
		{"control rotation", true, true, FVector(0.0, -400.0 * FMath::Cos(FMath::DegreesToRadians(30.0)), 100.0 + 200.0)},
		{"control yaw, own pitch", true, false, FVector(0.0, -400.0, 100.0)},
	};
	World->BeginPlay();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		APawn* Pawn = World->SpawnActor<APawn>();
		USpringArmComponent* Arm = NewObject<USpringArmComponent>(Pawn, FName(TEXT("CameraBoom")));
		Arm->TargetArmLength = 400.f;
		Arm->bUsePawnControlRotation = Case.bUsePawnControlRotation;
		Arm->bInheritPitch = Case.bInheritPitch;
		Arm->RegisterComponent();
		Arm->SetWorldLocation(FVector(0.0, 0.0, 100.0));
		UCameraComponent* Camera = NewObject<UCameraComponent>(Pawn, FName(TEXT("FollowCamera")));
		// The camera must hang on the arm's end socket; attached to the arm alone it would not
		// show the arm's length.
		Camera->SetupAttachment(Arm, USpringArmComponent::SocketName);
		Camera->RegisterComponent();
		APlayerController* Controller = World->SpawnActor<APlayerController>();
		Controller->Possess(Pawn);
		// Set after Possess, so it replaces whatever rotation possession left behind.
		Controller->SetControlRotation(FRotator(-30.0, 90.0, 0.0));

		Tick();
		const FString Seen = Camera->GetComponentLocation().ToString();
		EXPECT_TRUE(Camera->GetComponentLocation().Equals(Case.CameraAt, 1e-6)) << TCHAR_TO_UTF8(*Seen);
		Pawn->Destroy();
		Controller->Destroy();
	}
}
