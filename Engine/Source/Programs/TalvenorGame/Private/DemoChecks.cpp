/*
 * Compares the lines the demo has logged with the ones a complete run must produce, and collects
 * every difference as readable text. The lines are looked up by count alone, so a step that
 * happened twice is reported like one that never happened, but their order is not examined. The
 * checks come in two stages, because the line about the service's end belongs to the exit and not
 * to the play. Both stages only append to the caller's array, so one list can gather the failures
 * of the whole run.
 */
#include "DemoChecks.h"

#include "DemoStory.h"
#include "GameFramework/PlayerController.h"

namespace
{
	// Counts of 0 and 2 fail alike, and the message gives the number seen. Nothing is returned, so
	// the checks after a failed one still run.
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
		// Ten frames of (+2, +1): yaw follows X, pitch follows the inverted Y.
		ExpectOnce(TEXT("camera: control rotation is now P=-10.000000 Y=20.000000 R=0.000000"), OutFailures);
		// The opposite ten frames of (-2, -1) must cancel the first ten: yaw 20 - 20 and pitch -10
		// + 10.
		ExpectOnce(TEXT("camera: control rotation is back to P=0.000000 Y=0.000000 R=0.000000"), OutFailures);
		ExpectOnce(TEXT("hero: lands at"), OutFailures);
		ExpectOnce(TEXT("hero: health is now 75"), OutFailures);
		ExpectOnce(TEXT("hero: the combat component asks for its Slot.Right"), OutFailures);
		ExpectOnce(TEXT("hero: the combo goes on to its second section"), OutFailures);
		if (DemoStory::Count(TEXT("sword: the swing hits BP_Enemy_C")) != 2)
		{
			OutFailures.Add(TEXT("expected both sections of the combo to hit the enemy"));
		}
		if (DemoStory::Count(TEXT("sound: SW_SwordHit")) != 2)
		{
			OutFailures.Add(TEXT("expected one impact sound per hit"));
		}
		ExpectOnce(TEXT("enemy: dies"), OutFailures);
		ExpectOnce(TEXT("hero: picks up DA_Sword"), OutFailures);
		ExpectOnce(TEXT("hero: equips DA_Sword from the backpack"), OutFailures);
		if (DemoStory::Count(TEXT("hero: picks up DA_Potion")) != 3)
		{
			OutFailures.Add(TEXT("expected three potions picked up"));
		}
		// The controller is only tested for presence, so null is accepted and becomes one more
		// failure.
		if (!Controller)
		{
			OutFailures.Add(TEXT("no player controller"));
		}
	}

	void CheckAfterExit(TArray<FString>& OutFailures)
	{
		ExpectOnce(TEXT("service BP_DemoService_C: Deinitialize"), OutFailures);
	}
}
