/*
 * Creates a UClass in a package at run time and gives it property defaults, interfaces, functions
 * and instanced subobjects. The constructor makes and links the class, the other steps edit it or
 * its default object, and Build or Register hands it out. A step that fails adds a message to
 * Errors and lets the chain go on; Build then discards the class if there is any message. When the
 * constructor itself fails there is no class, and the chained steps change nothing.
 */
#include "Content/ContentClassBuilder.h"

#include "Content/ContentRegistry.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	/** Skips the whitespace after an imported value; anything else left over means the text was not one value. */
	bool IsOnlyWhitespace(const TCHAR* Text)
	{
		// After the number in "7  " only spaces remain, which passes; in "7 8" the loop stops at
		// the 8, which does not.
		while (*Text && FChar::IsWhitespace(*Text))
		{
			++Text;
		}
		return *Text == TEXT('\0');
	}
}

FContentClassBuilder::FContentClassBuilder(const TCHAR* PackagePath, UClass* ParentClass)
{
	const FSoftObjectPath Path(PackagePath);
	const FString PackageName = Path.GetLongPackageName();
	// Only a package part is allowed: "/Game/Dir/Name" passes and "/Game/Dir/Name.Name_C" does
	// not, because the class name is derived below.
	if (Path.IsNull() || !Path.GetAssetName().IsEmpty() || !Path.GetSubPathString().IsEmpty())
	{
		Errors.Add(FString::Printf(TEXT("'%s' is not a package path like /Game/Dir/Name"), PackagePath ? PackagePath : TEXT("")));
		return;
	}
	if (!ParentClass || ParentClass->HasAnyClassFlags(CLASS_Interface))
	{
		Errors.Add(FString::Printf(TEXT("%s needs a parent class that is not an interface"), *PackageName));
		return;
	}
	int32 LastSlash = INDEX_NONE;
	PackageName.FindLastChar(TEXT('/'), LastSlash);
	// In "/Game/Dir/Name" the last slash is at index 9, so chopping 10 characters leaves "Name"
	// and the class is called "Name_C".
	const FName ClassName(PackageName.RightChop(LastSlash + 1) + TEXT("_C"));
	UPackage* Package = CreatePackage(*PackageName);
	// The lookup takes an object of any class, since NewObject with a name in use could replace
	// the existing object in place.
	UClass* Created = StaticFindObjectFast(nullptr, Package, ClassName) ? nullptr : NewObject<UClass>(Package, UClass::StaticClass(), ClassName, RF_Public | RF_Standalone);
	// A discarded class of an earlier build still holds the name, and the new one would get another.
	if (!Created || Created->GetFName() != ClassName)
	{
		if (Created)
		{
			Created->MarkAsGarbage();
		}
		Errors.Add(FString::Printf(TEXT("%s.%s already exists"), *PackageName, *ClassName.ToString()));
		return;
	}
	Class = Created;
	Class->ClassFlags |= CLASS_CompiledFromBlueprint;
	// The parent must be set before StaticLink, which builds the property chain and layout on top
	// of the parent's.
	Class->SetSuperStruct(ParentClass);
	Class->StaticLink();
}

FContentClassBuilder& FContentClassBuilder::DefaultText(const TCHAR* PropertyName, const TCHAR* Text)
{
	FProperty* Property = FindDefaultProperty(PropertyName);
	if (!Property)
	{
		return *this;
	}
	// Null text counts as a failed import. A value with extra text after it may already have been
	// written, but the recorded error makes Build discard the class.
	const TCHAR* End = Text ? Property->ImportText_InContainer(Text, GetDefaultObject(), GetDefaultObject(), PPF_None) : nullptr;
	if (!End || !IsOnlyWhitespace(End))
	{
		Errors.Add(FString::Printf(TEXT("'%s' is not a value of %s (%s)"), Text ? Text : TEXT(""), PropertyName, *Property->GetCPPType()));
	}
	return *this;
}

// Naming an interface that the class or a parent already implements is no error and adds nothing.
FContentClassBuilder& FContentClassBuilder::Implements(UClass* InterfaceClass)
{
	if (!Class)
	{
		return *this;
	}
	if (!InterfaceClass || !InterfaceClass->HasAnyClassFlags(CLASS_Interface))
	{
		Errors.Add(FString::Printf(TEXT("%s is not an interface"), InterfaceClass ? *InterfaceClass->GetName() : TEXT("None")));
	}
	else if (!Class->ImplementsInterface(InterfaceClass))
	{
		Class->Interfaces.Add(FImplementedInterface{InterfaceClass, nullptr});
	}
	return *this;
}

FContentClassBuilder& FContentClassBuilder::Abstract()
{
	if (Class)
	{
		Class->ClassFlags |= CLASS_Abstract;
	}
	return *this;
}

UClass* FContentClassBuilder::Build()
{
	if (Class && !Errors.IsEmpty())
	{
		Class->MarkAsGarbage();
		Class = nullptr;
	}
	return Class;
}

UClass* FContentClassBuilder::Register()
{
	UClass* Built = Build();
	if (Built)
	{
		FContentRegistry::Get().RegisterObject(FSoftObjectPath(Built), Built);
	}
	return Built;
}

UObject* FContentClassBuilder::GetDefaultObject() const
{
	// Class is dereferenced unchecked, so callers must know it is set; a property returned by
	// FindDefaultProperty proves that.
	return Class->GetDefaultObject();
}

FProperty* FContentClassBuilder::FindDefaultProperty(const TCHAR* PropertyName)
{
	if (!Class)
	{
		return nullptr;
	}
	// Inherited properties are found too, so a default declared by a parent class can be changed
	// for this one.
	FProperty* Property = PropertyName ? FindFProperty<FProperty>(Class, FName(PropertyName)) : nullptr;
	if (!Property)
	{
		Errors.Add(FString::Printf(TEXT("%s has no property %s"), *Class->GetName(), PropertyName ? PropertyName : TEXT("None")));
	}
	return Property;
}

bool FContentClassBuilder::CheckValueType(const FProperty* Property, const FProperty& Probe)
{
	// The types have to be the same, with no conversion: an int32 probe is refused for a float
	// property.
	if (Probe.SameType(Property))
	{
		return true;
	}
	Errors.Add(FString::Printf(TEXT("%s is %s, not %s"), *Property->GetName(), *Property->GetCPPType(), *Probe.GetCPPType()));
	return false;
}

void FContentClassBuilder::SetDefaultObject(FProperty* Property, UObject* Value)
{
	FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property);
	if (!ObjectProperty)
	{
		Errors.Add(FString::Printf(TEXT("%s is %s, not an object reference"), *Property->GetName(), *Property->GetCPPType()));
		return;
	}
	// The PropertyClass of a class reference only says that the value is a class; the limit on
	// which class is MetaClass. Soft class properties do not derive from FClassProperty and need
	// their own cast.
	UClass* MetaClass = nullptr;
	if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Property))
	{
		MetaClass = ClassProperty->MetaClass;
	}
	else if (const FSoftClassProperty* SoftClassProperty = CastField<FSoftClassProperty>(Property))
	{
		MetaClass = SoftClassProperty->MetaClass;
	}
	const UClass* ValueAsClass = Cast<UClass>(Value);
	// Null fits every reference. With AActor as MetaClass, AActor and its subclasses pass, while
	// an actor instance fails because its cast to UClass gives null.
	const bool bFits = !Value || (MetaClass ? ValueAsClass && ValueAsClass->IsChildOf(MetaClass) : Value->IsA(ObjectProperty->PropertyClass));
	if (!bFits)
	{
		Errors.Add(FString::Printf(TEXT("%s (%s) cannot hold %s"), *Property->GetName(), *Property->GetCPPType(), *Value->GetPathName()));
		return;
	}
	// Hard, weak and soft references are stored differently. A temporary element in the property's
	// own form takes the object first and is then copied into the default object, so one path
	// serves them all.
	const FDefaultConstructedPropertyElement Reference(ObjectProperty);
	ObjectProperty->SetObjectPropertyValue(Reference.GetObjAddress(), Value);
	ObjectProperty->SetValue_InContainer(GetDefaultObject(), Reference.GetObjAddress());
}

UFunction* FContentClassBuilder::FindEvent(const TCHAR* EventName)
{
	if (!Class)
	{
		return nullptr;
	}
	UFunction* Function = EventName ? Class->FindFunctionByName(FName(EventName)) : nullptr;
	// Only functions flagged as Blueprint events can be overridden; a plain native function of
	// that name is refused like a missing one.
	if (!Function || !Function->HasAnyFunctionFlags(FUNC_BlueprintEvent))
	{
		Errors.Add(FString::Printf(TEXT("%s has no event %s to override"), *Class->GetName(), EventName ? EventName : TEXT("None")));
		return nullptr;
	}
	return Function;
}

// The function's parameters are the signature's, reached through its super struct as an overriding function
// reaches those of the function it overrides.
UFunction* FContentClassBuilder::AddContentFunction(const TCHAR* FunctionName, UFunction* Signature)
{
	if (!Class)
	{
		return nullptr;
	}
	const FName Name(FunctionName ? FunctionName : TEXT(""));
	if (!Signature || !Signature->HasAnyFunctionFlags(FUNC_Delegate))
	{
		Errors.Add(FString::Printf(TEXT("%s needs a delegate signature"), *Name.ToString()));
		return nullptr;
	}
	// The search includes parent classes, so a new function cannot hide an inherited one.
	if (Name.IsNone() || Class->FindFunctionByName(Name))
	{
		Errors.Add(FString::Printf(TEXT("%s already has a function %s: override it instead"), *Class->GetName(), *Name.ToString()));
		return nullptr;
	}
	UFunction* Function = NewObject<UFunction>(Class, UFunction::StaticClass(), Name, RF_Public);
	if (!Function)
	{
		Errors.Add(FString::Printf(TEXT("%s could not be created"), *Name.ToString()));
		return nullptr;
	}
	// Of the signature's flags only FUNC_HasOutParms is carried over; the result is a callable
	// event, not a delegate signature.
	Function->FunctionFlags = FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent | (Signature->FunctionFlags & FUNC_HasOutParms);
	// The function declares no parameters of its own, so the sizes and return offset of its
	// parameter block come from the signature, whose properties sit at those offsets.
	Function->NumParms = Signature->NumParms;
	Function->ParmsSize = Signature->ParmsSize;
	Function->ReturnValueOffset = Signature->ReturnValueOffset;
	Function->SetPropertiesSize(Signature->GetPropertiesSize(), Signature->GetMinAlignment());
	Function->SetSuperStruct(Signature);
	Function->StaticLink();
	// From here FindFunctionByName finds the function, and a second one of the same name is
	// refused.
	Class->AddFunctionToFunctionMap(Function, Name);
	return Function;
}

UObject* FContentClassBuilder::AddInstancedTemplate(const TCHAR* PropertyName, UClass* TemplateClass, UClass* SetupClass)
{
	FProperty* Property = FindDefaultProperty(PropertyName);
	if (!Property)
	{
		return nullptr;
	}
	FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
	FObjectProperty* ObjectProperty = CastField<FObjectProperty>(ArrayProperty ? ArrayProperty->Inner : Property);
	// FClassProperty derives from FObjectProperty and would pass the cast, but a class reference
	// cannot hold a template.
	if (!ObjectProperty || CastField<FClassProperty>(ObjectProperty) || !ObjectProperty->HasAnyPropertyFlags(CPF_InstancedReference))
	{
		Errors.Add(FString::Printf(TEXT("%s (%s) is not an Instanced object property"), PropertyName, *Property->GetCPPType()));
		return nullptr;
	}
	if (!TemplateClass || TemplateClass->HasAnyClassFlags(CLASS_Abstract) || !TemplateClass->IsChildOf(SetupClass) || !TemplateClass->IsChildOf(ObjectProperty->PropertyClass))
	{
		Errors.Add(FString::Printf(TEXT("%s cannot hold a template of %s"), PropertyName, TemplateClass ? *TemplateClass->GetName() : TEXT("None")));
		return nullptr;
	}
	UObject* DefaultObject = GetDefaultObject();
	// The default object owns the template. The name is made unique because an array property can
	// receive several templates of one class.
	UObject* Template = NewObject<UObject>(DefaultObject, TemplateClass, MakeUniqueObjectName(DefaultObject, TemplateClass, FName(PropertyName)), RF_Public | RF_ArchetypeObject);
	if (!Template)
	{
		Errors.Add(FString::Printf(TEXT("the template for %s could not be created"), PropertyName));
		return nullptr;
	}
	// An array grows by one element per call, while a single property has its earlier value
	// replaced.
	void* Slot = ArrayProperty ? ArrayProperty->ArrayOps.AddDefaulted(ArrayProperty->ContainerPtrToValuePtr<void>(DefaultObject)) : ObjectProperty->ContainerPtrToValuePtr<void>(DefaultObject);
	ObjectProperty->SetObjectPropertyValue(Slot, Template);
	// The flag tells object construction that there are subobjects to instance, so that new
	// objects get their own copies instead of sharing the template.
	Class->ClassFlags |= CLASS_HasInstancedReference;
	return Template;
}

// Checks a callable against a function and records where its arguments lie in the parameter block.
// Class and Function must not be null, and OutLayout is meaningful only when the result is true.
bool FContentClassBuilder::MatchSignature(UFunction* Function, UClass* SelfClass, const TArray<const FProperty*>& ParamProbes, const FProperty* ReturnProbe, UE::Content::Private::FParmsLayout& OutLayout)
{
	const FString FunctionName = Function->GetName();
	if (!Class->IsChildOf(SelfClass))
	{
		Errors.Add(FString::Printf(TEXT("%s: the callable runs on %s, which %s does not derive from"), *FunctionName, *SelfClass->GetName(), *Class->GetName()));
		return false;
	}
	TArray<const FProperty*> Params;
	const FProperty* ReturnProperty = nullptr;
	// The iterator also walks super structs, which is how the parameters of a function made by
	// AddContentFunction are found on its signature.
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnProperty = *It;
		}
		else if (It->HasAnyPropertyFlags(CPF_Parm))
		{
			Params.Add(*It);
		}
	}
	if (Params.Num() != ParamProbes.Num())
	{
		Errors.Add(FString::Printf(TEXT("%s takes %d parameters, the callable %d"), *FunctionName, Params.Num(), ParamProbes.Num()));
		return false;
	}
	bool bMatches = true;
	// The loop goes on after a mismatch so that one call reports every wrong parameter.
	for (int32 Index = 0; Index < Params.Num(); ++Index)
	{
		if (!ParamProbes[Index]->SameType(Params[Index]))
		{
			Errors.Add(FString::Printf(TEXT("%s: parameter %s is %s, not %s"), *FunctionName, *Params[Index]->GetName(), *Params[Index]->GetCPPType(), *ParamProbes[Index]->GetCPPType()));
			bMatches = false;
		}
		OutLayout.ParamOffsets.Add(Params[Index]->GetOffset_ForInternal());
	}
	// Without a ReturnProbe the function's return value is not compared, and ReturnOffset becomes
	// INDEX_NONE.
	if (ReturnProbe && !ReturnProbe->SameType(ReturnProperty))
	{
		Errors.Add(FString::Printf(TEXT("%s returns %s, not %s"), *FunctionName, ReturnProperty ? *ReturnProperty->GetCPPType() : TEXT("nothing"), *ReturnProbe->GetCPPType()));
		bMatches = false;
	}
	OutLayout.ReturnOffset = ReturnProbe && ReturnProperty ? ReturnProperty->GetOffset_ForInternal() : INDEX_NONE;
	return bMatches;
}
