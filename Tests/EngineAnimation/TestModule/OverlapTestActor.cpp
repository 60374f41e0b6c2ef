/*
 * Gives tests an actor that records the overlap events of its capsule root. The constructor makes
 * the capsule, initialization binds its begin and end events to the handlers, and these write to
 * the log and, on begin, call an optional hook.
 */
#include "OverlapTestActor.h"

#include "Containers/StringConv.h"

namespace
{
	std::string NameOf(const UObject* Object) { return Object ? std::string(TCHAR_TO_UTF8(*Object->GetName())) : std::string("null"); }
}

AOverlapTestActor::AOverlapTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Volume = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Volume"));
	Volume->InitCapsuleSize(10.f, 20.f);
	SetRootComponent(Volume);
}

// Not in the constructor: the volume's delegates are copied from its archetype after the constructor runs.
void AOverlapTestActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	Volume->OnComponentBeginOverlap.AddDynamic(this, &AOverlapTestActor::HandleBeginOverlap);
	Volume->OnComponentEndOverlap.AddDynamic(this, &AOverlapTestActor::HandleEndOverlap);
}

void AOverlapTestActor::HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/, bool bFromSweep, const FHitResult& /*SweepResult*/)
{
	if (Log)
	{
		// Arguments are checked here and a mismatch is added to the line, so a test comparing logs
		// fails without checks of its own. A begin flagged as coming from a sweep counts as wrong.
		Log->push_back("Begin " + NameOf(this) + " " + NameOf(OtherActor) + (OverlappedComponent == Volume && OtherComp && !bFromSweep ? "" : " (wrong arguments)"));
	}
	// Runs after logging, so events the hook sets off appear behind this one.
	if (OnBegin)
	{
		OnBegin(OtherActor);
	}
}

void AOverlapTestActor::HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/)
{
	if (Log)
	{
		Log->push_back("End " + NameOf(this) + " " + NameOf(OtherActor) + (OverlappedComponent == Volume && OtherComp ? "" : " (wrong arguments)"));
	}
}
