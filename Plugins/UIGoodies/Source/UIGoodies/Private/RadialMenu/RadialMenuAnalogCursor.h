#pragma once

#include "CoreMinimal.h"
#include "Framework/Application/IInputProcessor.h"
#include "RadialMenu/AnalogStickType.h"

class SRadialMenu;

/**
 * The radial menu's input preprocessor: it watches stick and mouse-move events without consuming them and leaves a
 * direction for the menu's next tick. Shared by the menu that registered it and the Slate application.
 */
class RadialMenuAnalogCursor : public IInputProcessor
{
public:
	RadialMenuAnalogCursor(const TSharedRef<SRadialMenu>& InMenu, bool bInMouseAsAnalogCursor, EAnalogStickType InStickType);

	//~ Begin IInputProcessor Interface
	virtual ~RadialMenuAnalogCursor() override = default;
	virtual void Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) override;
	virtual bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent) override;
	virtual bool HandleMouseMoveEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) override;
	//~ End IInputProcessor Interface

private:
	friend SRadialMenu;

	TWeakPtr<SRadialMenu> Menu;
	EAnalogStickType StickType = EAnalogStickType::LeftStick;
	/** The stick vector (X right, Y down), or the steered mouse direction. */
	FVector2D AnalogValue = FVector2D::ZeroVector;
	/** Screen space. */
	FVector2D MousePosition = FVector2D::ZeroVector;
	/** The cursor position the previous tick saw, in analog-cursor mode. */
	FVector2D LastMousePosition = FVector2D::ZeroVector;
	/** Motion since the direction last changed. */
	FVector2D MouseDelta = FVector2D::ZeroVector;
	bool bMouseAsAnalogCursor = false;
	bool bHasAnalogInput = false;
	bool bHasMousePosition = false;
	/** Until the first move the cursor's position is unknown, so that move counts as no motion. */
	bool bHasSeenMouse = false;
};
