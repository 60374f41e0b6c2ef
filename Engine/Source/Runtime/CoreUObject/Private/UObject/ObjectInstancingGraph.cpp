/*
 * Copies property values from a source object to its instance and gives the instance its own
 * versions of the source's inner objects. SourceToDestination records each pair, and
 * DestinationRoot is what SourceRoot became. Copying a value redirects its references, which may
 * construct an inner object, whose own construction uses the same graph again. FixupReferences
 * comes last, once all instances exist.
 */
#include "UObject/ObjectInstancingGraph.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
	/** The most-derived class both objects are instances of, whose properties both have. */
	const UClass* GetSharedClass(const UObject* A, const UObject* B)
	{
		// One class must derive from the other. Two siblings give null even though they share a
		// base, and CopyPropertyValues then copies nothing.
		if (B->IsA(A->GetClass()))
		{
			return A->GetClass();
		}
		return A->IsA(B->GetClass()) ? B->GetClass() : nullptr;
	}

	void ForEachReference(UObject* Object, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor)
	{
		for (FProperty* Property = Object->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->VisitObjectReferences(Property->ContainerPtrToValuePtr<void>(Object), Visitor);
		}
	}
}

FObjectInstancingGraph::FObjectInstancingGraph(UObject* InSourceRoot, UObject* InDestinationRoot, EMode InMode)
	: SourceRoot(InSourceRoot)
	, DestinationRoot(nullptr)
	, Mode(InMode)
{
	if (InDestinationRoot)
	{
		AddNewObject(InDestinationRoot, InSourceRoot);
	}
}

void FObjectInstancingGraph::AddNewObject(UObject* ObjectInstance, UObject* InArchetype)
{
	if (!ObjectInstance || !InArchetype)
	{
		return;
	}
	// The root pair can arrive after construction of the graph. Until it does, DestinationRoot is
	// null and InstanceObject has nowhere to place objects.
	if (InArchetype == SourceRoot)
	{
		DestinationRoot = ObjectInstance;
	}
	SourceToDestination.Add(InArchetype, ObjectInstance);
	Destinations.Add(ObjectInstance);
}

UObject* FObjectInstancingGraph::GetDestinationObject(UObject* SourceObject) const
{
	UObject* const* Found = SourceToDestination.Find(SourceObject);
	return Found ? *Found : nullptr;
}

void FObjectInstancingGraph::CopyPropertyValues(UObject* Destination, const UObject* Source)
{
	const UClass* SharedClass = GetSharedClass(Destination, Source);
	if (!SharedClass)
	{
		return;
	}
	for (FProperty* Property = SharedClass->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		// A duplicate keeps the value it already has for these properties. Plain instancing copies
		// them as well.
		if (IsDuplicating() && Property->HasAnyPropertyFlags(CPF_Transient | CPF_DuplicateTransient))
		{
			continue;
		}
		void* Value = Property->ContainerPtrToValuePtr<void>(Destination);
		Property->CopyCompleteValue(Value, Property->ContainerPtrToValuePtr<void>(Source));
		// The copy above still points at the source's objects, so the references are redirected in
		// the destination's value, never in the source's.
		Property->VisitObjectReferences(Value, [this](UObject*& Reference, const FProperty* Referencer) { RedirectReference(Reference, Referencer); });
	}
}

void FObjectInstancingGraph::RedirectReference(UObject*& Reference, const FProperty* Referencer)
{
	if (!Reference)
	{
		return;
	}
	// Checked before the instancing rules, so even a plain reference follows its target once that
	// has an instance.
	if (UObject* Destination = GetDestinationObject(Reference))
	{
		Reference = Destination;
		return;
	}
	// Objects outside the source root are shared between source and destination, not copied.
	if (!SourceRoot || !IsValid(Reference) || !Reference->IsIn(SourceRoot))
	{
		return;
	}
	const bool bInstanced = IsDuplicating() || (Referencer && Referencer->HasAnyPropertyFlags(CPF_InstancedReference))
		|| Reference->GetClass()->HasAnyClassFlags(CLASS_DefaultToInstanced);
	if (bInstanced)
	{
		if (UObject* Instance = InstanceObject(Reference))
		{
			Reference = Instance;
		}
	}
}

UObject* FObjectInstancingGraph::InstanceObject(UObject* SourceObject)
{
	if (UObject* Existing = GetDestinationObject(SourceObject))
	{
		return Existing;
	}
	// Works up the outer chain to the root. For Root > A > B, instancing B first instances A under
	// DestinationRoot, then B under that new A. An outer outside the root gives null, and the
	// caller keeps its old reference.
	UObject* SourceOuter = SourceObject->GetOuter();
	UObject* DestinationOuter = SourceOuter == SourceRoot ? DestinationRoot
		: (SourceOuter && SourceOuter->IsIn(SourceRoot) ? InstanceObject(SourceOuter) : nullptr);
	if (!DestinationOuter)
	{
		return nullptr;
	}
	// Instancing the outer may have instanced this object already.
	if (UObject* Existing = GetDestinationObject(SourceObject))
	{
		return Existing;
	}
	FStaticConstructObjectParameters Params(SourceObject->GetClass());
	Params.Outer = DestinationOuter;
	Params.Name = SourceObject->GetFName();
	Params.SetFlags = (SourceObject->GetFlags() & (RF_Public | RF_Standalone | RF_Transactional | RF_Transient))
		| (DestinationOuter->IsTemplate() ? RF_ArchetypeObject : RF_NoFlags);
	Params.Template = SourceObject;
	Params.InstanceGraph = this;
	return StaticConstructObject_Internal(Params);
}

void FObjectInstancingGraph::FixupReferences()
{
	// Visits every property, including those a duplication did not copy, and constructs nothing.
	for (int32 Index = 0; Index < Destinations.Num(); ++Index)
	{
		ForEachReference(Destinations[Index], [this](UObject*& Reference, const FProperty*) {
			if (UObject* Destination = Reference ? GetDestinationObject(Reference) : nullptr)
			{
				Reference = Destination;
			}
		});
	}
}
