#pragma once

class APlayerControllerBase;

/** The potions menu the controller opens on Tab: a user widget in the viewport, photographed when it opens. */
namespace DemoPotionsMenu
{
	void Show(APlayerControllerBase* Controller);
	void Hide();
}
