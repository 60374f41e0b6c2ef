/*
 * Builds an actor's components from template nodes kept with its class. The script is a subobject
 * of the class under one fixed name, so it can be looked up without a separate registry and is
 * created once per class. Nodes run in the order they were added, so a parent must come before the
 * components that attach to it.
 */
#include "Engine/SimpleConstructionScript.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

namespace
{
	const TCHAR* const ScriptName = TEXT("SimpleConstructionScript");

	USceneComponent* FindSceneComponent(const AActor* Actor, FName Name)
	{
		TArray<USceneComponent*> SceneComponents;
		Actor->GetComponents(SceneComponents);
		USceneComponent* const* Found = SceneComponents.FindByPredicate([Name](const USceneComponent* Component) { return Component->GetFName() == Name; });
		return Found ? *Found : nullptr;
	}
}

USimpleConstructionScript* USimpleConstructionScript::FindForClass(const UClass* Class)
{
	// The class itself is the outer searched, so a script belonging to a parent class is not found
	// here.
	return Class ? static_cast<USimpleConstructionScript*>(StaticFindObjectFast(StaticClass(), const_cast<UClass*>(Class), FName(ScriptName))) : nullptr;
}

USimpleConstructionScript* USimpleConstructionScript::FindOrCreateForClass(UClass* Class)
{
	USimpleConstructionScript* Script = FindForClass(Class);
	return Script || !Class ? Script : NewObject<USimpleConstructionScript>(Class, FName(ScriptName), RF_Public);
}

void USimpleConstructionScript::AddNode(USCS_Node* Node)
{
	if (Node)
	{
		AllNodes.Add(Node);
	}
}

void USimpleConstructionScript::ExecuteScriptOnActor(AActor* Actor, const FTransform& RootTransform) const
{
	for (const USCS_Node* Node : AllNodes)
	{
		UActorComponent* Template = Node ? Node->ComponentTemplate.Get() : nullptr;
		// The template supplies the initial property values, and the node's name becomes the
		// component's name, by which later nodes find their parent.
		UActorComponent* Component = Template ? NewObject<UActorComponent>(Actor, Template->GetClass(), Node->InternalVariableName, RF_NoFlags, Template) : nullptr;
		if (!Component)
		{
			continue;
		}
		if (USceneComponent* SceneComponent = Cast<USceneComponent>(Component))
		{
			if (!Actor->GetRootComponent())
			{
				// The first scene component becomes the root if the actor has none. Its location
				// and rotation come from the spawn transform, but the scales multiply: a template
				// scale of 2 spawned at 3 gives 6.
				SceneComponent->SetWorldTransform(FTransform(RootTransform.GetRotation(), RootTransform.GetLocation(), SceneComponent->GetRelativeScale3D() * RootTransform.GetScale3D()));
				Actor->SetRootComponent(SceneComponent);
			}
			else
			{
				USceneComponent* Parent = Node->ParentComponentOrVariableName.IsNone() ? nullptr : FindSceneComponent(Actor, Node->ParentComponentOrVariableName);
				// A parent name that is not found falls back to the root.
				SceneComponent->SetupAttachment(Parent ? Parent : Actor->GetRootComponent());
			}
		}
		Component->RegisterComponent();
	}
}
