/*
 * Turns the lifecycle calls of an actor and its root component into lines of the event log. Both
 * classes pass their steps to a private Record, which puts the object's name in front. Whether a
 * line is written before or after the base call matters, since the base call can itself cause
 * further lines.
 */
#include "RecordingActor.h"

#include "EngineTestEvents.h"

URecordingComponent::URecordingComponent()
{
	// Without this flag the engine would skip InitializeComponent.
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = true;
}

void URecordingComponent::InitializeComponent()
{
	Super::InitializeComponent();
	Record(TEXT("InitializeComponent"));
}

void URecordingComponent::BeginPlay()
{
	Super::BeginPlay();
	Record(TEXT("BeginPlay"));
}

void URecordingComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	Record(TEXT("EndPlay"));
}

void URecordingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	Record(TEXT("Tick"));
}

void URecordingComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	Super::OnComponentDestroyed(bDestroyingHierarchy);
	Record(TEXT("OnComponentDestroyed"));
}

void URecordingComponent::Activate(bool bReset)
{
	// Read before the base call, which changes it. Activating an active component therefore
	// records nothing, even with bReset.
	const bool bWasActive = IsActive();
	Super::Activate(bReset);
	if (!bWasActive)
	{
		Record(TEXT("Activate"));
	}
}

void URecordingComponent::Record(const TCHAR* Step) const
{
	const AActor* Owner = GetOwner();
	// A component without an actor is logged as "None.<Component> <Step>".
	EngineTestEvents::Record(FString::Printf(TEXT("%s.%s %s"), Owner ? *Owner->GetName() : TEXT("None"), *GetName(), Step));
}

ARecordingActor::ARecordingActor()
{
	PrimaryActorTick.bCanEverTick = true;
	Recorder = CreateDefaultSubobject<URecordingComponent>(TEXT("Recorder"));
	SetRootComponent(Recorder);
}

void ARecordingActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Adding uniquely keeps a single binding, so one destruction gives one line.
	OnDestroyed.AddUniqueDynamic(this, &ARecordingActor::HandleDestroyed);
	Record(FString::Printf(TEXT("PostInitializeComponents SpawnValue=%d"), SpawnValue));
}

void ARecordingActor::BeginPlay()
{
	// Recorded first because the base call begins play for the components, so "A BeginPlay" comes
	// before "A.Recorder BeginPlay".
	Record(TEXT("BeginPlay"));
	Super::BeginPlay();
}

void ARecordingActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The base call ends play for the components first, so here the component's line comes before
	// the actor's.
	Super::EndPlay(EndPlayReason);
	Record(FString::Printf(TEXT("EndPlay %d"), static_cast<int32>(EndPlayReason)));
}

void ARecordingActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Record(TEXT("Tick"));
}

void ARecordingActor::HandleDestroyed(AActor* DestroyedActor)
{
	// Recorded before the other actor is destroyed, so that actor's lines follow this one.
	Record(FString::Printf(TEXT("OnDestroyed %s"), *DestroyedActor->GetName()));
	if (DestroyWithMe)
	{
		DestroyWithMe->Destroy();
	}
}

void ARecordingActor::Record(const FString& Step) const
{
	EngineTestEvents::Record(FString::Printf(TEXT("%s %s"), *GetName(), *Step));
}

void UActivationListener::HandleActivated(UActorComponent* Component, bool bReset)
{
	// A component named Recorder gives "Recorder activated", or "Recorder activated (reset)" when
	// bReset is set.
	EngineTestEvents::Record(FString::Printf(TEXT("%s activated%s"), *Component->GetName(), bReset ? TEXT(" (reset)") : TEXT("")));
}

void UActivationListener::HandleDeactivated(UActorComponent* Component)
{
	EngineTestEvents::Record(FString::Printf(TEXT("%s deactivated"), *Component->GetName()));
}
