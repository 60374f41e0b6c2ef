#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

#include <initializer_list>

/** What the header tool's generated code calls to register a module's reflected types. */
namespace UE::CodeGen
{
	struct FMetaDataPair
	{
		const TCHAR* Name;
		const TCHAR* Value;
	};

	struct FPropertyParams
	{
		const TCHAR* Name;
		int32 Offset;
		EPropertyFlags Flags;
		std::initializer_list<FMetaDataPair> MetaData;
		/** Wrappers of the native accessors named by the Setter and Getter specifiers; reflected writes and reads use them. */
		void (*SetterFunc)(void* Container, const void* InValue) = nullptr;
		void (*GetterFunc)(const void* Container, void* OutValue) = nullptr;
	};

	struct FFunctionParams
	{
		const TCHAR* Name;
		EFunctionFlags Flags;
		int32 ParmsSize;
		int32 ParmsAlignment;
		FNativeFuncPtr Func;
		std::initializer_list<FMetaDataPair> MetaData;
	};

	struct FClassParams
	{
		const TCHAR* Name;
		const TCHAR* PackageName;
		int32 Size;
		int32 Alignment;
		EClassFlags Flags;
		FName ConfigName;
		UClass* (*SuperClassGetter)();
		UClass::ClassConstructorType Construct;
		void (*Register)(UClass* Class);
		std::initializer_list<FMetaDataPair> MetaData;
	};

	struct FStructParams
	{
		const TCHAR* Name;
		const TCHAR* PackageName;
		UScriptStruct* (*SuperStructGetter)();
		void (*Register)(UScriptStruct* Struct);
		std::initializer_list<FMetaDataPair> MetaData;
	};

	struct FEnumeratorParam
	{
		const TCHAR* Name;
		int64 Value;
		std::initializer_list<FMetaDataPair> MetaData;
	};

	struct FEnumParams
	{
		const TCHAR* Name;
		/** "ETextCommit::Type" for a namespaced enum, else the name. */
		const TCHAR* CppType;
		const TCHAR* PackageName;
		UEnum::ECppForm CppForm;
		std::initializer_list<FEnumeratorParam> Enumerators;
		std::initializer_list<FMetaDataPair> MetaData;
	};

	struct FDelegateSignatureParams
	{
		const TCHAR* Name;
		const TCHAR* PackageName;
		/** The class that declares the delegate; null for one declared at file scope, which lives in the package. */
		UClass* (*OwnerClassGetter)();
		EFunctionFlags Flags;
		int32 ParmsSize;
		int32 ParmsAlignment;
		void (*Register)(UFunction* Function);
	};

	/** Builds the class under its package: super first, then its properties, functions and interfaces. */
	COREUOBJECT_API UClass* ConstructNativeClass(const FClassParams& Params);
	/** A function of Class; its parameters are added to it as properties afterwards. */
	COREUOBJECT_API UFunction* AddFunction(UClass* Class, const FFunctionParams& Params);
	COREUOBJECT_API UScriptStruct* ConstructNativeStructWithOps(const FStructParams& Params, UScriptStruct::ICppStructOps* CppStructOps);
	COREUOBJECT_API UEnum* ConstructNativeEnum(const FEnumParams& Params);
	COREUOBJECT_API UFunction* ConstructDelegateSignature(const FDelegateSignatureParams& Params);

	template<class T>
	UScriptStruct* ConstructNativeStruct(const FStructParams& Params)
	{
		return ConstructNativeStructWithOps(Params, new UScriptStruct::TCppStructOps<T>());
	}

	/** Records that TClass natively implements TInterface, with the cast to its I-class part. */
	template<class TClass, class TInterface>
	void AddInterface(UClass* Class)
	{
		Class->Interfaces.Add(FImplementedInterface{TInterface::UClassType::StaticClass(),
			[](UObject* Object) -> void* { return static_cast<TInterface*>(static_cast<TClass*>(Object)); }});
	}

	/** Queues a type getter so lookups by path find the type even when no code references it. */
	struct COREUOBJECT_API FRegisterCompiledInObject
	{
		explicit FRegisterCompiledInObject(UClass* (*Getter)());
		explicit FRegisterCompiledInObject(UScriptStruct* (*Getter)());
		explicit FRegisterCompiledInObject(UEnum* (*Getter)());
		explicit FRegisterCompiledInObject(UFunction* (*Getter)());
	};

	/** Queues the creation of a module's "/Script/<Module>" package. */
	struct COREUOBJECT_API FRegisterCompiledInPackage
	{
		explicit FRegisterCompiledInPackage(const TCHAR* PackageName);
	};
}
