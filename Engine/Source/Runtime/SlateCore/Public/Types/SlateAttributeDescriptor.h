/*
 * Records which attributes and child containers a widget type has, and which invalidation reason
 * goes with each attribute. A type's registration function receives an FSlateAttributeInitializer
 * and, usually through the macros at the end, appends entries to the descriptor; the lookups then
 * search those entries linearly. AddContainer returns a second initializer that appends slot
 * attributes to the container just added.
 */
#pragma once

#include "CoreMinimal.h"
#include "Widgets/InvalidateWidgetReason.h"

/** The attributes a widget type declares: member attributes by offset and panel-children containers with their slot attributes. */
class SLATECORE_API FSlateAttributeDescriptor
{
public:
	struct FAttribute
	{
		FName Name;
		uint32 Offset = 0;
		EInvalidateWidgetReason InvalidationReason = EInvalidateWidgetReason::None;
	};

	struct FContainer
	{
		FName Name;
		uint32 Offset = 0;
		TArray<FAttribute> SlotAttributes;
	};

	/* Returns the first match, or null. The pointer goes into the array, so adding another
	   attribute may leave it dangling. */
	const FAttribute* FindAttribute(FName Name) const { return Attributes.FindByPredicate([Name](const FAttribute& A) { return A.Name == Name; }); }
	const FAttribute* FindMemberAttribute(uint32 Offset) const
	{
		/* Matches the byte offset exactly, so it must be computed the way the registration macros
		   do it, from the start of the widget type. */
		return Attributes.FindByPredicate([Offset](const FAttribute& A) { return A.Offset == Offset; });
	}
	const FContainer* FindContainer(FName Name) const { return Containers.FindByPredicate([Name](const FContainer& C) { return C.Name == Name; }); }
	int32 GetAttributeNum() const { return Attributes.Num(); }

private:
	friend class FSlateAttributeInitializer;
	friend class FSlateWidgetSlotAttributeInitializer;

	TArray<FAttribute> Attributes;
	TArray<FContainer> Containers;
};

/** Adds the slot attributes of one container. */
class SLATECORE_API FSlateWidgetSlotAttributeInitializer
{
public:
	FSlateWidgetSlotAttributeInitializer(FSlateAttributeDescriptor& InDescriptor, int32 InContainerIndex)
		: Descriptor(InDescriptor), ContainerIndex(InContainerIndex)
	{
	}

	void AddSlotAttribute(FName AttributeName, EInvalidateWidgetReason Reason)
	{
		/* The offset stays 0 here, so slot attributes are told apart by name alone. */
		Descriptor.Containers[ContainerIndex].SlotAttributes.Add({AttributeName, 0, Reason});
	}

private:
	FSlateAttributeDescriptor& Descriptor;
	int32 ContainerIndex;
};

/** What a widget type's PrivateRegisterAttributes adds to its descriptor. */
class SLATECORE_API FSlateAttributeInitializer
{
public:
	explicit FSlateAttributeInitializer(FSlateAttributeDescriptor& InDescriptor) : Descriptor(InDescriptor) {}

	void AddMemberAttribute(FName AttributeName, uint32 Offset, EInvalidateWidgetReason Reason)
	{
		Descriptor.Attributes.Add({AttributeName, Offset, Reason});
	}
	FSlateWidgetSlotAttributeInitializer AddContainer(FName ContainerName, uint32 Offset)
	{
		Descriptor.Containers.Add({ContainerName, Offset, {}});
		/* Passes an index instead of a reference, because a later AddContainer may reallocate the
		   array and move its elements. */
		return FSlateWidgetSlotAttributeInitializer(Descriptor, Descriptor.Containers.Num() - 1);
	}

private:
	FSlateAttributeDescriptor& Descriptor;
};

/* PrivateThisType is the private alias from SLATE_DECLARE_WIDGET, so this must expand inside a
   member of the widget class, such as PrivateRegisterAttributes. Name must be a string literal. */
#define SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(Initializer, Name, Property, Reason) \
	(Initializer).AddMemberAttribute(FName(TEXT(Name)), uint32(offsetof(PrivateThisType, Property)), Reason)
#define SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION(Initializer, Property, Reason) \
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(Initializer, #Property, Property, Reason)
#define SLATE_ADD_PANELCHILDREN_DEFINITION(Initializer, Property) \
	(Initializer).AddContainer(FName(TEXT(#Property)), uint32(offsetof(PrivateThisType, Property)))
