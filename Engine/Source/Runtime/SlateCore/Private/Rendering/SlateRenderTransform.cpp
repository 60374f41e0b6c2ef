/*
 * Inverts a 2D render transform through its determinant; a matrix that is nearly singular has no
 * usable inverse and yields the identity.
 */
#include "Rendering/SlateRenderTransform.h"

FSlateRenderTransform FSlateRenderTransform::Inverse() const
{
	const float Det = M00 * M11 - M01 * M10;
	if (FMath::IsNearlyZero(Det))
	{
		return FSlateRenderTransform();
	}

	const float InvDet = 1.f / Det;
	const float I00 = M11 * InvDet;
	const float I01 = -M01 * InvDet;
	const float I10 = -M10 * InvDet;
	const float I11 = M00 * InvDet;
	// Runs the negated translation through the inverse matrix: scale 2 with translation (10, 4)
	// inverts to scale 0.5 with translation (-5, -2).
	const FVector2f InvTranslation(-(Translation.X * I00 + Translation.Y * I10), -(Translation.X * I01 + Translation.Y * I11));
	return FSlateRenderTransform(I00, I01, I10, I11, InvTranslation);
}
