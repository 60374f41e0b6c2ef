#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "SimpleConstructionScript.generated.h"

class AActor;
class UActorComponent;

/** One component a content actor class adds: its template, its name on the actor and what it attaches to. */
UCLASS()
class ENGINE_API USCS_Node : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TObjectPtr<UActorComponent> ComponentTemplate;

	UPROPERTY()
	FName InternalVariableName;

	/** A component of the actor, native or added by content; None means the root. */
	UPROPERTY()
	FName ParentComponentOrVariableName;
};

/**
 * The components a content actor class adds to its instances, made from templates the class owns. Each class has at
 * most one script, named SimpleConstructionScript, inside it.
 */
UCLASS()
class ENGINE_API USimpleConstructionScript : public UObject
{
	GENERATED_BODY()

public:
	/** The script of exactly this class, or null. */
	static USimpleConstructionScript* FindForClass(const UClass* Class);
	static USimpleConstructionScript* FindOrCreateForClass(UClass* Class);

	const TArray<TObjectPtr<USCS_Node>>& GetAllNodes() const { return AllNodes; }
	void AddNode(USCS_Node* Node);

	/**
	 * Creates, attaches and registers the nodes' components in order. A scene component goes under its named parent,
	 * else under the root; the first one becomes the root, placed at RootTransform, when the actor has none.
	 */
	void ExecuteScriptOnActor(AActor* Actor, const FTransform& RootTransform) const;

private:
	UPROPERTY()
	TArray<TObjectPtr<USCS_Node>> AllNodes;
};
