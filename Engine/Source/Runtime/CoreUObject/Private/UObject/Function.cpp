/*
 * Records a function's owning class at construction and tallies its parameters as properties are
 * added.
 */
#include "UObject/Function.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

UFunction::UFunction()
{
	UObject* Outer = GetOuter();
	// Read once, so the outer must be set before this constructor runs.
	OuterClass = Outer && Outer->IsA<UClass>() ? static_cast<UClass*>(Outer) : nullptr;
}

FProperty* UFunction::GetReturnProperty() const
{
	for (FProperty* Property : OwnedProperties)
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

void UFunction::AddCppProperty(FProperty* Property)
{
	Super::AddCppProperty(Property);
	if (!Property || !Property->HasAnyPropertyFlags(CPF_Parm))
	{
		return;
	}
	// A return value flagged CPF_Parm counts too: two inputs and a return give 3.
	++NumParms;
	if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
	{
		ReturnValueOffset = static_cast<uint16>(Property->GetOffset_ForInternal());
	}
}
