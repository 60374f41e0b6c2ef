/*
 * Builds a gear item's parts in its constructor and counts native and lifecycle calls.
 */
#include "GearItem.h"

UGearItem::UGearItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Frame = ObjectInitializer.CreateDefaultSubobject<UGearPart>(this, TEXT("Frame"));
	// Gives null when a subclass opts out, as UStraplessGearItem does; Frame->Linked is then null
	// too.
	Strap = CreateOptionalDefaultSubobject<UGearPart>(TEXT("Strap"));
	if (Frame)
	{
		Frame->Linked = Strap;
	}
}

int32 UGearItem::GetWeight_Implementation() const
{
	return Weight;
}

bool UGearItem::CanEquip_Implementation(EGearSlot InSlot) const
{
	return InSlot != EGearSlot::None;
}

void UGearItem::AddWeight(int32 Amount, int32& OutTotal)
{
	++NativeCalls;
	Weight += Amount;
	OutTotal = Weight;
}

int32 UGearItem::CountDefaults(int32 Extra)
{
	// Reads the class default object, not an instance: with a default weight of 3, an Extra of 4
	// gives 7.
	return GetDefault<UGearItem>()->Weight + Extra;
}

void UGearItem::PostInitProperties()
{
	Super::PostInitProperties();
	++PostInitPropertiesCalls;
}

void UGearItem::PostDuplicate(bool bDuplicateForPIE)
{
	Super::PostDuplicate(bDuplicateForPIE);
	++PostDuplicateCalls;
}

// The initializer is altered before Super runs, because the base constructor creates the parts.
// The names must match the ones used there.
UStraplessGearItem::UStraplessGearItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UReinforcedGearPart>(TEXT("Frame")).DoNotCreateDefaultSubobject(TEXT("Strap")))
{
}
