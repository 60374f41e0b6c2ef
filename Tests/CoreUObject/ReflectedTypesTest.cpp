/*
 * Checks reflected enums, structs and classes against the C++ types they describe, including
 * structs and classes put together at run time. The struct tests work on raw storage that must be
 * initialized before use and destroyed afterwards, in that order. The class tests set flags or
 * metadata on a parent or child first and then look at what inheritance passes on. One test
 * follows an enum value from default text through a built class and a function override back to
 * exported text.
 */
#include "Content/ContentClassBuilder.h"
#include "GearDial.h"
#include "GearItem.h"
#include "GearPanel.h"
#include "ObjectTestFixture.h"
#include "UObject/PropertyTypeTraits.h"
#include "UObject/UnrealType.h"

namespace
{
	using FReflectedTypesTest = FObjectSystemTest;
}

TEST_F(FReflectedTypesTest, EnumNamesValuesAndDisplayNames)
{
	UEnum* Enum = StaticEnum<EGearSlot>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	EXPECT_EQ(Enum->NumEnums(), 4) << "None, Head, Hands and the generated EGearSlot_MAX";
	// The generated maximum is one above the highest value, so Hands at 4 gives 5. It is not the
	// number of entries.
	EXPECT_EQ(Enum->GetMaxEnumValue(), 5);

	struct FCase
	{
		int64 Value;
		const TCHAR* FullName;
		const TCHAR* ShortName;
		const TCHAR* DisplayName;
		int32 Index;
	};
	// Value and index part ways after Head: value 4 sits at index 2. Only Head has a display name
	// of its own; the others fall back to the short name.
	const FCase Cases[] = {
		{0, TEXT("EGearSlot::None"), TEXT("None"), TEXT("None"), 0},
		{1, TEXT("EGearSlot::Head"), TEXT("Head"), TEXT("Helmet"), 1},
		{4, TEXT("EGearSlot::Hands"), TEXT("Hands"), TEXT("Hands"), 2},
		{5, TEXT("EGearSlot::EGearSlot_MAX"), TEXT("EGearSlot_MAX"), TEXT("EGearSlot_MAX"), 3},
	};
	for (const FCase& Case : Cases)
	{
		// Each row is looked up by value, by index and by both forms of the name, so the
		// conversions must be inverses of each other.
		EXPECT_EQ(Enum->GetNameByValue(Case.Value), FName(Case.FullName));
		EXPECT_EQ(Enum->GetNameStringByValue(Case.Value), Case.ShortName);
		EXPECT_EQ(Enum->GetDisplayNameTextByValue(Case.Value).ToString(), Case.DisplayName);
		EXPECT_EQ(Enum->GetIndexByValue(Case.Value), Case.Index);
		EXPECT_EQ(Enum->GetValueByIndex(Case.Index), Case.Value);
		EXPECT_EQ(Enum->GetValueByName(FName(Case.FullName)), Case.Value);
		EXPECT_EQ(Enum->GetValueByNameString(Case.ShortName), Case.Value);
		EXPECT_TRUE(Enum->IsValidEnumValue(Case.Value));
	}
	// The second argument is an entry index and not a value: 1 is Head, 2 is Hands.
	EXPECT_TRUE(Enum->HasMetaData(TEXT("DisplayName"), 1));
	EXPECT_FALSE(Enum->HasMetaData(TEXT("DisplayName"), 2));

	for (const TCHAR* Unknown : {TEXT("Feet"), TEXT("EOther::Head"), TEXT("")})
	{
		// A name qualified with another enum is refused even though its last part, Head, exists
		// here. INDEX_NONE is -1, which no entry of this enum uses.
		EXPECT_EQ(Enum->GetValueByNameString(Unknown), INDEX_NONE) << Utf8(Unknown);
	}
	// 2 falls in the gap between Head at 1 and Hands at 4. Being below the maximum does not make a
	// value valid.
	EXPECT_FALSE(Enum->IsValidEnumValue(2));
	EXPECT_EQ(Enum->GetNameByValue(2), NAME_None);
	EXPECT_EQ(Enum->GetNameStringByValue(2), TEXT(""));
	EXPECT_TRUE(Enum->GetDisplayNameTextByValue(2).IsEmpty());
	// Valid indices run from 0 to 3. Both -1 and 9 lie outside and give the "none" results.
	EXPECT_EQ(Enum->GetNameByIndex(-1), NAME_None);
	EXPECT_EQ(Enum->GetValueByIndex(9), INDEX_NONE);
}

TEST_F(FReflectedTypesTest, ScriptStructsCopyCompareAndConstructTheirNativeType)
{
	UScriptStruct* Struct = FGearStats::StaticStruct();
	EXPECT_EQ(StaticStruct<FGearStats>(), Struct);
	EXPECT_EQ(Struct->GetPropertiesSize(), static_cast<int32>(sizeof(FGearStats)));
	EXPECT_EQ(Struct->GetMinAlignment(), static_cast<int32>(alignof(FGearStats)));

	FGearStats Source;
	Source.Armor = 12;
	Source.Label = TEXT("Plate");
	// Plain aligned bytes, in which no constructor has run yet. InitializeStruct has to come
	// before the cast is used, and DestroyStruct must follow at the end, since the language will
	// not destroy an object it does not know of.
	alignas(FGearStats) uint8 Storage[sizeof(FGearStats)];
	Struct->InitializeStruct(Storage);
	FGearStats& Copy = *reinterpret_cast<FGearStats*>(Storage);
	EXPECT_EQ(Copy.Armor, 0);
	EXPECT_FALSE(Struct->CompareScriptStruct(&Copy, &Source, 0)) << "no operator==: compared field by field";
	// The copy assigns over a value that is already constructed, which matters for the string
	// member.
	Struct->CopyScriptStruct(&Copy, &Source);
	EXPECT_EQ(Copy.Label, TEXT("Plate"));
	EXPECT_TRUE(Struct->CompareScriptStruct(&Copy, &Source, 0));
	Struct->DestroyStruct(Storage);

	UScriptStruct* VectorStruct = TBaseStructure<FVector>::Get();
	ASSERT_NE(VectorStruct, nullptr);
	EXPECT_EQ(VectorStruct->GetPathName(), TEXT("/Script/CoreUObject.Vector"));
	TArray<FString> Fields;
	// The link chain runs in declaration order, and its last property has a null next pointer.
	for (FProperty* Property = VectorStruct->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Fields.Add(Property->GetName());
	}
	EXPECT_EQ(Fields, (TArray<FString>{TEXT("X"), TEXT("Y"), TEXT("Z")}));
	const FVector A(1, 2, 3);
	const FVector B(1, 2, 4);
	// The vectors differ only in Z, 3 against 4, so a comparison that stopped after the first
	// fields would miss it.
	EXPECT_FALSE(VectorStruct->CompareScriptStruct(&A, &B, 0));
	EXPECT_TRUE(VectorStruct->CompareScriptStruct(&A, &A, 0));
}

TEST_F(FReflectedTypesTest, StructsMadeAtRunTimeWorkPropertyByProperty)
{
	struct FShape
	{
		int32 Count;
		FString Name;
	};
	UScriptStruct* Struct = NewObject<UScriptStruct>(CreatePackage(TEXT("/Game/Tests/Shapes")), TEXT("Shape"));
	// Nothing ties this struct to FShape except what is set here: size and alignment must cover
	// the raw buffers below, and each offset must be that of the real member, because the test
	// later reads the bytes as an FShape.
	Struct->SetPropertiesSize(sizeof(FShape), alignof(FShape));
	UE::CodeGen::AddProperty<int32>(Struct, {TEXT("Count"), offsetof(FShape, Count), CPF_None, {}});
	UE::CodeGen::AddProperty<FString>(Struct, {TEXT("Name"), offsetof(FShape, Name), CPF_None, {}});

	alignas(FShape) uint8 A[sizeof(FShape)];
	alignas(FShape) uint8 B[sizeof(FShape)];
	Struct->InitializeStruct(A);
	Struct->InitializeStruct(B);
	// The long name makes a copy byte by byte show up: A and B would then share one heap buffer,
	// and the two DestroyStruct calls would free it twice.
	reinterpret_cast<FShape*>(A)->Name = TEXT("A fairly long name that needs the heap");
	reinterpret_cast<FShape*>(A)->Count = 3;
	EXPECT_FALSE(Struct->CompareScriptStruct(A, B, 0));
	Struct->CopyScriptStruct(B, A);
	EXPECT_EQ(reinterpret_cast<FShape*>(B)->Name, reinterpret_cast<FShape*>(A)->Name);
	EXPECT_TRUE(Struct->CompareScriptStruct(A, B, 0));
	// Each buffer was initialized separately and owns its own string, so each needs its own
	// destruction.
	Struct->DestroyStruct(A);
	Struct->DestroyStruct(B);
}

TEST_F(FReflectedTypesTest, CoreStructFieldsSitWhereTheirCppMembersAre)
{
	// Translation and scale have different numbers, so swapped offsets would not go unnoticed.
	FTransform Transform(FQuat(0, 0, 1, 0), FVector(1, 2, 3), FVector(4, 5, 6));
	UScriptStruct* Struct = TBaseStructure<FTransform>::Get();
	// The walk expects rotation, translation and scale in this order. Each step is checked for
	// null before it is read.
	FProperty* Property = Struct->PropertyLink;
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(*Property->ContainerPtrToValuePtr<FQuat>(&Transform), Transform.GetRotation());
	Property = Property->PropertyLinkNext;
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(*Property->ContainerPtrToValuePtr<FVector>(&Transform), Transform.GetLocation());
	Property = Property->PropertyLinkNext;
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(*Property->ContainerPtrToValuePtr<FVector>(&Transform), Transform.GetScale3D());

	for (UScriptStruct* Core : {TBaseStructure<FVector2D>::Get(), TBaseStructure<FVector2f>::Get(), TBaseStructure<FRotator>::Get(),
			 TBaseStructure<FLinearColor>::Get(), TBaseStructure<FColor>::Get(), TBaseStructure<FIntPoint>::Get(),
			 TBaseStructure<FGuid>::Get(), TBaseStructure<FDateTime>::Get(), TBaseStructure<FSoftObjectPath>::Get()})
	{
		ASSERT_NE(Core, nullptr);
		EXPECT_EQ(Core->GetOuter()->GetName(), TEXT("/Script/CoreUObject"));
		// An empty chain would mean a struct without reflected fields, which could not be compared
		// or copied field by field.
		EXPECT_NE(Core->PropertyLink, nullptr) << Utf8(Core->GetName());
	}
}

TEST_F(FReflectedTypesTest, ClassesInheritTheirParentsFlagsAndLinkTheirProperties)
{
	UClass* Editable = MakeContentClass(UGearPart::StaticClass(), TEXT("EditablePart"));
	// The flags go on before the child is made, so that they are there to inherit when the child
	// gets its parent.
	Editable->ClassFlags |= CLASS_EditInlineNew | CLASS_Config | CLASS_Abstract;
	Editable->ClassConfigName = TEXT("Game");
	UClass* Child = MakeContentClass(Editable, TEXT("ChildPart"));
	EXPECT_TRUE(Child->HasAllClassFlags(CLASS_EditInlineNew | CLASS_Config));
	// Abstract is not passed on: a child of an abstract class can be concrete.
	EXPECT_FALSE(Child->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(Child->ClassConfigName, FName(TEXT("Game")));
	// Neither run-time class adds a property, so the size is still that of the native class two
	// levels up.
	EXPECT_EQ(Child->GetPropertiesSize(), UGearPart::StaticClass()->GetPropertiesSize());

	UClass* Opted = NewObject<UClass>(CreatePackage(TEXT("/Game/Tests/OptedOut")), UClass::StaticClass(), TEXT("OptedOut_C"));
	// The opt-out is set before the super struct, so it is already known when the parent's flags
	// come in.
	Opted->SetMetaData(TEXT("NotEditInlineNew"), TEXT(""));
	Opted->SetSuperStruct(Editable);
	EXPECT_FALSE(Opted->HasAnyClassFlags(CLASS_EditInlineNew));

	// Own properties first, then the parent's.
	TArray<FString> Names;
	for (FProperty* Property = UReinforcedGearPart::StaticClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Names.Add(Property->GetName());
	}
	EXPECT_EQ(Names, (TArray<FString>{TEXT("Durability"), TEXT("Linked")}));
	EXPECT_EQ(UGearItem::StaticClass()->GetPrefixCPP(), FString(TEXT("U")));
	EXPECT_EQ(FGearStats::StaticStruct()->GetPrefixCPP(), FString(TEXT("F")));
	// The specifier has no value, so its text is empty. A missing key would read the same, which
	// is why the next line asks whether the key exists.
	EXPECT_EQ(UGearItem::StaticClass()->FindFunctionByName(TEXT("CanEquip"))->GetMetaData(TEXT("BlueprintNativeEvent")), TEXT(""));
	EXPECT_TRUE(UGearItem::StaticClass()->FindFunctionByName(TEXT("CanEquip"))->HasMetaData(TEXT("BlueprintNativeEvent")));
	// With the superclass search switched off, only functions declared by UGearItem itself can
	// match.
	EXPECT_EQ(UGearItem::StaticClass()->FindFunctionByName(TEXT("GetWeight"), /*bIncludeSuper*/ false), nullptr);
}

TEST_F(FReflectedTypesTest, NamespacedEnumIsReflectedUnderItsNamespaceAndUsableAsByteAndParameter)
{
	UEnum* Enum = StaticEnum<EGearCommit::Type>();
	ASSERT_NE(Enum, nullptr);
	// The enum object takes the name of the namespace, while its C++ type keeps the inner "Type".
	// Entry names leave that part out too, as in EGearCommit::OnUserMovedFocus.
	EXPECT_EQ(StaticFindObject(UEnum::StaticClass(), nullptr, TEXT("/Script/CoreUObjectTestModule.EGearCommit")), Enum);
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::Namespaced);
	EXPECT_EQ(Enum->CppType, TEXT("EGearCommit::Type"));
	EXPECT_EQ(Enum->NumEnums(), 5) << "Default, OnEnter, OnUserMovedFocus, OnCleared and the generated EGearCommit_MAX";
	EXPECT_EQ(Enum->GetNameByValue(EGearCommit::OnUserMovedFocus), FName(TEXT("EGearCommit::OnUserMovedFocus")));
	EXPECT_EQ(Enum->GetValueByName(TEXT("OnCleared")), EGearCommit::OnCleared);

	// The same enum appears as a byte property on the member and as an enum property on the
	// function parameter, so code handling enums has to expect both.
	const FByteProperty* LastCommit = FindFProperty<FByteProperty>(UGearDial::StaticClass(), TEXT("LastCommit"));
	ASSERT_NE(LastCommit, nullptr);
	EXPECT_EQ(LastCommit->Enum.Get(), Enum);
	EXPECT_EQ(LastCommit->GetCPPType(), TEXT("TEnumAsByte<EGearCommit::Type>"));
	// A function is itself a struct whose properties are its parameters, so the same lookup works
	// on it.
	const FEnumProperty* Parameter = FindFProperty<FEnumProperty>(UGearDial::StaticClass()->FindFunctionByName(TEXT("ReceiveCommit")), TEXT("CommitMethod"));
	ASSERT_NE(Parameter, nullptr);
	EXPECT_EQ(Parameter->GetCPPType(), TEXT("EGearCommit::Type"));

	TArray<EGearCommit::Type> Heard;
	FContentClassBuilder Builder(TEXT("/Game/Tests/BP_Dial"), UGearDial::StaticClass());
	// The default is given as text and must be parsed into the enum. The override captures Heard
	// by reference, so the array has to outlive the calls made on the object.
	Builder.DefaultText(TEXT("LastCommit"), TEXT("OnUserMovedFocus"))
		.Override(TEXT("ReceiveCommit"), [&Heard](UGearDial*, EGearCommit::Type CommitMethod) { Heard.Add(CommitMethod); });
	UClass* DialClass = Builder.Build();
	// A failed build gives null, and the collected errors then explain why.
	ASSERT_NE(DialClass, nullptr) << Utf8(FString::Join(Builder.GetErrors(), TEXT("; ")));
	UGearDial* Dial = NewObject<UGearDial>(GetTransientPackage(), DialClass);
	EXPECT_EQ(Dial->LastCommit, EGearCommit::OnUserMovedFocus);
	// Commit has to reach the override with the value it was given, and the exact array comparison
	// below also shows that it ran once.
	Dial->Commit(10, EGearCommit::OnCleared);
	EXPECT_EQ(Heard, (TArray<EGearCommit::Type>{EGearCommit::OnCleared}));
	FString Text;
	LastCommit->ExportText_InContainer(0, Text, Dial, nullptr, nullptr, PPF_None);
	// Export writes the short name without the namespace. The value is now OnCleared, no longer
	// the default OnUserMovedFocus, so Commit also stored it.
	EXPECT_EQ(Text, TEXT("OnCleared"));
}

TEST_F(FReflectedTypesTest, CollapseCategoriesIsInheritedUntilASubclassOptsOut)
{
	EXPECT_TRUE(UGearPanel::StaticClass()->HasAnyClassFlags(CLASS_CollapseCategories));
	EXPECT_TRUE(UGearSidePanel::StaticClass()->HasAnyClassFlags(CLASS_CollapseCategories));
	// A class made at run time inherits the flag as native subclasses do.
	EXPECT_TRUE(MakeContentClass(UGearSidePanel::StaticClass(), TEXT("SidePanel"))->HasAnyClassFlags(CLASS_CollapseCategories));
	EXPECT_FALSE(UGearExpandedPanel::StaticClass()->HasAnyClassFlags(CLASS_CollapseCategories));
	// An unrelated class lacks the flag, so it does not come from a shared base.
	EXPECT_FALSE(UGearPart::StaticClass()->HasAnyClassFlags(CLASS_CollapseCategories));
}

TEST_F(FReflectedTypesTest, ExposeOnSpawnReachesThePropertyFromTheSpecifierAndTheMetadata)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bExposed;
	};
	// Two properties are exposed and the third is not, which shows that the flag is set per
	// property and not for the whole class.
	for (const FCase& Case : {FCase{TEXT("Slots"), true}, FCase{TEXT("Title"), true}, FCase{TEXT("Columns"), false}})
	{
		const FProperty* Property = FindFProperty<FProperty>(UGearSidePanel::StaticClass(), Case.Name);
		ASSERT_NE(Property, nullptr) << Utf8(Case.Name);
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_ExposeOnSpawn), Case.bExposed) << Utf8(Case.Name);
		// Columns is editable too, so being editable alone does not expose a property on spawn.
		EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_Edit)) << Utf8(Case.Name);
	}
}
