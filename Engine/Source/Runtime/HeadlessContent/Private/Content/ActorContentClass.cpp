/*
 * Adds components to an actor class made at run time, by giving its construction script one node
 * and one template per component. The constructor accepts the class, Component extends it, and
 * Build or Register ends the chain. Failures collect in Errors instead of stopping the chain, and
 * a single one makes Build throw the whole class away.
 */
#include "Content/ActorContentClass.h"

#include "Components/SceneComponent.h"
#include "Content/ContentRegistry.h"
#include "Engine/SimpleConstructionScript.h"
#include "GameFramework/Actor.h"
#include "UObject/SoftObjectPath.h"

FActorContentClass::FActorContentClass(UClass* ActorClass)
{
	// FContentClassBuilder sets CLASS_CompiledFromBlueprint on what it creates, so its actor
	// classes pass here while native ones are refused.
	if (!ActorClass || !ActorClass->HasAnyClassFlags(CLASS_CompiledFromBlueprint) || !ActorClass->IsChildOf(AActor::StaticClass()))
	{
		Errors.Add(FString::Printf(TEXT("%s is not a content actor class"), ActorClass ? *ActorClass->GetPathName() : TEXT("None")));
		return;
	}
	Class = ActorClass;
}

FActorContentClass& FActorContentClass::Component(const TCHAR* Name, UClass* ComponentClass, FName AttachParentName)
{
	AddComponentTemplate(Name, ComponentClass, UActorComponent::StaticClass(), AttachParentName);
	return *this;
}

UClass* FActorContentClass::Build()
{
	// Class is cleared along with the discard, so a later Build or Component call finds no class
	// to work on.
	if (Class && !Errors.IsEmpty())
	{
		Class->MarkAsGarbage();
		Class = nullptr;
	}
	return Class;
}

UClass* FActorContentClass::Register()
{
	UClass* Built = Build();
	if (Built)
	{
		FContentRegistry::Get().RegisterObject(FSoftObjectPath(Built), Built);
	}
	return Built;
}

UActorComponent* FActorContentClass::AddComponentTemplate(const TCHAR* Name, UClass* ComponentClass, UClass* SetupClass, FName AttachParentName)
{
	if (!Class)
	{
		return nullptr;
	}
	const FString NameString = Name ? Name : TEXT("");
	const FName ComponentName(*NameString);
	if (ComponentName.IsNone())
	{
		Errors.Add(FString::Printf(TEXT("%s: a component needs a name"), *Class->GetName()));
		return nullptr;
	}
	if (!ComponentClass || ComponentClass->HasAnyClassFlags(CLASS_Abstract) || !ComponentClass->IsChildOf(UActorComponent::StaticClass()) || !ComponentClass->IsChildOf(SetupClass))
	{
		Errors.Add(FString::Printf(TEXT("%s: %s cannot be the class of component %s"), *Class->GetName(), ComponentClass ? *ComponentClass->GetName() : TEXT("None"), *NameString));
		return nullptr;
	}
	if (FindComponentArchetype(ComponentName))
	{
		Errors.Add(FString::Printf(TEXT("%s already has a component %s"), *Class->GetName(), *NameString));
		return nullptr;
	}
	// A parent has to be added before its children, and both ends must be scene components, as
	// only those can be attached.
	if (!AttachParentName.IsNone())
	{
		const UObject* Parent = FindComponentArchetype(AttachParentName);
		if (!Parent || !Parent->IsA<USceneComponent>() || !ComponentClass->IsChildOf(USceneComponent::StaticClass()))
		{
			Errors.Add(FString::Printf(TEXT("%s: component %s cannot attach to %s"), *Class->GetName(), *NameString, *AttachParentName.ToString()));
			return nullptr;
		}
	}
	USimpleConstructionScript* Script = USimpleConstructionScript::FindOrCreateForClass(Class);
	USCS_Node* Node = NewObject<USCS_Node>(Script);
	// Component "Mesh" gets a template object called "Mesh_GEN_VARIABLE", so script components are
	// looked up by the node's variable name, not by the object's name.
	UActorComponent* Template = NewObject<UActorComponent>(Class, ComponentClass, FName(*(NameString + TEXT("_GEN_VARIABLE"))), RF_Public | RF_ArchetypeObject);
	if (!Node || !Template)
	{
		Errors.Add(FString::Printf(TEXT("%s: the template of component %s could not be created"), *Class->GetName(), *NameString));
		return nullptr;
	}
	Node->InternalVariableName = ComponentName;
	Node->ParentComponentOrVariableName = AttachParentName;
	Node->ComponentTemplate = Template;
	// The node joins the script last, once it is complete, so a failure above adds no component.
	Script->AddNode(Node);
	return Template;
}

UObject* FActorContentClass::FindComponentArchetype(FName Name) const
{
	if (UObject* Native = StaticFindObjectFast(UActorComponent::StaticClass(), Class->GetDefaultObject(), Name))
	{
		return Native;
	}
	// Parent classes are searched as well: a name they use is taken, and their components can
	// serve as attach parents.
	for (const UClass* ChainClass = Class; ChainClass; ChainClass = ChainClass->GetSuperClass())
	{
		if (const USimpleConstructionScript* Script = USimpleConstructionScript::FindForClass(ChainClass))
		{
			for (const USCS_Node* Node : Script->GetAllNodes())
			{
				if (Node->InternalVariableName == Name)
				{
					return Node->ComponentTemplate;
				}
			}
		}
	}
	return nullptr;
}
