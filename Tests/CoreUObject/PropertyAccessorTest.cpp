/*
 * Checks that reflected access to a property goes through its setter and getter when it has them.
 * Values are written by content class defaults, by text import and by direct property calls, and
 * then the dial's members are inspected. Clamped numbers, trimmed labels and the dial's read and
 * write counters reveal whether the accessors really ran.
 */
#include "Content/ContentClassBuilder.h"
#include "GearDial.h"
#include "ObjectTestFixture.h"
#include "UObject/UnrealType.h"

namespace
{
	using FPropertyAccessorTest = FObjectSystemTest;

	const FProperty* DialProperty(const TCHAR* Name)
	{
		// Asking for the base property type lets one helper serve the number, string and struct
		// members alike.
		return FindFProperty<FProperty>(UGearDial::StaticClass(), Name);
	}
}

// The dial's setters clamp and trim, so a value that arrives unchanged was written past them.
TEST_F(FPropertyAccessorTest, ContentDefaultsAndImportedTextGoThroughTheSetters)
{
	FContentClassBuilder Builder(TEXT("/Game/Tests/BP_Dial"), UGearDial::StaticClass());
	// Both values are ones the setters must alter: 250 is clamped to MaxCharge and the padding
	// around the label is removed.
	Builder.Default(TEXT("Charge"), 250).DefaultText(TEXT("Label"), TEXT("  Main valve  "));
	UClass* DialClass = Builder.Build();
	ASSERT_NE(DialClass, nullptr) << Utf8(FString::Join(Builder.GetErrors(), TEXT("; ")));
	const UGearDial* Defaults = DialClass->GetDefaultObject<UGearDial>();
	EXPECT_EQ(Defaults->Charge, UGearDial::MaxCharge);
	EXPECT_EQ(Defaults->Label, TEXT("Main valve"));

	UGearDial* Dial = NewObject<UGearDial>();
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Text;
		bool bImports;
		int32 Charge;
	};
	// The rows share one dial and run in order: -5 is clamped to 0, 42 is stored as given, and the
	// text that is no number fails and leaves 42.
	const FCase Cases[] = {
		{TEXT("Charge"), TEXT("-5"), true, 0},
		{TEXT("Charge"), TEXT("42"), true, 42},
		{TEXT("Charge"), TEXT("lots"), false, 42},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Utf8(Case.Text));
		EXPECT_EQ(DialProperty(Case.Property)->ImportText_InContainer(Case.Text, Dial, Dial, PPF_None) != nullptr, Case.bImports);
		EXPECT_EQ(Dial->Charge, Case.Charge);
	}

	// A struct's text may give some fields: the others keep the value the setter last took.
	Dial->Stats.Label = TEXT("Brass");
	// Counted from here so that exactly one setter call is expected for the whole struct, not one
	// per field.
	const int32 Writes = Dial->StatsWrites;
	ASSERT_NE(DialProperty(TEXT("Stats"))->ImportText_InContainer(TEXT("(Armor=4)"), Dial, Dial, PPF_None), nullptr);
	EXPECT_EQ(Dial->StatsWrites, Writes + 1);
	EXPECT_EQ(Dial->Stats.Armor, 4);
	EXPECT_EQ(Dial->Stats.Label, TEXT("Brass"));
}

TEST_F(FPropertyAccessorTest, ReflectedReadsAndWritesUseTheAccessorsTheSpecifiersName)
{
	UGearDial* Dial = NewObject<UGearDial>();
	const FProperty* Charge = DialProperty(TEXT("Charge"));
	const FProperty* Label = DialProperty(TEXT("Label"));
	EXPECT_TRUE(Charge->HasSetter() && Charge->HasGetter());
	EXPECT_TRUE(Label->HasSetter());
	EXPECT_FALSE(Label->HasGetter());
	EXPECT_FALSE(DialProperty(TEXT("LastCommit"))->HasSetterOrGetter());

	const int32 TooMuch = 900;
	Charge->SetValue_InContainer(Dial, &TooMuch);
	EXPECT_EQ(Dial->Charge, UGearDial::MaxCharge);
	int32 Read = 0;
	const int32 Reads = Dial->ChargeReads;
	Charge->GetValue_InContainer(Dial, &Read);
	EXPECT_EQ(Read, UGearDial::MaxCharge);
	FString Text;
	Charge->ExportText_InContainer(0, Text, Dial, nullptr, nullptr, PPF_None);
	EXPECT_EQ(Text, TEXT("100"));
	// One read comes from GetValue_InContainer and one from the text export; reading Dial->Charge
	// directly does not count.
	EXPECT_EQ(Dial->ChargeReads, Reads + 2);

	const FString Padded(TEXT(" Spare "));
	Label->SetValue_InContainer(Dial, &Padded);
	EXPECT_EQ(Dial->Label, TEXT("Spare")) << "the private ApplyLabel, which 'Setter = ApplyLabel' names";
	FString Copy;
	// Label has no getter, so this reads the member itself, which holds the text as the setter
	// trimmed it.
	Label->GetValue_InContainer(Dial, &Copy);
	EXPECT_EQ(Copy, TEXT("Spare"));
}
