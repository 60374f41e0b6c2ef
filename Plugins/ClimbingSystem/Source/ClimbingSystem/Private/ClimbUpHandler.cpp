/*
 * Picks a climb-up montage by the height of an edge relative to the character, starts it and has
 * the component move the character to the height that montage expects.
 */
#include "ClimbUpHandler.h"

#include "ClimbingComponent.h"
#include "UObject/ScriptDelegates.h"

namespace
{
	const FName NAME_OnSmoothLocationFinished(TEXT("OnSmoothLocationFinished"));
}

UClimbUpHandler::UClimbUpHandler()
{
	bInterruptByJump = false;
}

bool UClimbUpHandler::FindAndStartClimbUp(float EdgeZPos)
{
	if (!GetOwnerCharacter())
	{
		return false;
	}

	const float Ratio = ClimbingComponent->GetEdgeToCharacterRatio(EdgeZPos);

	// The first entry within the tolerance, not the nearest one: the content orders its montages.
	const TPair<float, UAnimMontage*>* Chosen = nullptr;
	for (const TPair<float, UAnimMontage*>& Entry : ClimbUpMontages)
	{
		if (FMath::Abs(Ratio - Entry.Key) <= ClimbUpErrorTolerance)
		{
			Chosen = &Entry;
			break;
		}
	}
	if (!Chosen)
	{
		return false;
	}

	CurrentClimbUpMontage = Chosen->Value;
	const float Key = Chosen->Key;
	FScriptDelegate Finished;
	// Bound before SetTargetLocation, which broadcasts at once when the smooth speed is zero or
	// less.
	Finished.BindUFunction(this, NAME_OnSmoothLocationFinished);
	ClimbingComponent->OnSmoothLocationFinished.Add(Finished);
	ClimbUp(CurrentClimbUpMontage);

	// Uses the entry's key, not the measured ratio: at ratio 0.97 and key 1.0, the character is
	// moved to where the ratio is exactly 1.0.
	ClimbingComponent->SetTargetLocation(ClimbingComponent->GetPositionToEdgeWithOffset(EdgeZPos, Key));
	return true;
}

void UClimbUpHandler::OnSmoothLocationFinished_Implementation()
{
	if (IsValid(ClimbingComponent))
	{
		ClimbingComponent->OnSmoothLocationFinished.Remove(this, NAME_OnSmoothLocationFinished);
	}
	CurrentClimbUpMontage = nullptr;
}
