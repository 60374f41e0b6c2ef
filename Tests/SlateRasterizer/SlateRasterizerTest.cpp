/*
 * Renders Slate draw elements to PNG files and reads a result back through Cairo to check its size
 * and single pixels. The fixture creates the application with a 200 x 100 window and shuts it down
 * after each test. Files go below a folder set by a build-time macro.
 */
#include "CoreTestPrinters.h"
#include "Framework/Application/SlateApplication.h"
#include "SlateRasterizer.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SOverlay.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace
{
	const FString OutputFolder = FString(UTF8_TO_TCHAR(SLATE_RASTERIZER_TEST_OUTPUT));

	/** Reads a written PNG back; each pixel as 0xAARRGGBB. */
	struct FPng
	{
		// Cairo returns a surface object even when loading fails, so callers must check IsValid
		// before reading pixels; the destructor releases it in both cases.
		explicit FPng(const FString& Path) : Surface(cairo_image_surface_create_from_png(TCHAR_TO_UTF8(*Path))) {}
		~FPng() { cairo_surface_destroy(Surface); }

		bool IsValid() const { return cairo_surface_status(Surface) == CAIRO_STATUS_SUCCESS; }
		int32 Width() const { return cairo_image_surface_get_width(Surface); }
		int32 Height() const { return cairo_image_surface_get_height(Surface); }
		// X and Y must lie inside the image. Rows are a stride apart in bytes, which can be more
		// than four times the width, so the row is found before the cast to pixels.
		uint32 Pixel(int32 X, int32 Y) const
		{
			// Cairo requires a flush before its pixel memory is read directly.
			cairo_surface_flush(Surface);
			const unsigned char* Row = cairo_image_surface_get_data(Surface) + Y * cairo_image_surface_get_stride(Surface);
			return reinterpret_cast<const uint32*>(Row)[X];
		}

		cairo_surface_t* Surface;
	};
}

class FSlateRasterizerTest : public testing::Test
{
protected:
	void SetUp() override
	{
		FSlateApplication::Create();
		Window = FSlateApplication::Get().AddWindow(SNew(SWindow).ClientSize(FVector2D(200, 100)));
	}
	void TearDown() override
	{
		Window.Reset();
		FSlateApplication::Shutdown();
	}

	TSharedPtr<SWindow> Window;
};

TEST_F(FSlateRasterizerTest, WindowElementsBecomeAPngOfTheWindowSizeDrawnByLayer)
{
	FSlateBrush Red = FSlateColorBrush(FLinearColor::Red);
	FSlateBrush Blue = FSlateColorBrush(FLinearColor::Blue);
	// The blue image is recorded first but lies on a higher layer than the red one above it in the overlay.
	Window->SetContent(SNew(SOverlay)
		+ SOverlay::Slot()[SNew(SBorder).BorderImage(&Red).Padding(20)[SNew(SImage).Image(&Blue)]]
		+ SOverlay::Slot().HAlign(HAlign_Left).VAlign(VAlign_Bottom)[SNew(STextBlock).Text(FText::FromString(TEXT("Loot"))).Font(FSlateFontInfo(10.f))]);
	FSlateApplication::Get().Tick(0.f);
	// One element each for the border, the image and the text.
	ASSERT_EQ(Window->GetDrawElements().GetDrawElements().Num(), 3);

	const FString Path = OutputFolder / TEXT("Nested/Window.png");
	ASSERT_TRUE(FSlateRasterizer::WriteWindowToPNG(*Window, Path));
	const FPng Png(Path);
	ASSERT_TRUE(Png.IsValid());
	EXPECT_EQ(Png.Width(), 200);
	EXPECT_EQ(Png.Height(), 100);
	// (5, 5) falls in the border's padding of 20 and shows red; (100, 50) lies in the image's
	// area, 20..180 x 20..80, and shows blue.
	EXPECT_EQ(Png.Pixel(5, 5), 0xFFFF0000u);
	EXPECT_EQ(Png.Pixel(100, 50), 0xFF0000FFu);

	// Some pixel of the text's row is lit with the text colour.
	bool bTextDrawn = false;
	for (int32 X = 0; X < 40 && !bTextDrawn; ++X)
	{
		// Needs a fully white pixel; blended glyph edges do not count.
		bTextDrawn = Png.Pixel(X, 92) == 0xFFFFFFFFu;
	}
	EXPECT_TRUE(bTextDrawn);
}

TEST_F(FSlateRasterizerTest, NothingIsWrittenForAnEmptySizeOrAnUnwritablePath)
{
	const FSlateWindowElementList Elements;
	EXPECT_FALSE(FSlateRasterizer::WriteElementsToPNG(Elements, 0, 10, OutputFolder / TEXT("Empty.png")));
	EXPECT_FALSE(FSlateRasterizer::WriteElementsToPNG(Elements, 10, 10, FString()));
	EXPECT_FALSE(FSlateRasterizer::WriteElementsToPNG(Elements, 10, 10, TEXT("/proc/no-such-folder/Shot.png")));
	// An empty element list is no reason to refuse: with a valid size and path the image is still
	// written.
	EXPECT_TRUE(FSlateRasterizer::WriteElementsToPNG(Elements, 10, 10, OutputFolder / TEXT("Black.png")));
}
