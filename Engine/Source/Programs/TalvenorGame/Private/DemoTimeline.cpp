/*
 * Plays a fixed script of key presses, mouse moves and inventory calls, chosen by frame number.
 * The caller hands in each frame number once, in rising order, since no state is kept between
 * calls and a press is ended only by the release in a later frame. A switch handles the steps that
 * happen at one moment, and the range test after it handles the mouse motion that lasts for
 * several frames. Each step goes through the player's own input object, except the two inventory
 * steps, which act on the controller's pawn directly.
 */
#include "DemoTimeline.h"

#include "DemoInventory.h"
#include "DemoStory.h"
#include "GameFramework/Character.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/PlayerController.h"
#include "InputCoreTypes.h"

namespace
{
	void Press(UEnhancedPlayerInput* Input, const FKey& Key)
	{
		Input->InputKey(FInputKeyParams(Key, IE_Pressed, FVector(1.0, 0.0, 0.0)));
	}

	void Release(UEnhancedPlayerInput* Input, const FKey& Key)
	{
		Input->InputKey(FInputKeyParams(Key, IE_Released, FVector::ZeroVector));
	}

	// Each mouse axis is a key of its own with its value in X, so one move takes two events.
	void MoveMouse(UEnhancedPlayerInput* Input, double X, double Y)
	{
		Input->InputKey(FInputKeyParams(EKeys::MouseX, IE_Axis, FVector(X, 0.0, 0.0)));
		Input->InputKey(FInputKeyParams(EKeys::MouseY, IE_Axis, FVector(Y, 0.0, 0.0)));
	}
}

namespace DemoTimeline
{
	void InjectInput(int32 Frame, APlayerController* Controller)
	{
		// Without a controller or an enhanced input object the steps of this frame are dropped,
		// not postponed.
		UEnhancedPlayerInput* Input = Controller ? Cast<UEnhancedPlayerInput>(Controller->PlayerInput) : nullptr;
		if (!Input)
		{
			return;
		}
		switch (Frame)
		{
		case 10:
			DemoStory::Log(TEXT("input: the mouse moves right and up for ten frames (+2, +1 per frame)"));
			break;
		// The last motion is injected in frame 19, so by frame 21 the rotation has come to rest
		// and can be logged.
		case 21:
			DemoStory::Log(FString::Printf(TEXT("camera: control rotation is now %s"), *Controller->GetControlRotation().GetNormalized().ToString()));
			break;
		case 22:
			DemoStory::Log(TEXT("input: the mouse moves back left and down for ten frames (-2, -1 per frame)"));
			break;
		case 33:
			DemoStory::Log(FString::Printf(TEXT("camera: control rotation is back to %s"), *Controller->GetControlRotation().GetNormalized().ToString()));
			break;
		// Tab goes down while the mouse is still moving back, which lasts until frame 31.
		case 30:
			DemoStory::Log(TEXT("input: Tab pressed"));
			Press(Input, EKeys::Tab);
			break;
		case 60:
			DemoStory::Log(TEXT("input: Tab released"));
			Release(Input, EKeys::Tab);
			break;
		case 80:
			DemoStory::Log(TEXT("input: Q pressed"));
			Press(Input, EKeys::Q);
			break;
		case 90:
			DemoStory::Log(TEXT("input: Q released"));
			Release(Input, EKeys::Q);
			break;
		case 110:
			DemoStory::Log(TEXT("input: Escape pressed"));
			Press(Input, EKeys::Escape);
			break;
		case 115:
			DemoStory::Log(TEXT("input: Escape released"));
			Release(Input, EKeys::Escape);
			break;
		case 140:
			DemoStory::Log(TEXT("input: W held, the hero walks off the ledge"));
			Press(Input, EKeys::W);
			break;
		case 170:
			DemoStory::Log(TEXT("input: W released"));
			Release(Input, EKeys::W);
			break;
		case 240:
			DemoStory::Log(TEXT("input: left mouse button pressed"));
			Press(Input, EKeys::LeftMouseButton);
			break;
		case 245:
			Release(Input, EKeys::LeftMouseButton);
			break;
		// The second click comes 25 frames after the first, about 0.42 seconds at 60 frames per
		// second.
		case 265:
			DemoStory::Log(TEXT("input: left mouse button pressed again"));
			Press(Input, EKeys::LeftMouseButton);
			break;
		case 270:
			Release(Input, EKeys::LeftMouseButton);
			break;
		case 440:
			DemoInventory::PickUpLoot(Cast<ACharacter>(Controller->GetPawn()));
			break;
		// Must stay after the loot step at frame 440, as the sword is taken from the backpack.
		case 460:
			DemoInventory::EquipSword(Cast<ACharacter>(Controller->GetPawn()));
			break;
		default:
			break;
		}
		// The upper bounds are exclusive: frames 10 to 19 and 22 to 31 are ten each, so the two
		// motions sum to zero.
		if (Frame >= 10 && Frame < 20)
		{
			MoveMouse(Input, 2.0, 1.0);
		}
		else if (Frame >= 22 && Frame < 32)
		{
			MoveMouse(Input, -2.0, -1.0);
		}
	}
}
