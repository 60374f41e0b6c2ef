/*
 * Copies an object together with its inner objects; the instancing graph maps each source to its
 * copy, so references among the sources become references among the copies.
 */
#include "UObject/Class.h"
#include "UObject/ObjectInstancingGraph.h"
#include "UObject/UObjectGlobals.h"

UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, FName DestName)
{
	if (!SourceObject)
	{
		return nullptr;
	}
	UObject* Source = const_cast<UObject*>(SourceObject);
	FObjectInstancingGraph Graph(Source, nullptr, FObjectInstancingGraph::EMode::DuplicateInnerObjects);
	FStaticConstructObjectParameters Params(Source->GetClass());
	Params.Outer = DestOuter;
	Params.Name = DestName;
	// Flags outside this mask are not carried over, so duplicating a class default object gives an
	// ordinary object.
	Params.SetFlags = Source->GetFlags() & (RF_Public | RF_Standalone | RF_Transactional | RF_Transient | RF_ArchetypeObject);
	Params.Template = Source;
	Params.InstanceGraph = &Graph;
	UObject* Duplicate = StaticConstructObject_Internal(Params);
	if (!Duplicate)
	{
		return nullptr;
	}
	// Inner objects nothing refers to are copied too.
	TArray<UObject*> InnerObjects;
	GetObjectsWithOuter(Source, InnerObjects);
	for (UObject* Inner : InnerObjects)
	{
		Graph.InstanceObject(Inner);
	}
	// Must follow the loop above: a reference copied before its target had a copy can only be
	// redirected now, and PostDuplicate should see the final references.
	Graph.FixupReferences();
	for (UObject* Inner : InnerObjects)
	{
		if (UObject* Copy = Graph.GetDestinationObject(Inner))
		{
			Copy->PostDuplicate(false);
		}
	}
	Duplicate->PostDuplicate(false);
	return Duplicate;
}
