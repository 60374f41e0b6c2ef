/*
 * Passes the subsystem's lifecycle calls on to Blueprint events and finds the world through the
 * outer.
 */
#include "ServiceBase.h"

#include "ServicesSubsystem.h"
#include "Engine/World.h"
#include "UObject/Package.h"

void UServiceBase::Init()
{
	OwningSubsystem = Cast<UServicesSubsystem>(GetOuter());
	ReceiveInit();
}

void UServiceBase::PostStartup()
{
	ReceivePostStartup();
}

void UServiceBase::Deinitialize()
{
	ReceiveDeinitialize();
}

UWorld* UServiceBase::GetWorld() const
{
	UObject* Outer = GetOuter();
	if (!Outer)
	{
		return nullptr;
	}
	// A top-level package has no outer, so a class default object gets null here.
	if (Outer->IsA<UPackage>())
	{
		return Cast<UWorld>(Outer->GetOuter());
	}
	return Outer->GetWorld();
}
