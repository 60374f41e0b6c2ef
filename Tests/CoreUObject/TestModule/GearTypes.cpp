/*
 * Counts gear part teardown and duplication, and keeps what delegates deliver to the listener,
 * storing a slot before the optional callback so that it can already read it.
 */
#include "GearTypes.h"

UGearPart::~UGearPart()
{
	++DestructorCalls;
}

void UGearPart::BeginDestroy()
{
	++BeginDestroyCalls;
	Super::BeginDestroy();
}

void UGearPart::PostDuplicate(bool bDuplicateForPIE)
{
	++PostDuplicateCalls;
	Super::PostDuplicate(bDuplicateForPIE);
}

void UGearListener::HandleEquipped(UObject* /*Item*/, int32 Slot)
{
	Received.Add(Slot);
	if (OnReceive)
	{
		OnReceive();
	}
}

void UGearListener::HandleNotified(int32 Value)
{
	Received.Add(Value);
}

int32 UGearListener::Score(int32 Base)
{
	return Base * 10;
}
