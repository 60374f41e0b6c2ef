/*
 * Keeps one record per widget class, linked to its parent class and findable by name. A record
 * starts from its parent's attribute descriptor and adds its own attributes, so the parent must be
 * fully built first.
 */
#include "Types/SlateWidgetClassData.h"

static TMap<FName, const FSlateWidgetClassData*>& GetWidgetClassRegistry()
{
	// A local static exists by the first registration, even when class records are built during
	// static initialisation.
	static TMap<FName, const FSlateWidgetClassData*> Registry;
	return Registry;
}

FSlateWidgetClassData::FSlateWidgetClassData(FName InWidgetType, const FSlateWidgetClassData* InParent, void (*RegisterAttributes)(FSlateAttributeInitializer&))
	: WidgetType(InWidgetType), Parent(InParent)
{
	if (Parent)
	{
		Descriptor = Parent->Descriptor;
	}
	FSlateAttributeInitializer Initializer(Descriptor);
	RegisterAttributes(Initializer);
	// Stores a bare pointer, so the record must outlive lookups; a second record with the same
	// name replaces the first.
	GetWidgetClassRegistry().Add(WidgetType, this);
}

bool FSlateWidgetClassData::IsChildOf(const FSlateWidgetClassData& Other) const
{
	// The walk starts at this record, so a class counts as a child of itself.
	for (const FSlateWidgetClassData* Data = this; Data; Data = Data->Parent)
	{
		if (Data == &Other)
		{
			return true;
		}
	}
	return false;
}

const FSlateWidgetClassData* FSlateWidgetClassData::FindWidgetClass(FName InWidgetType)
{
	const FSlateWidgetClassData* const* Found = GetWidgetClassRegistry().Find(InWidgetType);
	return Found ? *Found : nullptr;
}
