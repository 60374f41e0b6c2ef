/*
 * Checks what the reflected properties of the test classes say about themselves: their property
 * class, their C++ spelling, the types they refer to, their flags and the order in which they are
 * walked. The tests look properties up by name on a static class and read the descriptors, so no
 * holder object is created and nothing is shared between tests. A lookup filters by property class
 * as well as by name, so asking for a specific property type is itself part of several checks.
 */
#include "PropertyTestTypes.h"

#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	const FProperty* FindHolderProperty(const TCHAR* Name)
	{
		// Searching as FProperty accepts a property of whatever kind, which leaves it to the
		// caller to check the class. An unknown name gives null.
		return FindFProperty<FProperty>(UPropTestHolder::StaticClass(), FName(Name));
	}
}

TEST(PropertyTypeTest, EveryMemberTypeMapsToItsPropertyClassAndCppSpelling)
{
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* FieldClass;
		const TCHAR* CppType;
	};
	// The class name does not always follow the C++ type: int32 maps to IntProperty and uint8 to
	// ByteProperty. Target and RawTarget share ObjectProperty and differ in spelling alone, so
	// both columns are needed to tell such members apart.
	const FCase Cases[] = {
		{TEXT("bFlag"), TEXT("BoolProperty"), TEXT("bool")},
		{TEXT("Int8Value"), TEXT("Int8Property"), TEXT("int8")},
		{TEXT("Int16Value"), TEXT("Int16Property"), TEXT("int16")},
		{TEXT("Int32Value"), TEXT("IntProperty"), TEXT("int32")},
		{TEXT("Int64Value"), TEXT("Int64Property"), TEXT("int64")},
		{TEXT("ByteValue"), TEXT("ByteProperty"), TEXT("uint8")},
		{TEXT("UInt16Value"), TEXT("UInt16Property"), TEXT("uint16")},
		{TEXT("UInt32Value"), TEXT("UInt32Property"), TEXT("uint32")},
		{TEXT("UInt64Value"), TEXT("UInt64Property"), TEXT("uint64")},
		{TEXT("FloatValue"), TEXT("FloatProperty"), TEXT("float")},
		{TEXT("DoubleValue"), TEXT("DoubleProperty"), TEXT("double")},
		{TEXT("NameValue"), TEXT("NameProperty"), TEXT("FName")},
		{TEXT("StringValue"), TEXT("StrProperty"), TEXT("FString")},
		{TEXT("TextValue"), TEXT("TextProperty"), TEXT("FText")},
		{TEXT("Platform"), TEXT("EnumProperty"), TEXT("EPropTestPlatform")},
		{TEXT("Point"), TEXT("StructProperty"), TEXT("FPropTestPoint")},
		{TEXT("Location"), TEXT("StructProperty"), TEXT("FVector")},
		{TEXT("Target"), TEXT("ObjectProperty"), TEXT("TObjectPtr<UPropTestTarget>")},
		{TEXT("RawTarget"), TEXT("ObjectProperty"), TEXT("UPropTestTarget*")},
		{TEXT("ServiceClass"), TEXT("ClassProperty"), TEXT("TSubclassOf<UPropTestService>")},
		{TEXT("AnyClass"), TEXT("ClassProperty"), TEXT("UClass*")},
		{TEXT("SoftTarget"), TEXT("SoftObjectProperty"), TEXT("TSoftObjectPtr<UPropTestTarget>")},
		{TEXT("SoftService"), TEXT("SoftClassProperty"), TEXT("TSoftClassPtr<UPropTestService>")},
		{TEXT("WeakTarget"), TEXT("WeakObjectProperty"), TEXT("TWeakObjectPtr<UPropTestTarget>")},
		{TEXT("Usable"), TEXT("InterfaceProperty"), TEXT("TScriptInterface<IPropTestUsable>")},
		{TEXT("AssetPath"), TEXT("StructProperty"), TEXT("FSoftObjectPath")},
		{TEXT("Words"), TEXT("ArrayProperty"), TEXT("TArray<FString>")},
		{TEXT("ServiceClasses"), TEXT("ArrayProperty"), TEXT("TArray<TSoftClassPtr<UPropTestService>>")},
		{TEXT("NameSet"), TEXT("SetProperty"), TEXT("TSet<FName>")},
		{TEXT("PointsByPlatform"), TEXT("MapProperty"), TEXT("TMap<EPropTestPlatform, FPropTestPoint>")},
		{TEXT("TargetsByKey"), TEXT("MapProperty"), TEXT("TMap<FPropTestKey, TObjectPtr<UPropTestTarget>>")},
		{TEXT("ServiceOverrides"), TEXT("MapProperty"), TEXT("TMap<TSoftClassPtr<UPropTestService>, TSoftClassPtr<UPropTestService>>")},
		{TEXT("OnValue"), TEXT("DelegateProperty"), TEXT("FPropTestOnValue")},
		{TEXT("OnChanged"), TEXT("MulticastInlineDelegateProperty"), TEXT("FPropTestOnChanged")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Property));
		const FProperty* Property = FindHolderProperty(Case.Property);
		// Stops at the first name that is not found, because the checks below dereference the
		// result. The trace above tells which row it was.
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->GetClass()->GetName(), FString(Case.FieldClass));
		EXPECT_EQ(Property->GetCPPType(), FString(Case.CppType));
		EXPECT_EQ(Property->GetOwnerStruct(), UPropTestHolder::StaticClass());
	}
}

TEST(PropertyTypeTest, TypeReferencesResolveToTheReflectedTypes)
{
	const UClass* Holder = UPropTestHolder::StaticClass();
	EXPECT_EQ(FindFProperty<FObjectProperty>(Holder, TEXT("Target"))->PropertyClass.Get(), UPropTestTarget::StaticClass());
	EXPECT_EQ(FindFProperty<FClassProperty>(Holder, TEXT("ServiceClass"))->MetaClass.Get(), UPropTestService::StaticClass());
	// A bare UClass* names no narrower base, so its meta class is UObject, the root of the
	// hierarchy.
	EXPECT_EQ(FindFProperty<FClassProperty>(Holder, TEXT("AnyClass"))->MetaClass.Get(), UObject::StaticClass());
	EXPECT_EQ(FindFProperty<FSoftClassProperty>(Holder, TEXT("SoftService"))->MetaClass.Get(), UPropTestService::StaticClass());
	EXPECT_EQ(FindFProperty<FInterfaceProperty>(Holder, TEXT("Usable"))->InterfaceClass.Get(), UPropTestUsable::StaticClass());
	EXPECT_EQ(FindFProperty<FStructProperty>(Holder, TEXT("Point"))->Struct.Get(), FPropTestPoint::StaticStruct());
	EXPECT_EQ(FindFProperty<FEnumProperty>(Holder, TEXT("Platform"))->GetEnum(), StaticEnum<EPropTestPlatform>());
	EXPECT_EQ(FindFProperty<FDelegateProperty>(Holder, TEXT("OnValue"))->SignatureFunction.Get(), FPropTestOnValue::GetDelegateSignature());

	const FMapProperty* Map = FindFProperty<FMapProperty>(Holder, TEXT("TargetsByKey"));
	ASSERT_NE(Map, nullptr);
	EXPECT_TRUE(Map->KeyProp->IsA<FStructProperty>());
	EXPECT_TRUE(Map->ValueProp->IsA<FObjectProperty>());
	// The value property sits inside the map property, yet its owner struct resolves through the
	// map to the class that declares it.
	EXPECT_EQ(Map->ValueProp->GetOwnerStruct(), Holder);
	// A map key has to be hashable, and the key property carries that as a flag.
	EXPECT_TRUE(Map->KeyProp->HasAnyPropertyFlags(CPF_HasGetValueTypeHash));
	const FProperty* SettingsSpawns = FindFProperty<FProperty>(UPropTestSettings::StaticClass(), TEXT("PlatformSpawns"));
	// SameType compares the type and not the name or the owner: these two maps have different
	// names and belong to different classes. TargetsByKey is also a map, but with other key and
	// value types, so it does not match.
	EXPECT_TRUE(SettingsSpawns->SameType(FindFProperty<FProperty>(Holder, TEXT("PointsByPlatform"))));
	EXPECT_FALSE(SettingsSpawns->SameType(Map));

	// The wrong kind is null, never a bad cast.
	EXPECT_EQ(FindFProperty<FArrayProperty>(Holder, TEXT("TargetsByKey")), nullptr);
	EXPECT_EQ(FindFProperty<FProperty>(Holder, TEXT("NoSuchProperty")), nullptr);
}

TEST(PropertyTypeTest, InstancedContainersMarkTheirInnerPropertyInstanced)
{
	const FArrayProperty* Instanced = FindFProperty<FArrayProperty>(UPropTestHolder::StaticClass(), TEXT("InstancedTargets"));
	ASSERT_NE(Instanced, nullptr);
	EXPECT_TRUE(Instanced->HasAnyPropertyFlags(CPF_ContainsInstancedReference));
	// HasAllPropertyFlags needs both bits set, where HasAnyPropertyFlags would pass with one. The
	// array itself is marked as containing instanced references, while the element property is the
	// one marked instanced.
	EXPECT_TRUE(Instanced->Inner->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject));
	EXPECT_TRUE(Instanced->ContainsInstancedObjectProperty());

	const FArrayProperty* Plain = FindFProperty<FArrayProperty>(UPropTestHolder::StaticClass(), TEXT("Numbers"));
	// A plain array is the counterexample, showing that the flags come from the declaration and
	// not from being a container.
	EXPECT_FALSE(Plain->ContainsInstancedObjectProperty());
	EXPECT_FALSE(Plain->Inner->HasAnyPropertyFlags(CPF_InstancedReference));
}

TEST(PropertyTypeTest, FieldIteratorWalksOwnPropertiesThenTheSuperStructs)
{
	const UClass* Derived = UPropTestDerivedHolder::StaticClass();
	TArray<FName> Names;
	for (const FProperty* Property : TFieldRange<FProperty>(Derived))
	{
		Names.Add(Property->GetFName());
	}
	// The derived class adds one property, and the rest are those the holder owns. The sum also
	// requires that nothing is contributed from above the holder.
	ASSERT_EQ(Names.Num(), 1 + UPropTestHolder::StaticClass()->OwnedProperties.Num());
	EXPECT_EQ(Names[0], FName(TEXT("Extra")));
	EXPECT_EQ(Names[1], FName(TEXT("bFlag")));

	int32 OwnOnly = 0;
	// Without the super structs the walk ends after Extra, so the count is 1.
	for (TFieldIterator<FProperty> It(Derived, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		++OwnOnly;
	}
	EXPECT_EQ(OwnOnly, 1);

	int32 ObjectProperties = 0;
	// Filtering by the common base class also catches the class, soft and weak variants. Usable is
	// not counted, since an interface property is not an object property here.
	for (TFieldIterator<FObjectPropertyBase> It(Derived); It; ++It)
	{
		++ObjectProperties;
	}
	// Target, RawTarget, ServiceClass, AnyClass, SoftTarget, SoftService, WeakTarget; not the containers' inners.
	EXPECT_EQ(ObjectProperties, 7);
	// Names compare without case, so "bflag" finds bFlag, and the search from the derived class
	// reaches a property of its parent.
	EXPECT_NE(FindFProperty<FProperty>(Derived, TEXT("bflag")), nullptr);
}
