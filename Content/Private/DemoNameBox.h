#pragma once

class APlayerControllerBase;

/** The box the player names the hero in: N opens it with the keyboard's focus, an accepted Enter closes it. */
namespace DemoNameBox
{
	void BindOpen(APlayerControllerBase* Controller);
}
