#pragma once

#include "CoreMinimal.h"

class FProperty;
class UObject;

/**
 * The copies made while constructing an object from its archetype (or duplicating one): which source object each
 * destination object stands for. References into the source are redirected through it; instanced references to
 * source-owned objects without a counterpart get a new copy owned by the destination.
 */
class COREUOBJECT_API FObjectInstancingGraph
{
public:
	enum class EMode : uint8
	{
		/** Only references through Instanced properties (or to DefaultToInstanced classes) get new copies. */
		InstanceSubobjects,
		/** Every referenced object inside the source root gets a copy. */
		DuplicateInnerObjects,
	};

	FObjectInstancingGraph(UObject* InSourceRoot, UObject* InDestinationRoot, EMode InMode = EMode::InstanceSubobjects);

	void AddNewObject(UObject* ObjectInstance, UObject* InArchetype);
	/** The copy standing for SourceObject, or null. */
	UObject* GetDestinationObject(UObject* SourceObject) const;

	/** Copies the reflected values of Source into Destination, then redirects and instances their references. */
	void CopyPropertyValues(UObject* Destination, const UObject* Source);
	/** Redirects references to source objects that got copies after the referring value was copied. */
	void FixupReferences();
	/** The copy of a source-owned object, made under the copy of its outer when there is none yet. */
	UObject* InstanceObject(UObject* SourceObject);

private:
	bool IsDuplicating() const { return Mode == EMode::DuplicateInnerObjects; }
	void RedirectReference(UObject*& Reference, const FProperty* Referencer);

	UObject* SourceRoot;
	UObject* DestinationRoot;
	EMode Mode;
	TMap<UObject*, UObject*> SourceToDestination;
	TArray<UObject*> Destinations;
};
