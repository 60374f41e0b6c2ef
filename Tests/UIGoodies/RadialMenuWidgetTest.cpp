/*
 * Checks the radial menu as content uses it: a reflected panel with slots, a selection event, a
 * background brush and a dynamic material that mirrors the selector. MakePanel creates the panel
 * with its children and a listener, Show builds the Slate widget into the window, and the tests
 * then compare both sides. The panel outlives its Slate widget, so several tests act before Show,
 * after ReleaseSlateResources and after a second Show to pin down what is kept. Selections and
 * stick input travel from the Slate widget back to the listener and the material's parameters.
 */
#include "Components/Image.h"
#include "Content/PropertyValue.h"
#include "Engine/Texture2D.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "RadialMenu/RadialMenu.h"
#include "RadialMenu/RadialMenuSlot.h"
#include "RadialMenuSelectionLog.h"
#include "RadialMenuTestFixture.h"
#include "Rendering/DrawElements.h"
#include "Slate/SlateBrushAsset.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
	/** The content's side of a radial menu: the panel, its children and a listener of its selection event. */
	class FRadialMenuWidgetTest : public FRadialMenuTest
	{
	protected:
		template <typename T>
		T* New(const TCHAR* Name = TEXT(""))
		{
			return NewObject<T>(GetTransientPackage(), FName(Name));
		}

		// Log is bound before a Slate widget exists, so it hears selections from the first one on.
		// Another call replaces Log, which then holds just the new panel's selections.
		URadialMenu* MakePanel(int32 NumChildren)
		{
			URadialMenu* Panel = New<URadialMenu>(TEXT("Potions"));
			for (int32 Index = 0; Index < NumChildren; ++Index)
			{
				Panel->AddChild(New<UImage>());
			}
			Log = New<URadialMenuSelectionLog>(TEXT("Log"));
			Panel->OnSelectionChanged.AddDynamic(Log, &URadialMenuSelectionLog::OnSelectionChanged);
			return Panel;
		}
		/** Builds the panel's Slate widget into the window and ticks once. */
		SRadialMenu& Show(URadialMenu* Panel)
		{
			Window->SetContent(Panel->TakeWidget());
			Tick();
			return Slate(Panel);
		}
		// Call it between Show and ReleaseSlateResources, while the panel has a cached widget to
		// dereference.
		static SRadialMenu& Slate(URadialMenu* Panel) { return static_cast<SRadialMenu&>(*Panel->GetCachedWidget()); }
		static URadialMenuSlot* SlotOf(URadialMenu* Panel, int32 Index) { return Cast<URadialMenuSlot>(Panel->GetChildAt(Index)->Slot); }
		// Read by property name through reflection, so a renamed property shows up when the test
		// runs, not when it compiles.
		static UMaterialInstanceDynamic* DynamicMaterial(URadialMenu* Panel)
		{
			return PropertyValue<TObjectPtr<UMaterialInstanceDynamic>>(Panel, TEXT("BorderDynamicMaterial"));
		}
		static void ExpectSectors(URadialMenu* Panel, const TArray<float>& Angles, const TArray<float>& Widths)
		{
			const SRadialMenu& Menu = Slate(Panel);
			ASSERT_EQ(Menu.NumSlots(), Angles.Num());
			for (int32 Index = 0; Index < Angles.Num(); ++Index)
			{
				SCOPED_TRACE(Index);
				EXPECT_NEAR(Menu.GetSlot(Index)->GetAngle(), Angles[Index], 1e-4);
				EXPECT_NEAR(Menu.GetSlot(Index)->GetSectorWidth(), Widths[Index], 1e-4);
			}
		}

		URadialMenuSelectionLog* Log = nullptr;
	};

	// Unset means the instance has no value under this name, which a plain 0 could not be told
	// apart from.
	TOptional<float> ScalarParameter(UMaterialInstanceDynamic* Material, const TCHAR* Name)
	{
		float Value = 0.f;
		return Material->GetScalarParameterValue(Name, Value) ? TOptional<float>(Value) : TOptional<float>();
	}
}

TEST_F(FRadialMenuWidgetTest, DefaultPanelPlacesFourChildrenRightUpLeftDown)
{
	URadialMenu* Panel = MakePanel(4);
	EXPECT_EQ(Panel->Visibility, ESlateVisibility::SelfHitTestInvisible);
	EXPECT_TRUE(PropertyValue<bool>(Panel, TEXT("bMouseAsAnalogCursor")));
	EXPECT_EQ(PropertyValue<EAnalogStickType>(Panel, TEXT("StickType")), EAnalogStickType::LeftStick);
	EXPECT_EQ(Panel->Background, FSlateBrush());
	EXPECT_EQ(Panel->GetSelectedSlot(), INDEX_NONE);
	// Without a Slate widget a selection is dropped rather than kept for later: nothing is
	// announced now, and after Show the selected slot is still INDEX_NONE.
	Panel->SelectSlot(0);
	EXPECT_TRUE(Log->Selections.IsEmpty());

	SRadialMenu& Menu = Show(Panel);
	EXPECT_EQ(Menu.GetType(), FName(TEXT("SRadialMenu")));
	EXPECT_EQ(Menu.GetVisibility(), EVisibility::SelfHitTestInvisible);
	ExpectSectors(Panel, {0, 90, 180, 270}, {90, 90, 90, 90});
	EXPECT_EQ(SlotOf(Panel, 0)->Parent, Panel);
	EXPECT_EQ(Panel->GetSelectedSlot(), INDEX_NONE);

	// The panel paints its own Background once its properties are synchronised.
	EXPECT_EQ(Window->GetDrawElements().GetDrawElements()[0].GetBrush(), Panel->Background);
}

TEST_F(FRadialMenuWidgetTest, SlateSlotsClampWeightsWhenBuiltAndSetWeightOnlyRaisesNegatives)
{
	URadialMenu* Panel = MakePanel(2);
	SlotOf(Panel, 0)->SetWeight(2.f);
	Show(Panel);

	// Once built, GetWeight reports the Slate slot's clamped weight while the Weight property
	// keeps the 2 it was given.
	EXPECT_FLOAT_EQ(SlotOf(Panel, 0)->GetWeight(), 1.f);
	EXPECT_FLOAT_EQ(PropertyValue<float>(SlotOf(Panel, 0), TEXT("Weight")), 2.f);
	ExpectSectors(Panel, {0, 180}, {180, 180});

	SlotOf(Panel, 1)->SetWeight(-3.f);
	EXPECT_FLOAT_EQ(PropertyValue<float>(SlotOf(Panel, 1), TEXT("Weight")), -3.f);
	EXPECT_FLOAT_EQ(SlotOf(Panel, 1)->GetWeight(), 0.f);
	// No sector moves until the next child is added; then the weights the children have now count.
	ExpectSectors(Panel, {0, 180}, {180, 180});
	Panel->AddChild(New<UImage>());
	// Weights 1, 0 and 1 sum to 2, so the outer children get 360 / 2 = 180 each. The child set to
	// -3 takes no width, and child 2 therefore has the same angle as child 1.
	ExpectSectors(Panel, {0, 180, 180}, {180, 0, 180});

	// A slot synchronisation passes the property on, unclamped above 1.
	SlotOf(Panel, 0)->SynchronizeProperties();
	EXPECT_FLOAT_EQ(SlotOf(Panel, 0)->GetWeight(), 2.f);
}

TEST_F(FRadialMenuWidgetTest, RemovingAChildKeepsTheOtherSectorsUntilTheNextAddition)
{
	URadialMenu* Panel = MakePanel(4);
	Show(Panel);
	Panel->SelectSlot(3);

	UWidget* Removed = Panel->GetChildAt(1);
	EXPECT_TRUE(Panel->RemoveChild(Removed));
	ExpectSectors(Panel, {0, 180, 270}, {90, 90, 90});
	EXPECT_FALSE(Removed->GetCachedWidget().IsValid());
	// The selection is not moved: it may name no child now.
	EXPECT_EQ(Panel->GetSelectedSlot(), 3);

	Panel->AddChild(New<UImage>());
	ExpectSectors(Panel, {0, 90, 180, 270}, {90, 90, 90, 90});

	// Released, the panel only keeps its slots; a rebuild starts with no selection.
	Panel->ReleaseSlateResources(true);
	EXPECT_EQ(Panel->GetSelectedSlot(), INDEX_NONE);
	// Removing from the released panel leaves three slots, and the rebuild gives each 360 / 3 =
	// 120.
	Panel->RemoveChildAt(0);
	Show(Panel);
	ExpectSectors(Panel, {0, 120, 240}, {120, 120, 120});
	EXPECT_EQ(Panel->GetSelectedSlot(), INDEX_NONE);
}

TEST_F(FRadialMenuWidgetTest, DynamicMaterialFollowsTheSectorsTheSelectorAndTheSelection)
{
	URadialMenu* Panel = MakePanel(4);
	UMaterial* Material = New<UMaterial>(TEXT("M_RadialMenu"));
	Panel->SetBrushFromMaterial(Material);
	SRadialMenu& Menu = Show(Panel);

	// By now the plain material is wrapped in a dynamic instance that has taken its place in
	// Background, so the painted brush and the parameters read below belong to one object.
	UMaterialInstanceDynamic* Instance = DynamicMaterial(Panel);
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->GetParent(), Material);
	EXPECT_EQ(Panel->Background.GetResourceObject(), Instance);
	EXPECT_EQ(Window->GetDrawElements().GetDrawElements()[0].GetBrush().GetResourceObject(), Instance);
	EXPECT_EQ(ScalarParameter(Instance, TEXT("SectorsAmount")), TOptional<float>(4.f));
	// The sector count is there as soon as the panel is shown; the two angles stay unset until the
	// selector moves and a child is selected.
	EXPECT_FALSE(ScalarParameter(Instance, TEXT("SelectorAngle")).IsSet());
	EXPECT_FALSE(ScalarParameter(Instance, TEXT("SelectedSectorAngle")).IsSet());

	App().ProcessAnalogInputEvent(FAnalogInputEvent(EKeys::Gamepad_LeftY, 0, 1.f));
	Tick(60);
	// The selector sets out from 0 and so picks child 0 on its way to child 1.
	EXPECT_EQ(Log->Selections, TArray<int32>({0, 1}));
	EXPECT_EQ(ScalarParameter(Instance, TEXT("SelectedSectorAngle")), TOptional<float>(90.f));
	// The selector may rest up to a degree short of 90, so its parameter is compared with the
	// current angle, whereas the selected sector's angle is exactly the child's.
	EXPECT_EQ(ScalarParameter(Instance, TEXT("SelectorAngle")), TOptional<float>(Menu.GetCurrentAngle()));

	// The drawn sectors keep up with the children, built or not.
	Panel->AddChild(New<UImage>());
	EXPECT_EQ(ScalarParameter(Instance, TEXT("SectorsAmount")), TOptional<float>(5.f));
	Panel->ReleaseSlateResources(true);
	// Removed from the back, so that index 3 still names a child after the first removal. With the
	// Slate widget released, the new count still has to reach the instance.
	Panel->RemoveChildAt(4);
	Panel->RemoveChildAt(3);
	EXPECT_EQ(ScalarParameter(Instance, TEXT("SectorsAmount")), TOptional<float>(3.f));

	// A rebuild keeps the instance; a brush function replaces the resource but the parameters still go to the instance.
	Show(Panel);
	EXPECT_EQ(DynamicMaterial(Panel), Instance);
	UTexture2D* Texture = New<UTexture2D>(TEXT("T_Menu"));
	Panel->SetBrushFromTexture(Texture);
	Tick();
	EXPECT_EQ(Window->GetDrawElements().GetDrawElements()[0].GetBrush().GetResourceObject(), Texture);
	// Three children sit at 0, 120 and 240, and snapping to the last sets both angles to 240.
	Panel->SelectSlot(2);
	EXPECT_EQ(ScalarParameter(Instance, TEXT("SelectedSectorAngle")), TOptional<float>(240.f));
	EXPECT_EQ(ScalarParameter(Instance, TEXT("SelectorAngle")), TOptional<float>(240.f));
}

TEST_F(FRadialMenuWidgetTest, BackgroundWithoutAPlainMaterialMakesNoDynamicMaterialButStillSelects)
{
	struct FBackgroundCase
	{
		const char* Name;
		UObject* Resource;
	};
	UMaterialInstanceDynamic* AlreadyDynamic = UMaterialInstanceDynamic::Create(New<UMaterial>(TEXT("M_Base")), nullptr);
	const FBackgroundCase Cases[] = {
		{"no resource", nullptr},
		{"a texture", New<UTexture2D>(TEXT("T_Background"))},
		{"a dynamic material already", AlreadyDynamic},
	};
	for (const FBackgroundCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		URadialMenu* Panel = MakePanel(4);
		Panel->Background.SetResourceObject(Case.Resource);
		Show(Panel);
		EXPECT_EQ(DynamicMaterial(Panel), nullptr);
		EXPECT_EQ(Panel->Background.GetResourceObject(), Case.Resource);

		// There is no instance to write the angles to, yet the selection is still announced and
		// the focus moves to the child's Slate widget.
		Panel->SelectSlot(1);
		EXPECT_EQ(Log->Selections, TArray<int32>({1}));
		EXPECT_EQ(App().GetUserFocusedWidget(0), Panel->GetChildAt(1)->GetCachedWidget());
	}
	// The panel writes no parameters to a dynamic material it did not make itself, even though
	// that material was shown and a slot selected.
	for (const TCHAR* Parameter : {TEXT("SectorsAmount"), TEXT("SelectorAngle"), TEXT("SelectedSectorAngle")})
	{
		EXPECT_FALSE(ScalarParameter(AlreadyDynamic, Parameter).IsSet());
	}
}

TEST_F(FRadialMenuWidgetTest, SelectingTheSelectedSlotMovesTheSelectorWithoutAnnouncingIt)
{
	URadialMenu* Panel = MakePanel(4);
	Panel->SetBrushFromMaterial(New<UMaterial>(TEXT("M_RadialMenu")));
	SRadialMenu& Menu = Show(Panel);
	Panel->SelectSlot(2);
	EXPECT_EQ(Panel->GetSelectedSlot(), 2);

	// A stick push towards 170 degrees turns the selector within child 2's sector.
	PushStick(170.f);
	Tick();
	// The selector has to be off 180 here, or the second SelectSlot would have nothing to move. At
	// speed 10 a tick covers a sixth of the 10 degrees, which ends near 178.3, well inside the
	// sector from 135 to 225.
	ASSERT_LT(Menu.GetCurrentAngle(), 179.f);
	EXPECT_EQ(ScalarParameter(DynamicMaterial(Panel), TEXT("SelectorAngle")), TOptional<float>(Menu.GetCurrentAngle()));

	Panel->SelectSlot(2);
	EXPECT_FLOAT_EQ(Menu.GetCurrentAngle(), 180.f);
	EXPECT_EQ(ScalarParameter(DynamicMaterial(Panel), TEXT("SelectorAngle")), TOptional<float>(180.f));
	EXPECT_EQ(Log->Selections, TArray<int32>({2}));
}

TEST_F(FRadialMenuWidgetTest, BrushFunctionsChangeBackgroundAndHandItToTheSlateWidget)
{
	URadialMenu* Panel = MakePanel(1);
	UTexture2D* Texture = New<UTexture2D>(TEXT("T_Menu"));
	Panel->SetBrushFromTexture(Texture);
	EXPECT_EQ(Panel->Background.GetResourceObject(), Texture);
	Show(Panel);

	FSlateBrush Tinted;
	Tinted.TintColor = FLinearColor(0.f, 0.5f, 1.f);
	USlateBrushAsset* Asset = New<USlateBrushAsset>(TEXT("SB_Menu"));
	Asset->Brush.TintColor = FLinearColor(1.f, 0.f, 0.f);
	struct FBrushStep
	{
		const char* Name;
		TFunction<void()> Apply;
		FSlateBrush Expected;
	};
	// The steps build on each other: the missing asset comes last so that it has a coloured brush
	// to reset to the default one.
	const FBrushStep Steps[] = {
		{"SetBrush", [&] { Panel->SetBrush(Tinted); }, Tinted},
		{"SetBrushFromAsset", [&] { Panel->SetBrushFromAsset(Asset); }, Asset->Brush},
		{"SetBrushFromAsset with none", [&] { Panel->SetBrushFromAsset(nullptr); }, FSlateBrush()},
	};
	for (const FBrushStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Step.Apply();
		// Repaints; until then the draw elements still hold the previous brush.
		Tick();
		EXPECT_EQ(Panel->Background, Step.Expected);
		EXPECT_EQ(Window->GetDrawElements().GetDrawElements()[0].GetBrush(), Step.Expected);
	}
	Panel->SetBrushFromMaterial(nullptr);
	EXPECT_EQ(Panel->Background.GetResourceObject(), nullptr);
}

TEST_F(FRadialMenuWidgetTest, ContentSeesTheReflectedPanelSlotAndEnum)
{
	const UClass* Menu = Cast<UClass>(StaticFindObject(nullptr, nullptr, TEXT("/Script/UIGoodies.RadialMenu")));
	ASSERT_EQ(Menu, URadialMenu::StaticClass());
	EXPECT_FALSE(Menu->HasAnyClassFlags(CLASS_Abstract));
	TArray<FName> Properties;
	for (TFieldIterator<FProperty> It(Menu, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Properties.Add(It->GetFName());
	}
	// The comparison covers order too, so adding, renaming or moving a property of the panel has
	// to be mirrored here. Inherited ones such as Visibility are left out by ExcludeSuper.
	const TArray<FName> Expected = {TEXT("OnSelectionChanged"), TEXT("Background"), TEXT("StartingAngle"), TEXT("PreferredRadius"),
		TEXT("bMouseAsAnalogCursor"), TEXT("CursorSpeed"), TEXT("StickType"), TEXT("BorderDynamicMaterial")};
	EXPECT_EQ(Properties, Expected);
	EXPECT_TRUE(FindFProperty<FProperty>(Menu, TEXT("OnSelectionChanged"))->HasAnyPropertyFlags(CPF_BlueprintAssignable));
	// Transient keeps the instance, which is made at run time, out of saved content.
	EXPECT_TRUE(FindFProperty<FProperty>(Menu, TEXT("BorderDynamicMaterial"))->HasAnyPropertyFlags(CPF_Transient));
	EXPECT_NE(StaticFindObject(nullptr, nullptr, TEXT("/Script/UIGoodies.RadialMenu:OnSelectionChanged__DelegateSignature")), nullptr);
	for (const TCHAR* Function : {TEXT("GetSelectedSlot"), TEXT("SelectSlot"), TEXT("SetBrush"), TEXT("SetBrushFromAsset"), TEXT("SetBrushFromMaterial"),
			 TEXT("SetBrushFromTexture")})
	{
		EXPECT_NE(Menu->FindFunctionByName(Function), nullptr) << TCHAR_TO_UTF8(Function);
	}

	const UClass* Slot = Cast<UClass>(StaticFindObject(nullptr, nullptr, TEXT("/Script/UIGoodies.RadialMenuSlot")));
	ASSERT_EQ(Slot, URadialMenuSlot::StaticClass());
	EXPECT_NE(FindFProperty<FFloatProperty>(Slot, TEXT("Weight")), nullptr);
	EXPECT_NE(Slot->FindFunctionByName(TEXT("GetWeight")), nullptr);
	EXPECT_NE(Slot->FindFunctionByName(TEXT("SetWeight")), nullptr);
	EXPECT_EQ(GetDefault<URadialMenuSlot>()->GetWeight(), 1.f);

	const UEnum* Stick = Cast<UEnum>(StaticFindObject(nullptr, nullptr, TEXT("/Script/UIGoodies.EAnalogStickType")));
	ASSERT_NE(Stick, nullptr);
	// Checks the number and not just the name, so an enumerator put ahead of RightStick fails
	// here.
	EXPECT_EQ(Stick->GetValueByName(TEXT("EAnalogStickType::RightStick")), 1);
}
