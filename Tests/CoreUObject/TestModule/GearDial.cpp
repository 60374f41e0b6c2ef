/*
 * Stores dial settings through setters that clamp, trim or count, and announces commits to
 * listeners and then to content.
 */
#include "GearDial.h"

void UGearDial::SetCharge(int32 NewCharge)
{
	Charge = FMath::Clamp(NewCharge, 0, MaxCharge);
}

int32 UGearDial::GetCharge() const
{
	++ChargeReads;
	return Charge;
}

void UGearDial::SetStats(const FGearStats& NewStats)
{
	++StatsWrites;
	Stats = NewStats;
}

void UGearDial::Commit(int32 NewCharge, EGearCommit::Type CommitMethod)
{
	SetCharge(NewCharge);
	LastCommit = CommitMethod;
	// Sends the stored charge, not the argument: a commit of 150 announces 100.
	OnCommitted.Broadcast(Charge, CommitMethod);
	ReceiveCommit(CommitMethod);
}

// Does not broadcast, so dials that follow each other cannot loop.
void UGearDial::MirrorCommit(int32 NewCharge, EGearCommit::Type CommitMethod)
{
	SetCharge(NewCharge);
	LastCommit = CommitMethod;
}

void UGearDial::ApplyLabel(const FString& NewLabel)
{
	Label = NewLabel.TrimStartAndEnd();
}
