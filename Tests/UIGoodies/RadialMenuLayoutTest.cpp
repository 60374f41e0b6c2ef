/*
 * Checks how the Slate radial menu shares the circle among its children, where it puts them and
 * what it paints. The fixture shows each menu and ticks once, so sectors, cached geometry and draw
 * elements exist before they are read. Sectors come from the weights and the starting angle;
 * positions then follow from the sector's direction, the preferred radius and the window's width.
 * Expected numbers are worked out by hand, so a changed formula has to be carried into the tables.
 */
#include "Layout/ArrangedChildren.h"
#include "RadialMenuTestFixture.h"
#include "Rendering/DrawElements.h"
#include "Styling/AppStyle.h"
#include "Types/SlateWidgetClassData.h"
#include "Widgets/Images/SImage.h"

namespace
{
	struct FSectorCase
	{
		const char* Name;
		float StartingAngle;
		TArray<TOptional<float>> Weights;
		TArray<float> Angles;
		TArray<float> Widths;
	};

	// Angles and Widths must be equally long. A failed ASSERT leaves this helper but not the
	// calling test; it keeps the loop from asking for slots the menu doesn't have.
	void ExpectSectors(const SRadialMenu& Menu, const TArray<float>& Angles, const TArray<float>& Widths)
	{
		ASSERT_EQ(Menu.NumSlots(), Angles.Num());
		for (int32 Index = 0; Index < Angles.Num(); ++Index)
		{
			SCOPED_TRACE(Index);
			const SRadialMenu::FSlot& Slot = *Menu.GetSlot(Index);
			EXPECT_NEAR(Slot.GetAngle(), Angles[Index], 1e-4);
			EXPECT_NEAR(Slot.GetSectorWidth(), Widths[Index], 1e-4);
			const float Radians = FMath::DegreesToRadians(Angles[Index]);
			EXPECT_NEAR(Slot.GetDirection().X, FMath::Cos(Radians), 1e-6);
			// Angles turn counterclockwise on screen while Slate's Y grows downwards, hence the
			// minus: 90 degrees gives (0, -1), straight up.
			EXPECT_NEAR(Slot.GetDirection().Y, -FMath::Sin(Radians), 1e-6);
		}
	}
}

TEST_F(FRadialMenuTest, SectorsFollowTheClampedWeightsFromTheStartingAngle)
{
	// A width is 360 times the clamped weight over the sum, and an angle is the starting angle
	// plus the widths before it. Weights 1 and 0.5 give 360 / 1.5 = 240 and 120, at 0 and 240. A
	// sector is centred on its angle, so the first spans -120 to 120 and the second 180 to 300:
	// 120 to 180 stays bare and 240 to 300 is covered twice.
	const FSectorCase Cases[] = {
		{"equal weights", 0.f, {{}, {}, {}, {}}, {0, 90, 180, 270}, {90, 90, 90, 90}},
		{"2.0 is built as 1.0", 0.f, {2.f, 1.f}, {0, 180}, {180, 180}},
		{"a negative weight is built as 0", 0.f, {-1.f, 1.f}, {0, 0}, {0, 360}},
		{"unequal weights overlap or leave gaps", 0.f, {1.f, 0.5f}, {0, 240}, {240, 120}},
		{"a zero weight takes no width", 0.f, {1.f, 0.f, 1.f}, {0, 180, 180}, {180, 0, 180}},
		{"starting angle, not wrapped", 300.f, {{}, {}}, {300, 480}, {180, 180}},
		{"every weight zero gives zero widths", 45.f, {0.f, 0.f}, {45, 45}, {0, 0}},
	};
	for (const FSectorCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const TSharedRef<SRadialMenu> Menu = ShowMenu(Case.Weights, [&Case](SRadialMenu::FArguments& Args) { Args.StartingAngle(Case.StartingAngle); });
		ExpectSectors(*Menu, Case.Angles, Case.Widths);
	}
}

TEST_F(FRadialMenuTest, RemovalLeavesTheSectorsUntilTheNextLayout)
{
	const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu();

	// A removal leaves the other sectors and the total where they were.
	Menu->RemoveSlot(Menu->GetChildren()->GetChildAt(1));
	EXPECT_FLOAT_EQ(Menu->GetTotalWeight(), 3.f);
	// The slots left are the former children 0, 2 and 3, still with the quarter circles they got
	// among four.
	ExpectSectors(*Menu, {0, 180, 270}, {90, 90, 90});
	Menu->RemoveSlot(MakeChild());
	EXPECT_EQ(Menu->NumSlots(), 3);

	// The next layout sums the weights the children have now.
	Menu->AddSlot().Weight(1.f)[MakeChild()];
	Menu->ComputeSectors();
	EXPECT_FLOAT_EQ(Menu->GetTotalWeight(), 4.f);
	ExpectSectors(*Menu, {0, 90, 180, 270}, {90, 90, 90, 90});
}

TEST_F(FRadialMenuTest, ChildrenSitOnTheCircleCentredAtHalfTheWidth)
{
	struct FLayoutCase
	{
		const char* Name;
		FVector2D WindowSize;
		// Top left corners in child order: the centre plus the distance along the slot's
		// direction, less half of 40 x 20. Child 0 in the square sits at 200 + 90 - 20 = 270 and
		// 200 - 10 = 190. In the narrow window half the width is 100, so the distance is 50 - 10 =
		// 40 around (100, 100).
		TArray<FVector2D> Positions;
	};
	// Radius 0.5 of half the width (200): 100, less half the child's smaller side (10), so 90 from the centre.
	const FLayoutCase Cases[] = {
		{"square", {400, 400}, {{270, 190}, {180, 100}, {90, 190}, {180, 280}}},
		{"wide: the centre is still (200, 200)", {400, 200}, {{270, 190}, {180, 100}, {90, 190}, {180, 280}}},
		{"narrow", {200, 400}, {{120, 90}, {80, 50}, {40, 90}, {80, 130}}},
	};
	for (const FLayoutCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Must come before the menu is shown, since it restarts the Slate application with a new
		// window.
		SetWindowSize(Case.WindowSize);
		const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu([](SRadialMenu::FArguments& Args) { Args.PreferredRadius(0.5f); });

		FArrangedChildren Arranged(EVisibility::Visible);
		Menu->ArrangeChildren(Menu->GetCachedGeometry(), Arranged);
		ASSERT_EQ(Arranged.Num(), 4);
		for (int32 Index = 0; Index < 4; ++Index)
		{
			SCOPED_TRACE(Index);
			EXPECT_EQ(Arranged[Index].Widget, Menu->GetChildren()->GetChildAt(Index));
			EXPECT_NEAR(Arranged[Index].Geometry.GetAbsolutePosition().X, Case.Positions[Index].X, 1e-3);
			EXPECT_NEAR(Arranged[Index].Geometry.GetAbsolutePosition().Y, Case.Positions[Index].Y, 1e-3);
			EXPECT_EQ(Arranged[Index].Geometry.GetLocalSize(), FVector2D(40, 20));
		}
	}
}

TEST_F(FRadialMenuTest, CollapsedChildIsNotArrangedButKeepsItsSectorAndTheMenuWantsNoSize)
{
	const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu([](SRadialMenu::FArguments& Args) { Args.PreferredRadius(0.5f); });
	Menu->GetChildren()->GetChildAt(3)->SetVisibility(EVisibility::Collapsed);
	Tick();

	// The filter lets collapsed widgets through, so a count of 3 means the menu itself left child
	// 3 out.
	FArrangedChildren Arranged(EVisibility::All);
	Menu->ArrangeChildren(Menu->GetCachedGeometry(), Arranged);
	EXPECT_EQ(Arranged.Num(), 3);
	EXPECT_FLOAT_EQ(Menu->GetSlot(3)->GetSectorWidth(), 90.f);

	// The parent sees no desired size; the children's extent is what the layout would need.
	EXPECT_EQ(Menu->GetDesiredSize(), FVector2D::ZeroVector);
	// The extent runs from the origin to the furthest right and bottom edges: child 0 ends at 270
	// + 40 = 310 and 190 + 20 = 210. Collapsed child 3 doesn't count; it would end at 280 + 20 =
	// 300.
	EXPECT_TRUE(Menu->ComputeDesiredSize(1.f).Equals(FVector2D(310, 210), 1e-3));
}

TEST_F(FRadialMenuTest, BackgroundBrushIsPaintedUnderTheChildrenOverTheWholeArea)
{
	const TSharedRef<SRadialMenu> Menu = ShowMenu({}, [](SRadialMenu::FArguments& Args) { Args + SRadialMenu::Slot()[SNew(SImage)]; });
	const TArray<FSlateDrawElement>& Elements = Window->GetDrawElements().GetDrawElements();
	ASSERT_EQ(Elements.Num(), 2);
	const FSlateBrush& Border = *FAppStyle::GetBrush(TEXT("Border"));
	EXPECT_EQ(Elements[0].GetBrush(), Border);
	EXPECT_EQ(Elements[0].GetPaintGeometry().GetLocalSize(), FVector2f(400, 400));
	EXPECT_EQ(Elements[0].GetPaintGeometry().DrawPosition, FVector2f(0, 0));
	EXPECT_EQ(Elements[0].GetTint(), Border.GetTint(FWidgetStyle()));
	EXPECT_EQ(Elements[1].GetBrush(), *SImage::FCoreStyleDefaultBrush());
	EXPECT_EQ(Elements[1].GetLayer(), Elements[0].GetLayer());

	FSlateBrush Tinted;
	Tinted.TintColor = FLinearColor(0.5f, 0.25f, 1.f, 0.5f);
	Menu->SetRadialMenuBrush(&Tinted);
	Tick();
	EXPECT_EQ(Window->GetDrawElements().GetDrawElements()[0].GetTint(), FLinearColor(0.5f, 0.25f, 1.f, 0.5f));

	// A brush of this kind draws nothing, so the child's image is left as the one element.
	const FSlateNoResource Nothing;
	Menu->SetRadialMenuBrush(&Nothing);
	Tick();
	ASSERT_EQ(Window->GetDrawElements().GetDrawElements().Num(), 1);
	EXPECT_EQ(Window->GetDrawElements().GetDrawElements()[0].GetBrush(), *SImage::FCoreStyleDefaultBrush());
}

TEST_F(FRadialMenuTest, WidgetTypeIsRegisteredWithImageInvalidatingLayout)
{
	const FSlateWidgetClassData* ClassData = FSlateWidgetClassData::FindWidgetClass(TEXT("SRadialMenu"));
	ASSERT_NE(ClassData, nullptr);
	EXPECT_EQ(ClassData, &SRadialMenu::StaticWidgetClass());
	EXPECT_EQ(ClassData->GetParent(), &SPanel::StaticWidgetClass());
	const FSlateAttributeDescriptor::FAttribute* Image = ClassData->GetAttributeDescriptor().FindAttribute(TEXT("Image"));
	ASSERT_NE(Image, nullptr);
	EXPECT_EQ(Image->InvalidationReason, EInvalidateWidgetReason::Layout);

	const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu();
	EXPECT_EQ(Menu->GetType(), FName(TEXT("SRadialMenu")));
	EXPECT_EQ(Menu->GetVisibility(), EVisibility::SelfHitTestInvisible);
}
