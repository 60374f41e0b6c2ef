/*
 * Builds nine class objects and their package by hand, then serves them through StaticClass(). The
 * first call to GetIntrinsicClasses runs MakeIntrinsicClasses, which makes the classes with no
 * class or outer, creates the package, and then goes back to fill in both links and register the
 * names. Until that last loop has run, the classes are incomplete and cannot be found by name. The
 * macro at the end ties each C++ type to its member of the shared struct.
 */
#include "ObjectConstruction.h"
#include "ObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/CodeGen.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"

#include <new>

// The classes the object system itself is made of. UClass::StaticClass() is the class of every class, including
// its own, so these are built by hand in one go instead of through ConstructNativeClass.

namespace
{
	using UE::CoreUObject::Private::FObjectBaseAccess;
	using UE::CoreUObject::Private::FObjectConstruction;
	using UE::CoreUObject::Private::FObjectRegistry;

	const TCHAR* const CoreUObjectPackageName = TEXT("/Script/CoreUObject");

	template<class T>
	void ConstructIntrinsic(const FObjectInitializer& X)
	{
		// X is not passed on because ConstructUnnamed has already pushed it on the construction
		// stack, where FObjectInitializer::Get finds it.
		new (X.GetObj()) T();
	}

	struct FIntrinsicClasses
	{
		UClass* Object;
		UClass* Field;
		UClass* Struct;
		UClass* Class;
		UClass* ScriptStruct;
		UClass* Enum;
		UClass* Function;
		UClass* Package;
		UClass* Interface;
	};

	template<class T>
	UClass* MakeIntrinsicClass(const TCHAR* Name, UClass* SuperClass, EClassFlags Flags)
	{
		// The class pointer is null because the class of classes may not exist yet;
		// MakeIntrinsicClasses sets it, and the outer, afterwards.
		UClass* Class = static_cast<UClass*>(FObjectConstruction::ConstructUnnamed(nullptr, &ConstructIntrinsic<UClass>,
			sizeof(UClass), alignof(UClass), FName(Name), RF_Public | RF_Standalone | RF_MarkAsNative));
		Class->ClassFlags = Flags | CLASS_Native | CLASS_Intrinsic;
		// The object built above is a UClass whatever T is; this constructor and the size below
		// describe the instances of T it will make.
		Class->ClassConstructor = &ConstructIntrinsic<T>;
		Class->SetPropertiesSize(sizeof(T), alignof(T));
		// UStruct's version: UClass's would ask UClass::StaticClass(), which is what is being built.
		Class->UStruct::SetSuperStruct(SuperClass);
		return Class;
	}

	FIntrinsicClasses* MakeIntrinsicClasses()
	{
		FIntrinsicClasses* C = new FIntrinsicClasses();
		// A super class must come before the classes derived from it, since its pointer is read
		// when the derived one is made.
		C->Object = MakeIntrinsicClass<UObject>(TEXT("Object"), nullptr, CLASS_None);
		C->Field = MakeIntrinsicClass<UField>(TEXT("Field"), C->Object, CLASS_Abstract);
		C->Struct = MakeIntrinsicClass<UStruct>(TEXT("Struct"), C->Field, CLASS_None);
		C->Class = MakeIntrinsicClass<UClass>(TEXT("Class"), C->Struct, CLASS_None);
		C->ScriptStruct = MakeIntrinsicClass<UScriptStruct>(TEXT("ScriptStruct"), C->Struct, CLASS_None);
		C->Enum = MakeIntrinsicClass<UEnum>(TEXT("Enum"), C->Field, CLASS_None);
		C->Function = MakeIntrinsicClass<UFunction>(TEXT("Function"), C->Struct, CLASS_None);
		C->Package = MakeIntrinsicClass<UPackage>(TEXT("Package"), C->Object, CLASS_None);
		C->Interface = MakeIntrinsicClass<UInterface>(TEXT("Interface"), C->Object, CLASS_Interface | CLASS_Abstract);

		// C->Package exists by now, so the package gets its real class at once and needs no later
		// SetClass.
		UObject* Package = FObjectConstruction::ConstructUnnamed(C->Package, &ConstructIntrinsic<UPackage>, sizeof(UPackage),
			alignof(UPackage), FName(CoreUObjectPackageName), RF_Public | RF_MarkAsNative);
		FObjectRegistry::Get().AddName(Package, nullptr, Package->GetFName());
		for (UClass* Class : {C->Object, C->Field, C->Struct, C->Class, C->ScriptStruct, C->Enum, C->Function, C->Package, C->Interface})
		{
			FObjectBaseAccess::SetClass(*Class, C->Class);
			FObjectBaseAccess::SetOuter(*Class, Package);
			// ConstructUnnamed registers no name, so this is where the class becomes findable,
			// under its final outer.
			FObjectRegistry::Get().AddName(Class, Package, Class->GetFName());
		}
		return C;
	}

	const FIntrinsicClasses& GetIntrinsicClasses()
	{
		// Nothing called while this initializer runs may ask for one of these StaticClass()
		// functions, as that would re-enter the initialization of the same static.
		static const FIntrinsicClasses* const Classes = MakeIntrinsicClasses();
		return *Classes;
	}
}

#define IMPLEMENT_INTRINSIC_CLASS(TClass, Member) \
	UClass* TClass::StaticClass() { return GetIntrinsicClasses().Member; } \
	const TCHAR* TClass::StaticPackage() { return CoreUObjectPackageName; } \
	static const UE::CodeGen::FRegisterCompiledInObject Z_Register_##TClass(&TClass::StaticClass);

IMPLEMENT_INTRINSIC_CLASS(UObject, Object)
IMPLEMENT_INTRINSIC_CLASS(UField, Field)
IMPLEMENT_INTRINSIC_CLASS(UStruct, Struct)
IMPLEMENT_INTRINSIC_CLASS(UClass, Class)
IMPLEMENT_INTRINSIC_CLASS(UScriptStruct, ScriptStruct)
IMPLEMENT_INTRINSIC_CLASS(UEnum, Enum)
IMPLEMENT_INTRINSIC_CLASS(UFunction, Function)
IMPLEMENT_INTRINSIC_CLASS(UPackage, Package)
IMPLEMENT_INTRINSIC_CLASS(UInterface, Interface)
