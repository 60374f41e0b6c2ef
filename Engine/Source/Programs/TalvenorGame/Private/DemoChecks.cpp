#include "DemoChecks.h"

#include "DemoStory.h"
#include "GameFramework/PlayerController.h"
#include "Math/UnrealMathUtility.h"

namespace
{
	void ExpectOnce(const TCHAR* Prefix, TArray<FString>& OutFailures)
	{
		const int32 Count = DemoStory::Count(Prefix);
		if (Count != 1)
		{
			OutFailures.Add(FString::Printf(TEXT("expected one \"%s\" line, saw %d"), Prefix, Count));
		}
	}
}

namespace DemoChecks
{
	void CheckAfterPlay(const APlayerController* Controller, TArray<FString>& OutFailures)
	{
		ExpectOnce(TEXT("service BP_DemoService_C: Init"), OutFailures);
		ExpectOnce(TEXT("service BP_DemoService_C: PostStartup"), OutFailures);
		ExpectOnce(TEXT("controller: ShowPotionsMenu"), OutFailures);
		ExpectOnce(TEXT("controller: HidePotionsMenu"), OutFailures);
		ExpectOnce(TEXT("controller: OnUsePotionInput"), OutFailures);
		ExpectOnce(TEXT("controller: ShowPauseMenu"), OutFailures);
		ExpectOnce(TEXT("hero: lands at"), OutFailures);
		ExpectOnce(TEXT("hero: health is now 75"), OutFailures);

		// Ten frames of (+2, +1): yaw follows X, pitch follows the inverted Y.
		const FRotator Rotation = Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
		if (!Controller || !FMath::IsNearlyEqual(Rotation.Yaw, 20.0, 1e-3) || !FMath::IsNearlyEqual(FRotator::NormalizeAxis(Rotation.Pitch), -10.0, 1e-3))
		{
			OutFailures.Add(FString::Printf(TEXT("expected the look input to turn the camera to yaw 20, pitch -10; it is at %s"), *Rotation.ToString()));
		}
	}

	void CheckAfterExit(TArray<FString>& OutFailures)
	{
		ExpectOnce(TEXT("service BP_DemoService_C: Deinitialize"), OutFailures);
	}
}
