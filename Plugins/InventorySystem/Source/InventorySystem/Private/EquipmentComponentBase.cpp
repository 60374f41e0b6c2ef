#include "EquipmentComponentBase.h"

#include "EquipmentContainer.h"
#include "GameFramework/Actor.h"

void UEquipmentComponentBase::BeginPlay()
{
	// Before the engine's begin-play, so the content's begin-play can already equip.
	if (IsValid(EquipmentContainer))
	{
		EquipmentContainer->Owner = GetOwner();
		EquipmentContainer->RegisterSlots();
	}
	Super::BeginPlay();
}
