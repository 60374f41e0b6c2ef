/*
 * Looks up built-in collision settings by profile name in a fixed table. The table is built on the
 * first lookup and then kept, so the returned pointers stay valid while the program runs.
 * UCollisionProfile::LoadProfileConfig sets up the same names and settings separately, so a change
 * to one needs the same change in the other; profiles from config do not appear here.
 */
#include "Collision/CollisionProfiles.h"

namespace
{
	struct FNamedProfile
	{
		const TCHAR* Name;
		FCollisionProfile Profile;
	};

	FCollisionProfile MakeProfile(ECollisionEnabled::Type CollisionEnabled, ECollisionChannel ObjectType, ECollisionResponse AllChannels)
	{
		FCollisionProfile Profile;
		Profile.CollisionEnabled = CollisionEnabled;
		Profile.ObjectType = ObjectType;
		Profile.Responses.SetAllChannels(AllChannels);
		return Profile;
	}

	// A separate function because the table's initializer list needs a finished value, and this
	// profile differs from its base in one channel.
	FCollisionProfile MakePawnProfile()
	{
		FCollisionProfile Profile = MakeProfile(ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Block);
		// Pawns do not hide what is behind them from visibility traces.
		Profile.Responses.SetResponse(ECC_Visibility, ECR_Ignore);
		return Profile;
	}

	const TArray<FNamedProfile>& GetBuiltInProfiles()
	{
		// A function-local static is initialized once, even when several threads make the first
		// call together.
		static const TArray<FNamedProfile> Profiles = {
			{TEXT("NoCollision"), MakeProfile(ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore)},
			{TEXT("BlockAll"), MakeProfile(ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block)},
			{TEXT("BlockAllDynamic"), MakeProfile(ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block)},
			{TEXT("OverlapAll"), MakeProfile(ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECR_Overlap)},
			{TEXT("OverlapAllDynamic"), MakeProfile(ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap)},
			{TEXT("Pawn"), MakePawnProfile()},
			{TEXT("PhysicsActor"), MakeProfile(ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block)},
		};
		return Profiles;
	}
}

const FCollisionProfile* FindCollisionProfile(FName ProfileName)
{
	for (const FNamedProfile& Named : GetBuiltInProfiles())
	{
		if (ProfileName == FName(Named.Name))
		{
			return &Named.Profile;
		}
	}
	return nullptr;
}
