/*
 * Creates a font measure along with each renderer, which then holds it.
 */
#include "Rendering/SlateRenderer.h"
#include "Fonts/FontMeasure.h"

FSlateRenderer::FSlateRenderer()
	: FontMeasure(FSlateFontMeasure::Create())
{
}
