/*
 * Tests two capsules by comparing the squared distance between their centre segments with the
 * square of their summed radii, so no square root is needed.
 */
#include "Collision/CapsuleOverlap.h"

namespace
{
	double Clamp01(double Value) { return Value < 0.0 ? 0.0 : (Value > 1.0 ? 1.0 : Value); }

	/** The closest points of two segments, clamped to both; parallel or empty segments fall back to an end. */
	double SegmentDistanceSquared(const FVector& P1, const FVector& Q1, const FVector& P2, const FVector& Q2)
	{
		const FVector D1 = Q1 - P1;
		const FVector D2 = Q2 - P2;
		const FVector R = P1 - P2;
		const double A = FVector::DotProduct(D1, D1);
		const double E = FVector::DotProduct(D2, D2);
		const double F = FVector::DotProduct(D2, R);
		constexpr double Epsilon = 1e-12;
		double S = 0.0;
		double T = 0.0;
		if (A <= Epsilon && E <= Epsilon)
		{
			return FVector::DotProduct(R, R);
		}
		if (A <= Epsilon)
		{
			T = Clamp01(F / E);
		}
		else
		{
			const double C = FVector::DotProduct(D1, R);
			if (E <= Epsilon)
			{
				S = Clamp01(-C / A);
			}
			else
			{
				const double B = FVector::DotProduct(D1, D2);
				const double Denominator = A * E - B * B;
				// The closest point of the two endless lines, clamped to the first segment.
				// Near-parallel lines would divide by almost 0, so S stays 0 and T is fitted to
				// it.
				S = Denominator > Epsilon ? Clamp01((B * F - C * E) / Denominator) : 0.0;
				T = (B * S + F) / E;
				// When T falls off the second segment it is pinned to that end, and S is fitted
				// again to the pinned point.
				if (T < 0.0)
				{
					T = 0.0;
					S = Clamp01(-C / A);
				}
				else if (T > 1.0)
				{
					T = 1.0;
					S = Clamp01((B - C) / A);
				}
			}
		}
		const FVector Between = (P1 + D1 * S) - (P2 + D2 * T);
		return FVector::DotProduct(Between, Between);
	}
}

bool CapsulesOverlap(const FWorldCapsule& A, const FWorldCapsule& B)
{
	// Negated so that NaN, which fails every comparison, is rejected too.
	if (!(A.Radius >= 0.0) || !(B.Radius >= 0.0))
	{
		return false;
	}
	const double Reach = A.Radius + B.Radius;
	return SegmentDistanceSquared(A.Start, A.End, B.Start, B.End) <= Reach * Reach;
}
