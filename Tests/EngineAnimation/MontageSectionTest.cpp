/*
 * Checks how sections steer a montage: links at a section's end, jumps, and the default section of
 * a montage that has none. Links are written straight into CompositeSections before the montage is
 * played, and position and section name are read back after an update.
 */
#include "AnimTestFixture.h"

using FMontageSectionTest = FAnimInstanceTest;

// Attack1 has no link, so crossing 1.0 ends the play although Attack2 follows in time. In the
// looping montage, 5 s more from 1.25 are five whole laps of the one-second Loop section, which
// brings the position back to 1.25.
TEST_F(FMontageSectionTest, SectionWithoutALinkEndsTheMontageAndLinksPlayOn)
{
	UAnimMontage* Unlinked = MakeMontage(TEXT("AM_Unlinked"), 2.f, {{TEXT("Attack1"), 0.f}, {TEXT("Attack2"), 1.f}});
	AnimInstance->Montage_Play(Unlinked);
	Update(1.25f);
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(Unlinked));
	EXPECT_EQ(TakeLog(), (FAnimTestLog{"BlendingOut AM_Unlinked", "Ended AM_Unlinked"}));

	UAnimMontage* Looping = MakeMontage(TEXT("AM_Looping"), 2.f, {{TEXT("Attack1"), 0.f}, {TEXT("Loop"), 1.f}});
	Looping->CompositeSections[0].NextSectionName = TEXT("Loop");
	Looping->CompositeSections[1].NextSectionName = TEXT("Loop");
	AnimInstance->Montage_Play(Looping);
	Update(1.25f);
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(), FName(TEXT("Loop")));
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Looping), 1.25f);
	Update(5.f);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Looping), 1.25f);
	EXPECT_TRUE(TakeLog().empty());
}

// B and C both start at 1.0, the montage's length, and link to each other. Following those links
// uses up no time, so an update that only waited for its time to run out would never return.
TEST_F(FMontageSectionTest, LoopOfEmptySectionsDoesNotHang)
{
	UAnimMontage* Montage = MakeMontage(TEXT("AM_Empty"), 1.f, {{TEXT("A"), 0.f}, {TEXT("B"), 1.f}, {TEXT("C"), 1.f}});
	Montage->CompositeSections[1].NextSectionName = TEXT("C");
	Montage->CompositeSections[2].NextSectionName = TEXT("B");
	AnimInstance->Montage_Play(Montage, 1.f, EMontagePlayReturnType::MontageLength, 1.f);
	Update(0.5f);
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Montage));
}

TEST_F(FMontageSectionTest, JumpMovesToTheSectionStartWithoutFiringWhatItSkips)
{
	UAnimMontage* Montage = MakeMontage(TEXT("AM_Combo"), 2.f, {{TEXT("Attack1"), 0.f}, {TEXT("Attack2"), 1.f}});
	AddNotify(Montage, TEXT("Skipped"), 0.5f);
	// Nothing is playing yet, so this jump has no effect on the play started next.
	AnimInstance->Montage_JumpToSection(TEXT("Attack2"));
	AnimInstance->Montage_Play(Montage);
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(Montage), FName(TEXT("Attack1")));

	Update(0.25f);
	AnimInstance->Montage_JumpToSection(TEXT("Attack2"), AnimInstance->GetCurrentActiveMontage());
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(), FName(TEXT("Attack2")));
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Montage), 1.f);
	// An unknown section name leaves the position where it was.
	AnimInstance->Montage_JumpToSection(TEXT("NoSuchSection"), Montage);
	EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPosition(Montage), 1.f);

	Update(0.5f);
	EXPECT_TRUE(TakeLog().empty());
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(), FName(TEXT("Attack2")));
}

TEST_F(FMontageSectionTest, MontageWithoutSectionsIsTheDefaultSection)
{
	UAnimMontage* Montage = MakeMontage(TEXT("AM_Plain"), 1.f);
	EXPECT_EQ(Montage->GetNumSections(), 1);
	// A section without a name is refused.
	EXPECT_EQ(Montage->AddAnimCompositeSection(NAME_None, 0.5f), INDEX_NONE);
	AnimInstance->Montage_Play(Montage, 1.f, EMontagePlayReturnType::MontageLength, 0.5f);
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(), FName(TEXT("Default")));
	EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(MakeMontage(TEXT("AM_NotPlaying"), 1.f)), NAME_None);
}
