/*
 * Builds the reflection objects for native classes, structs, enums, functions and delegate
 * signatures from parameter blocks. Each builder creates the object under its package or class,
 * fills in its data and, where there is a Register callback, lets it add members. Classes and
 * structs are linked last, once their super and members are in place. The order of the steps
 * matters, as later calls read what earlier ones set.
 */
#include "UObject/CodeGen.h"

#include "ObjectConstruction.h"
#include "UObject/Package.h"

namespace UE::CodeGen
{
	namespace
	{
		/** Compiled-in reflection objects outlive ShutdownObjectSystem, as the static getters caching them do. */
		template<class T>
		T* NewNativeField(UObject* Outer, const TCHAR* Name)
		{
			FStaticConstructObjectParameters Params(T::StaticClass());
			Params.Outer = Outer;
			// Public and standalone flags, together with the native mark, are set at creation for
			// every object built here.
			Params.Name = FName(Name);
			Params.SetFlags = RF_Public | RF_Standalone | RF_MarkAsNative;
			return static_cast<T*>(StaticConstructObject_Internal(Params));
		}

		UPackage* GetNativePackage(const TCHAR* PackageName)
		{
			return UE::CoreUObject::Private::FindOrCreateNativePackage(PackageName);
		}

		void SetMetaData(UField* Field, std::initializer_list<FMetaDataPair> MetaData)
		{
			for (const FMetaDataPair& Pair : MetaData)
			{
				Field->SetMetaData(Pair.Name, Pair.Value);
			}
		}

		void SetParameterBlock(UFunction* Function, EFunctionFlags Flags, int32 ParmsSize, int32 ParmsAlignment)
		{
			// The size is kept twice: as the function's parameter size and as the struct size that
			// the property layout uses.
			Function->FunctionFlags = Flags;
			Function->ParmsSize = static_cast<uint16>(ParmsSize);
			Function->SetPropertiesSize(ParmsSize, ParmsAlignment);
		}
	}

	UClass* ConstructNativeClass(const FClassParams& Params)
	{
		// Calling the getter first makes sure the super exists before this class is created.
		UClass* SuperClass = Params.SuperClassGetter ? Params.SuperClassGetter() : nullptr;
		UClass* Class = NewNativeField<UClass>(GetNativePackage(Params.PackageName), Params.Name);
		// Metadata first: inheriting EditInlineNew looks for NotEditInlineNew.
		SetMetaData(Class, Params.MetaData);
		// Assigned before SetSuperStruct, which merges inherited flags into these; assigning
		// afterwards would wipe them out. The config name and constructor also go first, so the
		// super fills them only if they are empty.
		Class->ClassFlags = Params.Flags | CLASS_Native;
		Class->ClassConfigName = Params.ConfigName;
		Class->ClassConstructor = Params.Construct;
		Class->SetSuperStruct(SuperClass);
		// Applied after the super's size has been considered, so the class's own C++ size and
		// alignment are the ones given last.
		Class->SetPropertiesSize(Params.Size, Params.Alignment);
		// Register adds the members, so it has to run before StaticLink.
		if (Params.Register)
		{
			Params.Register(Class);
		}
		Class->StaticLink();
		return Class;
	}

	UFunction* AddFunction(UClass* Class, const FFunctionParams& Params)
	{
		if (!Class)
		{
			return nullptr;
		}
		UFunction* Function = NewNativeField<UFunction>(Class, Params.Name);
		SetMetaData(Function, Params.MetaData);
		SetParameterBlock(Function, Params.Flags, Params.ParmsSize, Params.ParmsAlignment);
		Function->Func = Params.Func;
		// Being a child object does not make a function findable by name; the map entry does.
		Class->AddFunctionToFunctionMap(Function, FName(Params.Name));
		return Function;
	}

	UScriptStruct* ConstructNativeStructWithOps(const FStructParams& Params, UScriptStruct::ICppStructOps* CppStructOps)
	{
		UScriptStruct* SuperStruct = Params.SuperStructGetter ? Params.SuperStructGetter() : nullptr;
		UScriptStruct* Struct = NewNativeField<UScriptStruct>(GetNativePackage(Params.PackageName), Params.Name);
		SetMetaData(Struct, Params.MetaData);
		Struct->SetSuperStruct(SuperStruct);
		// The operations are attached before members are registered and the struct is linked.
		Struct->SetCppStructOps(CppStructOps);
		if (Params.Register)
		{
			Params.Register(Struct);
		}
		Struct->StaticLink();
		return Struct;
	}

	UEnum* ConstructNativeEnum(const FEnumParams& Params)
	{
		UEnum* Enum = NewNativeField<UEnum>(GetNativePackage(Params.PackageName), Params.Name);
		SetMetaData(Enum, Params.MetaData);
		Enum->CppType = Params.CppType;
		TArray<TPair<FName, int64>> Names;
		for (const FEnumeratorParam& Enumerator : Params.Enumerators)
		{
			Names.Add(TPair<FName, int64>(FName(Enumerator.Name), Enumerator.Value));
		}
		// The names must be stored before the per-enumerator metadata below, because its keys are
		// built from the name at each index.
		Enum->SetEnums(Names, Params.CppForm);
		// Counts in step with Names, which was filled from the same list in the same order.
		int32 Index = 0;
		for (const FEnumeratorParam& Enumerator : Params.Enumerators)
		{
			for (const FMetaDataPair& Pair : Enumerator.MetaData)
			{
				Enum->SetMetaData(Pair.Name, Pair.Value, Index);
			}
			++Index;
		}
		return Enum;
	}

	UFunction* ConstructDelegateSignature(const FDelegateSignatureParams& Params)
	{
		UClass* OwnerClass = Params.OwnerClassGetter ? Params.OwnerClassGetter() : nullptr;
		// A delegate declared in a class lives under that class, and otherwise directly under the
		// package.
		UObject* Outer = OwnerClass ? static_cast<UObject*>(OwnerClass) : GetNativePackage(Params.PackageName);
		UFunction* Function = NewNativeField<UFunction>(Outer, Params.Name);
		SetParameterBlock(Function, Params.Flags, Params.ParmsSize, Params.ParmsAlignment);
		if (Params.Register)
		{
			Params.Register(Function);
		}
		// Only a signature owned by a class has a function map to join.
		if (OwnerClass)
		{
			OwnerClass->AddFunctionToFunctionMap(Function, FName(Params.Name));
		}
		return Function;
	}
}
