/*
 * Moves a playback position through a montage's linked sections and collects the notifies passed
 * on the way. Advance walks one section at a time, calling GatherNotifies for each stretch before
 * it moves the position, and sets an end flag when a section without a next one runs out. Stopping
 * is separate: Stop starts a blend-out timer that UpdateBlendOut counts down, and neither touches
 * the position.
 */
#include "Animation/AnimMontageInstance.h"

#include "Animation/AnimMontage.h"

namespace
{
	// Sections may link in a loop; one update follows at most this many links, so a huge delta or a loop of empty
	// sections cannot hang the frame.
	constexpr int32 MaxSectionLinksPerUpdate = 256;
}

FAnimMontageInstance::FAnimMontageInstance(UAnimMontage* InMontage, float InPlayRate, float InPosition, int32 InInstanceID)
	: Montage(InMontage), PlayRate(InPlayRate), Position(InPosition), InstanceID(InInstanceID)
{
	CurrentSectionIndex = Montage ? Montage->GetSectionIndexFromPosition(Position) : 0;
}

FName FAnimMontageInstance::GetCurrentSection() const
{
	return Montage ? Montage->GetSectionName(CurrentSectionIndex) : NAME_None;
}

// A failed lookup returns false and leaves the section and position as they were.
bool FAnimMontageInstance::JumpToSectionName(FName SectionName)
{
	const int32 SectionIndex = Montage ? Montage->GetSectionIndex(SectionName) : INDEX_NONE;
	float StartTime = 0.f;
	float EndTime = 0.f;
	if (!Montage || !Montage->GetSectionStartAndEndTime(SectionIndex, StartTime, EndTime))
	{
		return false;
	}
	CurrentSectionIndex = SectionIndex;
	Position = StartTime;
	return true;
}

bool FAnimMontageInstance::Stop(float BlendOutTime)
{
	bStopping = true;
	// Zero, negative and NaN times all become 0, and the call then returns true because no blend
	// is left to run.
	BlendOutTimeRemaining = BlendOutTime > 0.f ? BlendOutTime : 0.f;
	return BlendOutTimeRemaining <= 0.f;
}

bool FAnimMontageInstance::UpdateBlendOut(float DeltaSeconds)
{
	BlendOutTimeRemaining -= DeltaSeconds;
	return BlendOutTimeRemaining <= 0.f;
}

bool FAnimMontageInstance::Advance(float DeltaSeconds, TArray<const FAnimNotifyEvent*>& OutNotifies)
{
	if (bReachedEnd)
	{
		return true;
	}
	float Remaining = DeltaSeconds * PlayRate;
	// The negated comparison also catches NaN, and a zero or negative play rate does not move the
	// position.
	if (!Montage || !(Remaining > 0.f))
	{
		return false;
	}
	for (int32 Links = 0; Links <= MaxSectionLinksPerUpdate; ++Links)
	{
		float SectionStart = 0.f;
		float SectionEnd = 0.f;
		Montage->GetSectionStartAndEndTime(CurrentSectionIndex, SectionStart, SectionEnd);
		// Clamped so that a position already past the section end cannot add time to Remaining
		// below.
		const float ToSectionEnd = FMath::Max(SectionEnd - Position, 0.f);
		// With the position at 0.8, a section end of 1.0 and 0.5 remaining, this pass covers 0.8
		// to 1.0 and leaves 0.3 for the next section.
		const bool bReachesSectionEnd = Remaining >= ToSectionEnd;
		const int32 NextSection = bReachesSectionEnd ? Montage->GetNextSectionIndex(CurrentSectionIndex) : INDEX_NONE;
		const float NewPosition = bReachesSectionEnd ? SectionEnd : Position + Remaining;
		const bool bReachesMontageEnd = bReachesSectionEnd && NextSection == INDEX_NONE;

		// Must run before Position changes, since it needs both ends of the stretch.
		GatherNotifies(Position, NewPosition, bReachesMontageEnd, OutNotifies);
		Position = NewPosition;
		if (!bReachesSectionEnd)
		{
			return false;
		}
		if (bReachesMontageEnd)
		{
			bReachedEnd = true;
			return true;
		}
		Remaining -= ToSectionEnd;
		CurrentSectionIndex = NextSection;
		Montage->GetSectionStartAndEndTime(CurrentSectionIndex, Position, SectionEnd);
		if (!(Remaining > 0.f))
		{
			return false;
		}
	}
	return false;
}

void FAnimMontageInstance::GatherNotifies(float From, float To, bool bIncludeEnd, TArray<const FAnimNotifyEvent*>& OutNotifies) const
{
	// Only entries from here on are sorted, so notifies of an earlier stretch stay in front even
	// when a link jumps back in time.
	const int32 FirstNew = OutNotifies.Num();
	for (const FAnimNotifyEvent& Event : Montage->Notifies)
	{
		const float Start = Event.GetTriggerTime();
		bool bCrossed = false;
		if (Event.NotifyStateClass)
		{
			// A state counts while its window overlaps the stretch, so it is gathered again on
			// each update it spans.
			bCrossed = Start < To && Event.GetEndTriggerTime() > From;
		}
		else if (Event.Notify)
		{
			// The start is inclusive and the end is not, so a notify on the border of two
			// stretches fires once, in the later one. For 0.5 to 1.0, one at 0.5 fires and one at
			// 1.0 waits, unless bIncludeEnd says that nothing follows.
			bCrossed = Start >= From && (Start < To || (bIncludeEnd && Start <= To));
		}
		if (bCrossed)
		{
			// Points into the montage's own list, so the result must not outlive a change to that
			// list.
			OutNotifies.Add(&Event);
		}
	}
	// Stable insertion sort of the new entries by time: the montage keeps its notifies in authoring order.
	for (int32 Index = FirstNew + 1; Index < OutNotifies.Num(); ++Index)
	{
		for (int32 Slot = Index; Slot > FirstNew && OutNotifies[Slot - 1]->GetTriggerTime() > OutNotifies[Slot]->GetTriggerTime(); --Slot)
		{
			Swap(OutNotifies[Slot - 1], OutNotifies[Slot]);
		}
	}
}
