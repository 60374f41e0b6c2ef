/*
 * Builds and queries the section layout of a montage. AddAnimCompositeSection keeps sections
 * sorted by start time, and the position and range lookups depend on that order. With no sections,
 * most queries act as if one default section at index 0 spanned the whole length.
 */
#include "Animation/AnimMontage.h"

namespace
{
	// A montage without sections plays as one section of this name, as a new montage asset starts.
	const FName NAME_DefaultSection(TEXT("Default"));
}

void UAnimMontage::SetCompositeLength(float InLength)
{
	SequenceLength = InLength > 0.f ? InLength : 0.f;
}

int32 UAnimMontage::AddAnimCompositeSection(FName InSectionName, float StartTime)
{
	// Names must be unique because sections are looked up and linked by name.
	if (InSectionName.IsNone() || CompositeSections.ContainsByPredicate([InSectionName](const FCompositeSection& Section) { return Section.SectionName == InSectionName; }))
	{
		return INDEX_NONE;
	}
	FCompositeSection NewSection;
	NewSection.SectionName = InSectionName;
	NewSection.SetTime(StartTime);
	int32 InsertIndex = 0;
	// Equal times go after existing ones: adding 2 to starts 0, 2, 5 gives index 2. Later sections
	// shift up, so indices held from before may no longer match.
	while (InsertIndex < CompositeSections.Num() && CompositeSections[InsertIndex].GetTime() <= NewSection.GetTime())
	{
		++InsertIndex;
	}
	CompositeSections.Insert(NewSection, InsertIndex);
	return InsertIndex;
}

int32 UAnimMontage::GetNumSections() const
{
	return CompositeSections.Num() > 0 ? CompositeSections.Num() : 1;
}

int32 UAnimMontage::GetSectionIndex(FName InSectionName) const
{
	if (CompositeSections.Num() == 0)
	{
		return InSectionName == NAME_DefaultSection ? 0 : INDEX_NONE;
	}
	return CompositeSections.IndexOfByPredicate([InSectionName](const FCompositeSection& Section) { return Section.SectionName == InSectionName; });
}

FName UAnimMontage::GetSectionName(int32 SectionIndex) const
{
	if (CompositeSections.Num() == 0)
	{
		return SectionIndex == 0 ? NAME_DefaultSection : NAME_None;
	}
	return CompositeSections.IsValidIndex(SectionIndex) ? CompositeSections[SectionIndex].SectionName : NAME_None;
}

int32 UAnimMontage::GetSectionIndexFromPosition(float Position) const
{
	// Picks the last section starting at or before Position: with starts 0, 2, 5, position 3 gives
	// 1. Positions before the first start give 0.
	int32 Result = 0;
	for (int32 Index = 1; Index < CompositeSections.Num(); ++Index)
	{
		if (CompositeSections[Index].GetTime() <= Position)
		{
			Result = Index;
		}
	}
	return Result;
}

bool UAnimMontage::GetSectionStartAndEndTime(int32 SectionIndex, float& OutStartTime, float& OutEndTime) const
{
	OutStartTime = 0.f;
	OutEndTime = 0.f;
	if (SectionIndex < 0 || SectionIndex >= GetNumSections())
	{
		return false;
	}
	const float Length = GetPlayLength();
	if (CompositeSections.Num() > 0)
	{
		// Clamping makes a section that starts past the end empty: start 5 in length 4 gives 4 to
		// 4.
		OutStartTime = FMath::Min(CompositeSections[SectionIndex].GetTime(), Length);
		OutEndTime = CompositeSections.IsValidIndex(SectionIndex + 1) ? FMath::Min(CompositeSections[SectionIndex + 1].GetTime(), Length) : Length;
	}
	else
	{
		OutEndTime = Length;
	}
	return true;
}

int32 UAnimMontage::GetNextSectionIndex(int32 SectionIndex) const
{
	// The implied default section also lands here, so it has no successor.
	if (!CompositeSections.IsValidIndex(SectionIndex))
	{
		return INDEX_NONE;
	}
	const FName NextName = CompositeSections[SectionIndex].NextSectionName;
	// Resolved by name at each call, so links survive index shifts; a name that matches no section
	// gives INDEX_NONE.
	return NextName.IsNone() ? INDEX_NONE : GetSectionIndex(NextName);
}
