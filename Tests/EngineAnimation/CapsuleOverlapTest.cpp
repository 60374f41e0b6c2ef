/*
 * Checks CapsulesOverlap by running one upright capsule against a table of others. Each pair is
 * tested in both argument orders, so a result that depends on which capsule comes first fails too.
 */
#include "Collision/CapsuleOverlap.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CapsuleOverlapTest, CapsulesOverlapWhenTheirSegmentsComeWithinBothRadii)
{
	const FWorldCapsule Upright{FVector(0, 0, -50), FVector(0, 0, 50), 20.0};
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	struct FCase { const char* Name; FWorldCapsule Other; bool bExpected; };
	// Contact counts as overlap: 30 apart equals 20 + 10. The diagonal's near end lies about 42.4
	// from the upright's top end at (0, 0, 50), within 20 + 25. The horizontal one passes that end
	// at about 36.4, beyond 30.
	const FCase Cases[] = {
		{"side by side, touching", {FVector(30, 0, -50), FVector(30, 0, 50), 10.0}, true},
		{"side by side, apart", {FVector(31, 0, -50), FVector(31, 0, 50), 10.0}, false},
		{"sphere above the top cap", {FVector(0, 0, 75), FVector(0, 0, 75), 5.0}, true},
		{"sphere beyond the top cap", {FVector(0, 0, 76), FVector(0, 0, 76), 5.0}, false},
		{"crossing horizontally", {FVector(-100, 0, 0), FVector(100, 0, 0), 1.0}, true},
		{"horizontal, past the end", {FVector(35, -100, 60), FVector(35, 100, 60), 10.0}, false},
		{"diagonal near the cap edge", {FVector(30, 0, 80), FVector(60, 0, 110), 25.0}, true},
		{"negative radius", {FVector(0, 0, 0), FVector(0, 0, 0), -1.0}, false},
		{"NaN radius", {FVector(0, 0, 0), FVector(0, 0, 0), NaN}, false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(CapsulesOverlap(Upright, Case.Other), Case.bExpected) << Case.Name;
		EXPECT_EQ(CapsulesOverlap(Case.Other, Upright), Case.bExpected) << Case.Name << " (swapped)";
	}
}
