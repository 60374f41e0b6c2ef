/*
 * Tests the text form of properties in both directions, for plain values, structs, containers,
 * object references and delegates. The fixture's Import and Export find a member of a holder
 * object by name and run its property's text functions on it. A successful import returns the
 * position where reading stopped, and a failed one returns null and must leave the old value in
 * place. Tables of cases cover what is accepted and what is rejected; the remaining tests look at
 * single rules such as quoting, skipping unknown fields and comparing with defaults.
 */
#include "PropertyTestTypes.h"

#include "ObjectTestFixture.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	const FString TargetClassPath(TEXT("/Script/CoreUObjectTestModule.PropTestTarget"));
	const FString ServicePath(TEXT("/Script/CoreUObjectTestModule.PropTestService"));
	const FString SaveServicePath(TEXT("/Script/CoreUObjectTestModule.PropTestSaveService"));

	// Supplies a holder, whose members are the properties under test, and a target for references
	// to point at. Both are made anew for each test, since the base fixture destroys all objects
	// afterwards.
	class PropertyTextTest : public FObjectSystemTest
	{
	protected:
		void SetUp() override
		{
			Holder = NewObject<UPropTestHolder>(nullptr, FName(TEXT("TextHolder")));
			Target = NewObject<UPropTestTarget>(nullptr, FName(TEXT("TextTarget")));
		}
		const FProperty* Property(const TCHAR* Name) const { return FindFProperty<FProperty>(Holder->GetClass(), FName(Name)); }

		FString Export(const TCHAR* Name, int32 PortFlags = PPF_None) const
		{
			FString Text;
			// No default value is passed, so the value is written in full, including struct fields
			// that are still at their defaults.
			Property(Name)->ExportText_InContainer(0, Text, Holder, nullptr, Holder, PortFlags);
			return Text;
		}

		/** The text is copied to the heap so a read past its end shows up under the address sanitizer. */
		const TCHAR* Import(const TCHAR* Name, const FString& Text, int32 PortFlags = PPF_None)
		{
			// The returned pointer points into HeapText, so it is valid only until the next
			// Import. A local copy would be gone before the caller could look at it.
			HeapText = Text;
			return Property(Name)->ImportText_InContainer(*HeapText, Holder, Holder, PortFlags);
		}

		UPropTestHolder* Holder = nullptr;
		UPropTestTarget* Target = nullptr;
		FString HeapText;
	};

	// Text and Exported differ where import accepts looser spellings than export writes: "yes"
	// comes back as True and "+300" as 300.
	struct FRoundTrip
	{
		const TCHAR* Property;
		// These are strings rather than literals because some rows are put together from object
		// paths at run time.
		FString Text;
		FString Exported;
	};
}

TEST_F(PropertyTextTest, ImportThenExportGivesTheEngineTextForm)
{
	const FString TargetPath = Target->GetPathName();
	// Rows share one holder and run in order, so a row may build on the one before. An enumerator
	// is accepted by short name, qualified name or number, and all three export as Console. 1.5e53
	// fits a double but not a float, so it becomes inf. A LOCTEXT without a namespace is written
	// as NSLOCTEXT with an empty one, and bare words become INVTEXT. Duplicates in a set collapse:
	// Climb, Swim, Climb leaves two names.
	const FRoundTrip Cases[] = {
		{TEXT("bFlag"), TEXT("True"), TEXT("True")},
		{TEXT("bFlag"), TEXT("yes"), TEXT("True")},
		{TEXT("bFlag"), TEXT("FALSE"), TEXT("False")},
		{TEXT("bFlag"), TEXT("1"), TEXT("True")},
		{TEXT("bFlag"), TEXT("no"), TEXT("False")},
		{TEXT("Int8Value"), TEXT("-128"), TEXT("-128")},
		{TEXT("Int16Value"), TEXT("+300"), TEXT("300")},
		{TEXT("Int32Value"), TEXT("  -42"), TEXT("-42")},
		{TEXT("Int64Value"), TEXT("9223372036854775807"), TEXT("9223372036854775807")},
		{TEXT("ByteValue"), TEXT("255"), TEXT("255")},
		{TEXT("UInt16Value"), TEXT("65535"), TEXT("65535")},
		{TEXT("UInt32Value"), TEXT("4294967295"), TEXT("4294967295")},
		{TEXT("UInt64Value"), TEXT("18446744073709551615"), TEXT("18446744073709551615")},
		{TEXT("FloatValue"), TEXT("1.5"), TEXT("1.500000")},
		{TEXT("FloatValue"), TEXT("2.5e2"), TEXT("250.000000")},
		{TEXT("FloatValue"), TEXT("-0.25f"), TEXT("-0.250000")},
		{TEXT("FloatValue"), TEXT(".5"), TEXT("0.500000")},
		{TEXT("FloatValue"), TEXT("1.5e53"), TEXT("inf")},
		{TEXT("FloatValue"), TEXT("-inf"), TEXT("-inf")},
		{TEXT("DoubleValue"), TEXT("inf"), TEXT("inf")},
		{TEXT("DoubleValue"), TEXT("3"), TEXT("3.000000")},
		{TEXT("DoubleValue"), TEXT("1E-3"), TEXT("0.001000")},
		{TEXT("NameValue"), TEXT("Attack_3"), TEXT("Attack_3")},
		{TEXT("NameValue"), TEXT("None"), TEXT("None")},
		{TEXT("StringValue"), TEXT("Hello, \"World\" (1)"), TEXT("Hello, \"World\" (1)")},
		{TEXT("TextValue"), TEXT("INVTEXT(\"Press \\\"E\\\"\")"), TEXT("INVTEXT(\"Press \\\"E\\\"\")")},
		{TEXT("TextValue"), TEXT("\"Plain\""), TEXT("INVTEXT(\"Plain\")")},
		{TEXT("TextValue"), TEXT("NSLOCTEXT(\"Hud\", \"Greeting\", \"Hello\")"), TEXT("NSLOCTEXT(\"Hud\", \"Greeting\", \"Hello\")")},
		{TEXT("TextValue"), TEXT("LOCTEXT(\"Key\",\"Bye\")"), TEXT("NSLOCTEXT(\"\", \"Key\", \"Bye\")")},
		{TEXT("TextValue"), TEXT("Raw words"), TEXT("INVTEXT(\"Raw words\")")},
		{TEXT("Platform"), TEXT("Linux"), TEXT("Linux")},
		{TEXT("Platform"), TEXT("EPropTestPlatform::Console"), TEXT("Console")},
		{TEXT("Platform"), TEXT("5"), TEXT("Console")},
		{TEXT("Point"), TEXT("(X=1,Y=2,Label=\"a b\")"), TEXT("(X=1,Y=2,Label=\"a b\")")},
		// Only the named fields change: the label stays from the case before.
		{TEXT("Point"), TEXT("( Y = -2 , X=1, )"), TEXT("(X=1,Y=-2,Label=\"a b\")")},
		{TEXT("Location"), TEXT("(X=1,Y=2.5,Z=-3)"), TEXT("(X=1.000000,Y=2.500000,Z=-3.000000)")},
		{TEXT("Target"), TargetPath, TargetPath},
		{TEXT("Target"), TEXT("None"), TEXT("None")},
		{TEXT("RawTarget"), TEXT("PropTestTarget'") + TargetPath + TEXT("'"), TargetPath},
		{TEXT("ServiceClass"), SaveServicePath, SaveServicePath},
		{TEXT("AnyClass"), TargetClassPath, TargetClassPath},
		{TEXT("SoftTarget"), TEXT("/Game/Dir/Asset.Asset"), TEXT("/Game/Dir/Asset.Asset")},
		{TEXT("SoftTarget"), TEXT(""), TEXT("")},
		{TEXT("SoftService"), TEXT("\"/Game/Blueprints/BP_Service.BP_Service_C\""), TEXT("/Game/Blueprints/BP_Service.BP_Service_C")},
		{TEXT("WeakTarget"), TargetPath, TargetPath},
		{TEXT("Usable"), TargetPath, TargetPath},
		{TEXT("AssetPath"), TEXT("/Game/Maps/Arena.Arena"), TEXT("/Game/Maps/Arena.Arena")},
		{TEXT("Numbers"), TEXT("(1, 2 ,3)"), TEXT("(1,2,3)")},
		{TEXT("Numbers"), TEXT("()"), TEXT("()")},
		{TEXT("Words"), TEXT("(\"a b\",plain,\"c\\\"d\")"), TEXT("(\"a b\",\"plain\",\"c\\\"d\")")},
		{TEXT("ServiceClasses"), TEXT("(") + ServicePath + TEXT(",\"") + SaveServicePath + TEXT("\")"),
			TEXT("(\"") + ServicePath + TEXT("\",\"") + SaveServicePath + TEXT("\")")},
		{TEXT("NameSet"), TEXT("(Climb,Swim,Climb)"), TEXT("(\"Climb\",\"Swim\")")},
		{TEXT("Loadout"), TEXT("(Spawn=(X=4),Items=(Sword,Shield),Owner=") + TargetPath + TEXT(")"),
			TEXT("(Spawn=(X=4,Y=0,Label=\"\"),Items=(\"Sword\",\"Shield\"),Owner=") + TargetPath + TEXT(")")},
	};
	for (const FRoundTrip& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << TCHAR_TO_UTF8(Case.Property) << " <- " << TCHAR_TO_UTF8(*Case.Text));
		const TCHAR* End = Import(Case.Property, Case.Text);
		ASSERT_NE(End, nullptr);
		// Without PPF_Delimited the value has to use up the whole text, so reading must end at the
		// terminator.
		EXPECT_EQ(*End, 0);
		EXPECT_EQ(Export(Case.Property), Case.Exported);
		// What was written reads back to the same value.
		const FString Exported = Export(Case.Property);
		// The holder still has the value at this point, so importing a container must replace its
		// content: reading (1,2,3) over 1, 2, 3 must not give six elements.
		ASSERT_NE(Import(Case.Property, Exported), nullptr);
		EXPECT_EQ(Export(Case.Property), Exported);
	}
}

TEST_F(PropertyTextTest, MapsUseThePairFormWithEnumKeysStructValuesAndSoftClassKeys)
{
	// Each pair has its own parentheses inside those of the map. The extra spaces, the qualified
	// key and the partly given structs must all be accepted; fields not named start from their
	// defaults.
	const FString Points = TEXT("( (Linux, (X=1)) , (EPropTestPlatform::Console,(Y=2,Label=\"c\")) )");
	ASSERT_NE(Import(TEXT("PointsByPlatform"), Points), nullptr);
	ASSERT_EQ(Holder->PointsByPlatform.Num(), 2);
	EXPECT_EQ(Holder->PointsByPlatform[EPropTestPlatform::Console].Label, FString(TEXT("c")));
	// Export puts a space after the comma inside a pair but none between pairs, and writes short
	// enumerator names.
	EXPECT_EQ(Export(TEXT("PointsByPlatform")), FString(TEXT("((Linux, (X=1,Y=0,Label=\"\")),(Console, (X=0,Y=2,Label=\"c\")))")));

	const FString Overrides = TEXT("((") + ServicePath + TEXT(", ") + SaveServicePath + TEXT("))");
	ASSERT_NE(Import(TEXT("ServiceOverrides"), Overrides), nullptr);
	// The lookup key is rebuilt from the path alone, so it has to compare and hash by path to find
	// the imported entry.
	const TSoftClassPtr<UPropTestService>* Mapped = Holder->ServiceOverrides.Find(TSoftClassPtr<UPropTestService>(FSoftObjectPath(ServicePath)));
	ASSERT_NE(Mapped, nullptr);
	EXPECT_EQ(Mapped->ToString(), SaveServicePath);
	EXPECT_EQ(Export(TEXT("ServiceOverrides")), TEXT("((\"") + ServicePath + TEXT("\", \"") + SaveServicePath + TEXT("\"))"));

	// The three opening parentheses belong to the map, the pair and the key, which is itself a
	// struct.
	ASSERT_NE(Import(TEXT("TargetsByKey"), TEXT("(((TagName=\"Ability.Jump\"), ") + Target->GetPathName() + TEXT("))")), nullptr);
	FPropTestKey Key;
	Key.TagName = TEXT("Ability.Jump");
	EXPECT_EQ(Holder->TargetsByKey.FindRef(Key), Target);
}

TEST_F(PropertyTextTest, MalformedTextFailsAndLeavesTheValueAsItWas)
{
	// The members are filled in beforehand, so a failed import that cleared or partly wrote one of
	// them shows up as a change.
	Holder->bFlag = true;
	Holder->Int8Value = 7;
	Holder->ByteValue = 9;
	Holder->UInt64Value = 11;
	Holder->FloatValue = 2.f;
	Holder->Platform = EPropTestPlatform::Linux;
	Holder->Point = {3, 4, TEXT("keep")};
	Holder->Numbers = {1, 2};
	Holder->NameSet = {TEXT("Keep")};
	Holder->PointsByPlatform.Add(EPropTestPlatform::Windows, {1, 1, TEXT("w")});
	Holder->Target = Target;
	Holder->ServiceClass = UPropTestService::StaticClass();
	Holder->Words = {TEXT("keep")};
	Holder->SoftService = TSoftClassPtr<UPropTestService>(FSoftObjectPath(ServicePath));

	// Many rows sit just outside a limit: 128 and -129 for an int8, -1 and 256 for a byte.
	// Trailing characters make a number fail, so "12abc" is not read as 12. 1e999 is too large
	// even for a double and is rejected, unlike the 1.5e53 that imports as inf. Reference rows
	// name something of the wrong class, something that does not exist, or a path that is cut
	// short.
	const struct
	{
		const TCHAR* Property;
		const TCHAR* Text;
	} Cases[] = {
		{TEXT("bFlag"), TEXT("maybe")},
		{TEXT("bFlag"), TEXT("")},
		{TEXT("Int8Value"), TEXT("128")},
		{TEXT("Int8Value"), TEXT("-129")},
		{TEXT("Int8Value"), TEXT("12abc")},
		{TEXT("Int8Value"), TEXT("1.5")},
		{TEXT("Int8Value"), TEXT("")},
		{TEXT("ByteValue"), TEXT("-1")},
		{TEXT("ByteValue"), TEXT("256")},
		{TEXT("UInt64Value"), TEXT("-1")},
		{TEXT("FloatValue"), TEXT("abc")},
		{TEXT("FloatValue"), TEXT("1.5.5")},
		{TEXT("FloatValue"), TEXT("1e999")},
		{TEXT("Platform"), TEXT("Mac")},
		{TEXT("Platform"), TEXT("7")},
		{TEXT("Platform"), TEXT("")},
		{TEXT("Point"), TEXT("(X=1")},
		{TEXT("Point"), TEXT("(X=1,Y=abc)")},
		{TEXT("Point"), TEXT("X=1")},
		{TEXT("Point"), TEXT("(X=1;Y=2)")},
		{TEXT("Point"), TEXT("(X 1)")},
		{TEXT("Point"), TEXT("(Label=\"open)")},
		{TEXT("Numbers"), TEXT("(1,2")},
		{TEXT("Numbers"), TEXT("(1,x)")},
		{TEXT("Numbers"), TEXT("1,2")},
		{TEXT("NameSet"), TEXT("(A")},
		{TEXT("PointsByPlatform"), TEXT("((Linux (X=1)))")},
		{TEXT("PointsByPlatform"), TEXT("((Mac, (X=1)))")},
		{TEXT("PointsByPlatform"), TEXT("((Linux, (X=1))")},
		{TEXT("PointsByPlatform"), TEXT("(Linux, (X=1))")},
		{TEXT("Target"), TEXT("/Script/CoreUObjectTestModule.PropTestService")},
		{TEXT("Target"), TEXT("/Game/Missing.Missing")},
		{TEXT("Target"), TEXT("PropTestTarget'/Game/Unterminated")},
		{TEXT("Target"), TEXT("")},
		{TEXT("ServiceClass"), TEXT("/Script/CoreUObjectTestModule.PropTestTarget")},
		{TEXT("Words"), TEXT("(\"unterminated)")},
		{TEXT("Words"), TEXT("(\"trailing escape\\")},
		{TEXT("SoftService"), TEXT("not a path")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << TCHAR_TO_UTF8(Case.Property) << " <- " << TCHAR_TO_UTF8(Case.Text));
		const FString Before = Export(Case.Property);
		// Several rows begin with a good part. In (X=1,Y=abc) the first field parses before the
		// second fails, and X must still be 3 afterwards, so nothing may be stored until the whole
		// text has been read.
		EXPECT_EQ(Import(Case.Property, Case.Text), nullptr);
		EXPECT_EQ(Export(Case.Property), Before);
	}
}

TEST_F(PropertyTextTest, StructImportChangesOnlyTheNamedFieldsAndSkipsUnknownOnes)
{
	Holder->Point = {5, 6, TEXT("keep")};
	// To skip an unknown field, the reader has to follow nested parentheses and quotes: the quoted
	// ")" must not close anything and the comma in "x,y" must not split the value. Y stands
	// between two unknown fields to show that reading resumes after the first.
	const TCHAR* End = Import(TEXT("Point"), TEXT("(Unknown=(1,(2,\")\")),Y=9,Other=\"x,y\")"));
	ASSERT_NE(End, nullptr);
	EXPECT_EQ(Holder->Point.X, 5);
	EXPECT_EQ(Holder->Point.Y, 9);
	EXPECT_EQ(Holder->Point.Label, FString(TEXT("keep")));
}

TEST_F(PropertyTextTest, StructExportAgainstDefaultsWritesOnlyWhatDiffers)
{
	Holder->Point = {0, 8, FString()};
	const FPropTestPoint Defaults;
	FString Text;
	// Here a default struct is passed, so fields equal to it are left out. X is 0 on both sides
	// and the labels match, which leaves only Y.
	Property(TEXT("Point"))->ExportTextItem_Direct(Text, &Holder->Point, &Defaults, Holder, PPF_None);
	EXPECT_EQ(Text, FString(TEXT("(Y=8)")));
}

TEST_F(PropertyTextTest, DelimitedStringsAndNamesAreQuotedWithEscapes)
{
	// The value contains the characters that need escaping: double quotes, a backslash and a
	// newline. Delimited export wraps it in quotes and escapes each one, while the plain export
	// below returns it untouched.
	Holder->StringValue = TEXT("say \"hi\"\\\n");
	Holder->NameValue = TEXT("Light Attack");
	EXPECT_EQ(Export(TEXT("StringValue"), PPF_Delimited), FString(TEXT("\"say \\\"hi\\\"\\\\\\n\"")));
	EXPECT_EQ(Export(TEXT("NameValue"), PPF_Delimited), FString(TEXT("\"Light Attack\"")));
	EXPECT_EQ(Export(TEXT("StringValue")), Holder->StringValue);

	// Delimited import stops where the value ends and leaves the rest to the caller.
	const TCHAR* End = Import(TEXT("StringValue"), TEXT("\"a,b\",rest"), PPF_Delimited);
	ASSERT_NE(End, nullptr);
	// The comma inside the quotes belongs to the value; only the one after the closing quote is
	// left over.
	EXPECT_EQ(FString(End), FString(TEXT(",rest")));
	EXPECT_EQ(Holder->StringValue, FString(TEXT("a,b")));
	End = Import(TEXT("NameValue"), TEXT("Unquoted)"), PPF_Delimited);
	ASSERT_NE(End, nullptr);
	// An unquoted name ends before the closing parenthesis, which the reader of an enclosing list
	// still needs to see.
	EXPECT_EQ(*End, TEXT(')'));
	EXPECT_EQ(Holder->NameValue, FName(TEXT("Unquoted")));
}

TEST_F(PropertyTextTest, TextMacrosMustBeCompleteAndEmptyTextIsQuotedWhenDelimited)
{
	// The first macro lacks an argument, the second its closing parenthesis and the third the
	// quotes around its key. Since bare words are accepted as literal text, an incomplete macro
	// must fail rather than be taken as such words.
	EXPECT_EQ(Import(TEXT("TextValue"), TEXT("NSLOCTEXT(\"Hud\", \"Greeting\")")), nullptr);
	EXPECT_EQ(Import(TEXT("TextValue"), TEXT("INVTEXT(\"open\"")), nullptr);
	EXPECT_EQ(Import(TEXT("TextValue"), TEXT("LOCTEXT(Key, \"unquoted key\")")), nullptr);

	ASSERT_NE(Import(TEXT("TextValue"), TEXT("")), nullptr);
	EXPECT_TRUE(Holder->TextValue.IsEmpty());
	// When delimited, an empty text still has to fill its place in a list, so it is written as a
	// pair of quotes.
	EXPECT_EQ(Export(TEXT("TextValue"), PPF_Delimited), FString(TEXT("\"\"")));
}

TEST_F(PropertyTextTest, SingleCastDelegatesWriteObjectAndFunction)
{
	Holder->OnValue.BindUFunction(Target, TEXT("ReceiveValue"));
	const FString Text = Export(TEXT("OnValue"));
	EXPECT_EQ(Text, Target->GetPathName() + TEXT(".ReceiveValue"));

	// Unbound first, so the binding checked below can only have come from the text.
	Holder->OnValue.Unbind();
	ASSERT_NE(Import(TEXT("OnValue"), Text), nullptr);
	EXPECT_EQ(Holder->OnValue.GetUObject(), Target);
	// The object resolves but has no such function, so the import fails and the earlier binding to
	// ReceiveValue stays. None, in contrast, is valid and unbinds.
	EXPECT_EQ(Import(TEXT("OnValue"), Target->GetPathName() + TEXT(".NoSuchFunction")), nullptr);
	EXPECT_EQ(Holder->OnValue.GetFunctionName(), FName(TEXT("ReceiveValue")));
	ASSERT_NE(Import(TEXT("OnValue"), TEXT("None")), nullptr);
	EXPECT_FALSE(Holder->OnValue.IsBound());
}

TEST_F(PropertyTextTest, BytesWithAnEnumUseEnumeratorNames)
{
	// How a TEnumAsByte<EPropTestPlatform> member is registered.
	const FByteProperty Byte(FFieldVariant(), TEXT("Platform"), 0, CPF_None, &StaticEnum<EPropTestPlatform>);
	EXPECT_EQ(Byte.GetCPPType(), FString(TEXT("TEnumAsByte<EPropTestPlatform>")));
	uint8 Value = 0;
	// Works on a bare byte with no owning object. The name is stored as its enumerator's value, 5,
	// the same number the holder's Platform member accepts for Console.
	ASSERT_NE(Byte.ImportText_Direct(TEXT("Console"), &Value, nullptr, PPF_None), nullptr);
	EXPECT_EQ(Value, 5);
	FString Text;
	Byte.ExportTextItem_Direct(Text, &Value, nullptr, nullptr, PPF_None);
	EXPECT_EQ(Text, FString(TEXT("Console")));
	// No enumerator has this name, so the import fails and the byte keeps its 5.
	EXPECT_EQ(Byte.ImportText_Direct(TEXT("Mac"), &Value, nullptr, PPF_None), nullptr);
	EXPECT_EQ(Value, 5);
}
