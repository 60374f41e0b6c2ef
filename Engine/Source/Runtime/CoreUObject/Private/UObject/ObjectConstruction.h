#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

class UObjectBase;

namespace UE::CoreUObject::Private
{
	/** Writes the identity fields of UObjectBase, which nothing else may touch. */
	struct FObjectBaseAccess
	{
		/** Copies the identity of the innermost object under construction into Object. */
		static void InitFromConstruction(UObjectBase& Object);
		static void SetClass(UObjectBase& Object, UClass* Class);
		static void SetOuter(UObjectBase& Object, UObject* Outer);
	};

	/** Allocation, construction and property initialisation of every object. */
	struct FObjectConstruction
	{
		/**
		 * Null for a class that cannot be instanced. With DeferTo, the object's property values are set up by the
		 * outermost object under construction once all its sub-objects exist; otherwise before this returns.
		 */
		static UObject* Construct(const FStaticConstructObjectParameters& Params, const FObjectInitializer* DeferTo = nullptr);

		/** Constructs an object of a class that may not exist yet, without a name; used to make the first classes. */
		static UObject* ConstructUnnamed(UClass* Class, UClass::ClassConstructorType Constructor, int32 Size, int32 Alignment, FName Name, EObjectFlags Flags);

		static UObject* MakeDefaultObject(const UClass* Class);
		static void ForgetDefaultObject(UClass* Class) { Class->ClassDefaultObject = nullptr; }

		/** The initializers of the objects under construction, innermost last. */
		static TArray<const FObjectInitializer*>& GetConstructionStack();

	private:
		static void InitProperties(FObjectInitializer& Initializer, FObjectInstancingGraph* SharedGraph);
	};

	/** The "/Script/<Module>" package of compiled-in types, which lives as long as they do. */
	UPackage* FindOrCreateNativePackage(const TCHAR* PackageName);
}
