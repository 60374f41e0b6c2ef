/*
 * Keeps a single FreeType face for the whole process and reads its metrics in pixels. The face has
 * one current size shared by all callers, so each metric query passes through SetPixelSize before
 * touching it. If the library or the font cannot be loaded, the face stays null and the metrics
 * come back as 0.
 */
#include "Fonts/FreeTypeFace.h"
#include "Fonts/FontMeasure.h"

#include <ft2build.h>
#include FT_FREETYPE_H

struct FFreeTypeFace::FState
{
	FT_Library Library = nullptr;
	FT_Face Face = nullptr;
	// SetPixelSize rejects sizes of zero and below, so -1 matches no accepted size and the first
	// query sets the face up.
	float CurrentPixelSize = -1.f;
};

FFreeTypeFace& FFreeTypeFace::Get()
{
	static FFreeTypeFace Instance;
	return Instance;
}

FFreeTypeFace::FFreeTypeFace()
	: State(new FState)
{
	if (FT_Init_FreeType(&State->Library) != 0)
	{
		State->Library = nullptr;
		return;
	}
	if (FT_New_Face(State->Library, FSlateFontMeasure::GetDefaultFontFile(), 0, &State->Face) != 0)
	{
		State->Face = nullptr;
	}
}

FFreeTypeFace::~FFreeTypeFace()
{
	// The face goes first, because FT_Done_FreeType also destroys the faces still open in the
	// library.
	if (State->Face)
	{
		FT_Done_Face(State->Face);
	}
	if (State->Library)
	{
		FT_Done_FreeType(State->Library);
	}
	delete State;
}

bool FFreeTypeFace::SetPixelSize(float PixelSize)
{
	if (!State->Face || PixelSize <= 0.f)
	{
		return false;
	}
	if (State->CurrentPixelSize != PixelSize)
	{
		// 26.6 fixed point at 72 dpi, so one point is one pixel.
		if (FT_Set_Char_Size(State->Face, 0, FT_F26Dot6(PixelSize * 64.f), 72, 72) != 0)
		{
			return false;
		}
		// Recorded only after success, so a size that failed is tried again at the next query.
		State->CurrentPixelSize = PixelSize;
	}
	return true;
}

double FFreeTypeFace::GetAdvance(uint32 Previous, uint32 Codepoint, float PixelSize)
{
	if (!SetPixelSize(PixelSize))
	{
		return 0;
	}

	FT_Face Face = State->Face;
	// A character the font lacks yields glyph 0, the missing-glyph shape, which still has an
	// advance.
	const FT_UInt Glyph = FT_Get_Char_Index(Face, Codepoint);
	double Advance = 0;
	// Without hinting the advance keeps its fraction; it comes in 1/64 pixel, so 544 means 8.5
	// pixels.
	if (FT_Load_Glyph(Face, Glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
	{
		Advance = double(Face->glyph->advance.x) / 64.0;
	}
	// Previous is 0 at the start of a line, where there is no pair to kern.
	if (Previous != 0 && FT_HAS_KERNING(Face))
	{
		FT_Vector Kerning;
		if (FT_Get_Kerning(Face, FT_Get_Char_Index(Face, Previous), Glyph, FT_KERNING_UNFITTED, &Kerning) == 0)
		{
			Advance += double(Kerning.x) / 64.0;
		}
	}
	return Advance;
}

float FFreeTypeFace::GetLineHeight(float PixelSize)
{
	return SetPixelSize(PixelSize) ? float(State->Face->size->metrics.height) / 64.f : 0.f;
}

float FFreeTypeFace::GetAscender(float PixelSize)
{
	return SetPixelSize(PixelSize) ? float(State->Face->size->metrics.ascender) / 64.f : 0.f;
}
