#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputActionValue.h"
#include "InputModifiers.generated.h"

class UEnhancedPlayerInput;

/**
 * Changes a value on its way from a key to an action. A mapping's modifiers run first, in order, then the action's.
 * Each player works on copies of the modifiers it uses, so a modifier may keep state between frames.
 */
UCLASS(Abstract, Blueprintable, BlueprintType, EditInlineNew, CollapseCategories)
class ENHANCEDINPUT_API UInputModifier : public UObject
{
	GENERATED_BODY()

public:
	/** The value keeps CurrentValue's type; components the type lacks are dropped. */
	UFUNCTION(BlueprintNativeEvent, Category = "Modifier")
	FInputActionValue ModifyRaw(const UEnhancedPlayerInput* PlayerInput, FInputActionValue CurrentValue, float DeltaTime);
};

/** Flips the sign of the chosen components. */
UCLASS(NotBlueprintable, meta = (DisplayName = "Negate"))
class ENHANCEDINPUT_API UInputModifierNegate : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	bool bX = true;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	bool bY = true;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	bool bZ = true;

protected:
	FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, FInputActionValue CurrentValue, float DeltaTime) override;
};

/** The order the components come out in: YXZ turns (X, Y, Z) into (Y, X, Z). */
UENUM(BlueprintType)
enum class EInputAxisSwizzle : uint8
{
	YXZ,
	ZYX,
	XZY,
	YZX,
	ZXY,
};

/** Reorders the components, e.g. to send a key's X into an action's Y. */
UCLASS(NotBlueprintable, meta = (DisplayName = "Swizzle Input Axis Values"))
class ENHANCEDINPUT_API UInputModifierSwizzleAxis : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	EInputAxisSwizzle Order = EInputAxisSwizzle::YXZ;

protected:
	FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, FInputActionValue CurrentValue, float DeltaTime) override;
};

/** Multiplies each component by the matching one of Scalar. */
UCLASS(NotBlueprintable, meta = (DisplayName = "Scalar"))
class ENHANCEDINPUT_API UInputModifierScalar : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	FVector Scalar = FVector::OneVector;

protected:
	FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, FInputActionValue CurrentValue, float DeltaTime) override;
};

UENUM(BlueprintType)
enum class EDeadZoneType : uint8
{
	/** Each component on its own. */
	Axial,
	/** The length of the whole value. */
	Radial,
};

/**
 * Zero below LowerThreshold, full at UpperThreshold, scaled linearly between. A boolean value passes unchanged.
 * UpperThreshold at or below LowerThreshold makes the zone a step: anything past LowerThreshold is full.
 */
UCLASS(NotBlueprintable, meta = (DisplayName = "Dead Zone"))
class ENHANCEDINPUT_API UInputModifierDeadZone : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	float LowerThreshold = 0.2f;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	float UpperThreshold = 1.0f;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	EDeadZoneType Type = EDeadZoneType::Radial;

protected:
	FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput, FInputActionValue CurrentValue, float DeltaTime) override;
};
