/*
 * Finds the overlapping actor through the component's owner, giving null when there is no
 * component.
 */
#include "Engine/OverlapResult.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

AActor* FOverlapResult::GetActor() const
{
	const UPrimitiveComponent* OverlapComponent = GetComponent();
	return OverlapComponent ? OverlapComponent->GetOwner() : nullptr;
}
