/*
 * Starts every shape component with the OverlapAllDynamic collision profile.
 */
#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionProfileName(TEXT("OverlapAllDynamic"));
}
