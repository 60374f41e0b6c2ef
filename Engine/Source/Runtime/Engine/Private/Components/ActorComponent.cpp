/*
 * Takes a component through its life: joining its owner, registering, initializing, beginning
 * play, and undoing all that on destruction. RegisterComponent goes as far as the owner's own
 * progress allows, and flags record which steps have run so that later calls do not repeat them.
 */
#include "Components/ActorComponent.h"

#include "GameFramework/Actor.h"

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (AActor* Owner = GetOwner())
	{
		Owner->AddOwnedComponent(this);
	}
}

AActor* UActorComponent::GetOwner() const
{
	return Cast<AActor>(GetOuter());
}

void UActorComponent::Activate(bool bReset)
{
	// bReset runs the activation and its broadcast again even when the component is already
	// active.
	if (bReset || !bIsActive)
	{
		if (PrimaryComponentTick.IsTickFunctionRegistered())
		{
			SetComponentTickEnabled(true);
		}
		bIsActive = true;
		OnComponentActivated.Broadcast(this, bReset);
	}
}

void UActorComponent::Deactivate()
{
	if (bIsActive)
	{
		SetComponentTickEnabled(false);
		bIsActive = false;
		OnComponentDeactivated.Broadcast(this);
	}
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive)
	{
		Activate(bReset);
	}
	else
	{
		Deactivate();
	}
}

void UActorComponent::RegisterComponent()
{
	AActor* Owner = GetOwner();
	if (bRegistered || !IsValid(this) || !IsValid(Owner) || IsTemplate() || !Owner->GetWorld())
	{
		return;
	}
	// Set before OnRegister so that overrides already count as registered; UPrimitiveComponent's
	// RecreatePhysicsState does nothing otherwise.
	bRegistered = true;
	OnRegister();
	if (Owner->IsActorInitialized())
	{
		if (bAutoActivate && !bIsActive)
		{
			Activate(true);
		}
		if (bWantsInitializeComponent && !bHasBeenInitialized)
		{
			InitializeComponent();
		}
	}
	// Registering again after an unregister ticks again, without a second begin-play.
	if (Owner->HasActorBegunPlay() || Owner->IsActorBeginningPlay())
	{
		RegisterAllComponentTickFunctions(true);
		if (!bHasBegunPlay)
		{
			BeginPlay();
		}
	}
}

void UActorComponent::UnregisterComponent()
{
	if (bRegistered)
	{
		RegisterAllComponentTickFunctions(false);
		OnUnregister();
		// Cleared last, so OnUnregister overrides still see a registered component.
		bRegistered = false;
	}
}

void UActorComponent::OnRegister()
{
}

void UActorComponent::OnUnregister()
{
}

void UActorComponent::InitializeComponent()
{
	// An override must call this base version, or the flag stays false and DestroyComponent skips
	// UninitializeComponent.
	bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
	bHasBeenInitialized = false;
}

void UActorComponent::BeginPlay()
{
	// Set before the event, so registering again from inside it does not begin play twice.
	bHasBegunPlay = true;
	ReceiveBeginPlay();
}

void UActorComponent::EndPlay(const EEndPlayReason::Type /*EndPlayReason*/)
{
	bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float /*DeltaTime*/, ELevelTick /*TickType*/, FActorComponentTickFunction* /*ThisTickFunction*/)
{
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	if (PrimaryComponentTick.bCanEverTick && !IsTemplate())
	{
		PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
	}
}

bool UActorComponent::IsComponentTickEnabled() const
{
	return PrimaryComponentTick.IsTickFunctionEnabled();
}

void UActorComponent::RegisterAllComponentTickFunctions(bool bRegister)
{
	if (bRegister)
	{
		PrimaryComponentTick.RegisterTickFunction();
	}
	else
	{
		PrimaryComponentTick.UnRegisterTickFunction();
	}
}

void UActorComponent::DestroyComponent()
{
	if (!IsValid(this))
	{
		return;
	}
	// Teardown order matters: play ends and initialization is undone while the component is still
	// registered and owned. Marking it as garbage comes last and makes a second call return at the
	// check above.
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	UnregisterComponent();
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
	}
	OnComponentDestroyed(false);
	MarkAsGarbage();
}

void UActorComponent::OnComponentDestroyed(bool /*bDestroyingHierarchy*/)
{
}
