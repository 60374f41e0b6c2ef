#pragma once

#include "CoreMinimal.h"
#include "Types/SlateAttributeDescriptor.h"

/** A Slate widget type in the widget-type registry: its name, its parent type and its attribute descriptor (the parent's included). */
class SLATECORE_API FSlateWidgetClassData
{
public:
	FSlateWidgetClassData(FName InWidgetType, const FSlateWidgetClassData* InParent, void (*RegisterAttributes)(FSlateAttributeInitializer&));

	FName GetWidgetType() const { return WidgetType; }
	const FSlateWidgetClassData* GetParent() const { return Parent; }
	const FSlateAttributeDescriptor& GetAttributeDescriptor() const { return Descriptor; }
	bool IsChildOf(const FSlateWidgetClassData& Other) const;

	/** The registered type of that name, or null. */
	static const FSlateWidgetClassData* FindWidgetClass(FName InWidgetType);

private:
	FName WidgetType;
	const FSlateWidgetClassData* Parent;
	FSlateAttributeDescriptor Descriptor;
};

/** Requests a type's class data at static initialisation, so the type is registered before any widget of it is built. */
struct FSlateWidgetClassRegistration
{
	explicit FSlateWidgetClassRegistration(const FSlateWidgetClassData&) {}
};

#define SLATE_DECLARE_WIDGET(WidgetType, ParentType) \
private: \
	using Super = ParentType; \
	using ThisClass = WidgetType; \
	using PrivateThisType = WidgetType; \
	static const FSlateWidgetClassData& GetPrivateWidgetClass(); \
\
public: \
	static const FSlateWidgetClassData& StaticWidgetClass() { return GetPrivateWidgetClass(); } \
	virtual const FSlateWidgetClassData& GetWidgetClass() const override { return GetPrivateWidgetClass(); } \
\
private: \
	static void PrivateRegisterAttributes(FSlateAttributeInitializer&);

#define SLATE_IMPLEMENT_WIDGET(WidgetType) \
	const FSlateWidgetClassData& WidgetType::GetPrivateWidgetClass() \
	{ \
		static const FSlateWidgetClassData ClassData(FName(TEXT(#WidgetType)), &WidgetType::Super::StaticWidgetClass(), &WidgetType::PrivateRegisterAttributes); \
		return ClassData; \
	} \
	static const FSlateWidgetClassRegistration ClassRegistration_##WidgetType(WidgetType::StaticWidgetClass());
