/*
 * Maintains the actor's component lists and root pointer, and registers components with attach
 * parents ahead of their children. RegisterAllComponents rebuilds OwnedComponents in that order,
 * so later loops over the list, such as the one in BeginPlay, follow it too.
 */
#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// Null is accepted and clears the root; a component owned by another actor is refused.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents) const
{
	OutComponents = OwnedComponents;
}

UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
	if (!ComponentClass)
	{
		return nullptr;
	}
	// The first match in list order wins, and IsA also accepts subclasses of ComponentClass.
	UActorComponent* const* Found = OwnedComponents.FindByPredicate([&ComponentClass](const UActorComponent* Component) { return Component->IsA(ComponentClass); });
	return Found ? *Found : nullptr;
}

void AActor::AddInstanceComponent(UActorComponent* Component)
{
	if (Component && Component->GetOwner() == this)
	{
		InstanceComponents.AddUnique(Component);
	}
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (Component)
	{
		OwnedComponents.AddUnique(Component);
	}
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
	InstanceComponents.Remove(Component);
	// The root pointer must not outlive the component's place in the list.
	if (RootComponent == Component)
	{
		RootComponent = nullptr;
	}
}

void AActor::RegisterAllComponents()
{
	TArray<UActorComponent*> RegistrationOrder;
	if (RootComponent)
	{
		RegisterComponentWithParents(RootComponent, RegistrationOrder);
	}
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		RegisterComponentWithParents(Component, RegistrationOrder);
	}
	// Adds whatever this pass did not register: components registered earlier, those whose
	// registration failed, and those added meanwhile. Without it the move below would drop them.
	for (UActorComponent* Component : OwnedComponents)
	{
		RegistrationOrder.AddUnique(Component);
	}
	OwnedComponents = MoveTemp(RegistrationOrder);
}

void AActor::RegisterComponentWithParents(UActorComponent* Component, TArray<UActorComponent*>& InOutRegistered)
{
	// This also ends the recursion: at a null parent, at one already registered, or at one that
	// belongs to another actor.
	if (!IsValid(Component) || Component->IsRegistered() || Component->GetOwner() != this)
	{
		return;
	}
	if (const USceneComponent* SceneComponent = Cast<USceneComponent>(Component))
	{
		// Parents first: for Root, Arm and Camera attached in a chain, starting at Camera
		// registers Root, Arm, Camera.
		RegisterComponentWithParents(SceneComponent->GetAttachParent(), InOutRegistered);
	}
	Component->RegisterComponent();
	if (Component->IsRegistered())
	{
		InOutRegistered.Add(Component);
	}
}

void AActor::UnregisterAllComponents()
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		Component->UnregisterComponent();
	}
}
