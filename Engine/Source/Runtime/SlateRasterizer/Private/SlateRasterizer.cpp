/*
 * Paints recorded draw elements onto a Cairo image surface and saves it as a PNG. The window entry
 * point supplies only the elements and a rounded client size; the other one checks its input,
 * sorts the elements by layer and hands each to DrawElement. That sets the clip and transforms,
 * then picks a drawing helper, so the helpers work in the element's local space with the origin at
 * its corner.
 */
#include "SlateRasterizer.h"
#include "Fonts/FontMeasure.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "Rendering/DrawElements.h"
#include "Widgets/SWindow.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace
{
	/** The font the text is measured with, as a Cairo font face for the length of one rasterization. */
	class FCairoFont
	{
	public:
		// Each step runs only if the one before succeeded; on failure FontFace stays null, and
		// DrawText then draws nothing.
		FCairoFont()
		{
			if (FT_Init_FreeType(&Library) == 0 && FT_New_Face(Library, FSlateFontMeasure::GetDefaultFontFile(), 0, &Face) == 0)
			{
				FontFace = cairo_ft_font_face_create_for_ft_face(Face, 0);
			}
		}
		// Releases in reverse order of creation: the Cairo face wraps the FreeType face, which
		// belongs to the library. The checks cover a constructor that stopped partway.
		~FCairoFont()
		{
			if (FontFace)
			{
				cairo_font_face_destroy(FontFace);
			}
			if (Face)
			{
				FT_Done_Face(Face);
			}
			if (Library)
			{
				FT_Done_FreeType(Library);
			}
		}

		cairo_font_face_t* Get() const { return FontFace; }

	private:
		FT_Library Library = nullptr;
		FT_Face Face = nullptr;
		cairo_font_face_t* FontFace = nullptr;
	};

	void SetColor(cairo_t* Cairo, const FSlateDrawElement& Element)
	{
		const FColor Color = Element.GetTint().ToFColor(true);
		// Disabled elements get half their alpha: a tint alpha of 255 gives 1.0 normally and 0.5
		// when disabled.
		const double Alpha = Color.A / 255.0 * (EnumHasAnyFlags(Element.GetDrawEffects(), ESlateDrawEffect::DisabledEffect) ? 0.5 : 1.0);
		cairo_set_source_rgba(Cairo, Color.R / 255.0, Color.G / 255.0, Color.B / 255.0, Alpha);
	}

	void ApplyElementTransform(cairo_t* Cairo, const FSlateDrawElement& Element)
	{
		const FSlateRenderTransform& T = Element.GetPaintGeometry().GetAccumulatedRenderTransform();
		cairo_matrix_t Matrix;
		// Cairo takes xx, yx, xy, yy, so M01 is the share of x that goes into the new y. Swapping
		// M01 and M10 would reverse rotations.
		cairo_matrix_init(&Matrix, T.GetM00(), T.GetM01(), T.GetM10(), T.GetM11(), T.GetTranslation().X, T.GetTranslation().Y);
		cairo_transform(Cairo, &Matrix);
	}

	void DrawBox(cairo_t* Cairo, const FSlateDrawElement& Element)
	{
		const FVector2f Size = Element.GetPaintGeometry().GetLocalSize();
		SetColor(Cairo, Element);
		cairo_rectangle(Cairo, 0, 0, Size.X, Size.Y);
		if (Element.GetBrush().GetDrawType() == ESlateBrushDrawType::Border)
		{
			// The stroke is centred on the edge, so half of its width falls outside the box.
			cairo_set_line_width(Cairo, 2.0);
			cairo_stroke(Cairo);
		}
		else
		{
			cairo_fill(Cairo);
		}

		if (Element.GetBrush().GetResourceObject())
		{
			cairo_set_source_rgba(Cairo, 0, 0, 0, 0.35);
			cairo_set_line_width(Cairo, 1.0);
			cairo_move_to(Cairo, 0, 0);
			cairo_line_to(Cairo, Size.X, Size.Y);
			cairo_move_to(Cairo, Size.X, 0);
			cairo_line_to(Cairo, 0, Size.Y);
			cairo_stroke(Cairo);
		}
	}

	void DrawText(cairo_t* Cairo, const FSlateDrawElement& Element, const FCairoFont& Font)
	{
		if (!Font.Get())
		{
			return;
		}
		const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
		const FSlateFontInfo& FontInfo = Element.GetFontInfo();
		cairo_set_font_face(Cairo, Font.Get());
		// Converts points to pixels at 96 per inch: size 12 becomes 16.
		cairo_set_font_size(Cairo, FontInfo.Size * 96.0 / 72.0);
		SetColor(Cairo, Element);

		TArray<FString> Lines;
		// Empty lines are kept, so a blank line still takes up its height.
		Element.GetText().ParseIntoArray(Lines, TEXT("\n"), false);
		const double LineHeight = Measure->GetMaxCharacterHeight(FontInfo);
		const double Baseline = Measure->GetBaseline(FontInfo);
		for (int32 Index = 0; Index < Lines.Num(); ++Index)
		{
			// Cairo places text by its baseline: with a baseline of 12 and a line height of 16,
			// the lines sit at 12, 28 and 44.
			cairo_move_to(Cairo, 0, Baseline + LineHeight * Index);
			cairo_show_text(Cairo, TCHAR_TO_UTF8(*Lines[Index]));
		}
	}

	void DrawLines(cairo_t* Cairo, const FSlateDrawElement& Element)
	{
		const TArray<FVector2D>& Points = Element.GetPoints();
		SetColor(Cairo, Element);
		// The width is in local units, so an element transform that scales also changes the
		// thickness.
		cairo_set_line_width(Cairo, Element.GetThickness());
		cairo_move_to(Cairo, Points[0].X, Points[0].Y);
		for (int32 Index = 1; Index < Points.Num(); ++Index)
		{
			cairo_line_to(Cairo, Points[Index].X, Points[Index].Y);
		}
		cairo_stroke(Cairo);
	}

	void DrawElement(cairo_t* Cairo, const FSlateDrawElement& Element, const FCairoFont& Font)
	{
		cairo_save(Cairo);
		const FSlateRect& Clip = Element.GetClippingRect();
		// Clips before any transform is set, because the rectangle is in window coordinates. A
		// default rectangle means no clipping.
		if (Clip.IsValid() && Clip != FSlateRect())
		{
			cairo_rectangle(Cairo, Clip.Left, Clip.Top, Clip.Right - Clip.Left, Clip.Bottom - Clip.Top);
			cairo_clip(Cairo);
		}
		if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_RotatedBox)
		{
			const FVector2D& Pivot = Element.GetRotationPoint();
			// Turns about the pivot: with pivot (50, 20) and a quarter turn, (60, 20) has offset
			// (10, 0), which becomes (0, 10) and lands on (50, 30). Cairo applies the latest
			// transform to points first, so the element transform below acts before this rotation.
			cairo_translate(Cairo, Pivot.X, Pivot.Y);
			cairo_rotate(Cairo, Element.GetAngle());
			cairo_translate(Cairo, -Pivot.X, -Pivot.Y);
		}
		ApplyElementTransform(Cairo, Element);

		switch (Element.GetElementType())
		{
		case FSlateDrawElement::EElementType::ET_Box:
		case FSlateDrawElement::EElementType::ET_RotatedBox:
			DrawBox(Cairo, Element);
			break;
		case FSlateDrawElement::EElementType::ET_Text:
			DrawText(Cairo, Element, Font);
			break;
		case FSlateDrawElement::EElementType::ET_Lines:
			DrawLines(Cairo, Element);
			break;
		}
		cairo_restore(Cairo);
	}
}

bool FSlateRasterizer::WriteWindowToPNG(const SWindow& Window, const FString& FilePath)
{
	const FVector2D Size = Window.GetClientSizeInScreen();
	return WriteElementsToPNG(Window.GetDrawElements(), FMath::RoundToInt(Size.X), FMath::RoundToInt(Size.Y), FilePath);
}

bool FSlateRasterizer::WriteElementsToPNG(const FSlateWindowElementList& Elements, int32 Width, int32 Height, const FString& FilePath)
{
	if (Width <= 0 || Height <= 0 || FilePath.IsEmpty())
	{
		return false;
	}
	const FString Folder = FPaths::GetPath(FilePath);
	if (!Folder.IsEmpty() && !IFileManager::Get().MakeDirectory(*Folder, true))
	{
		return false;
	}

	// On failure Cairo returns a surface in an error state, not null; drawing on it has no effect
	// and the write below reports the failure.
	cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
	cairo_t* Cairo = cairo_create(Surface);
	cairo_set_source_rgb(Cairo, 0, 0, 0);
	cairo_paint(Cairo);

	// Layers decide what lies above; within a layer the order of recording does.
	TArray<const FSlateDrawElement*> Ordered;
	for (const FSlateDrawElement& Element : Elements.GetDrawElements())
	{
		Ordered.Add(&Element);
	}
	std::stable_sort(Ordered.begin(), Ordered.end(), [](const FSlateDrawElement* A, const FSlateDrawElement* B) { return A->GetLayer() < B->GetLayer(); });

	const FCairoFont Font;
	for (const FSlateDrawElement* Element : Ordered)
	{
		DrawElement(Cairo, *Element, Font);
	}

	cairo_destroy(Cairo);
	const bool bWritten = cairo_surface_write_to_png(Surface, TCHAR_TO_UTF8(*FilePath)) == CAIRO_STATUS_SUCCESS;
	cairo_surface_destroy(Surface);
	return bWritten;
}
