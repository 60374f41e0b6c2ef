// The hero's reaction montages, chosen by the character base by the hit's direction and by the kind of death.
#include "DemoReactions.h"

#include "Animation/AnimMontage.h"
#include "Content/ContentRegistry.h"
#include "UObject/Package.h"

namespace
{
	const TCHAR* const HitReactBackPath = TEXT("/Game/Characters/AM_HitReactBack.AM_HitReactBack");
	const TCHAR* const FallDeathPath = TEXT("/Game/Characters/AM_FallDeath.AM_FallDeath");

	// Makes a montage that has a length but is given no animation tracks. The package and object
	// names must be the two halves of the path the factory is registered under. With both blend
	// times at zero, the montage is at full weight from its start to its end.
	UAnimMontage* NewMontage(const TCHAR* PackageName, const TCHAR* Name, float Length)
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>(CreatePackage(PackageName), UAnimMontage::StaticClass(), FName(Name), RF_Public);
		Montage->SetCompositeLength(Length);
		Montage->BlendIn.SetBlendTime(0.f);
		Montage->BlendOut.SetBlendTime(0.f);
		return Montage;
	}

	// Pairs a montage with the tag it is to be chosen by. RequestGameplayTag with its default
	// arguments reports an error for a tag that isn't registered, so the project's tag list has to
	// contain the tags passed here.
	FTagedAnimMontage Entry(const TCHAR* MontagePath, const TCHAR* Tag)
	{
		FTagedAnimMontage Tagged;
		Tagged.Montage = LoadObject<UAnimMontage>(nullptr, MontagePath);
		Tagged.MontageTags.AddTag(FGameplayTag::RequestGameplayTag(FName(Tag)));
		return Tagged;
	}

	struct FDemoReactionAssets
	{
		FDemoReactionAssets()
		{
			FContentRegistry& Registry = FContentRegistry::Get();
			Registry.RegisterFactory(FSoftObjectPath(HitReactBackPath), []() -> UObject* { return NewMontage(TEXT("/Game/Characters/AM_HitReactBack"), TEXT("AM_HitReactBack"), 0.5f); });
			// Keeps only a recipe: the montage is created when the factory is run, not while
			// static objects are being constructed.
			Registry.RegisterFactory(FSoftObjectPath(FallDeathPath), []() -> UObject* { return NewMontage(TEXT("/Game/Characters/AM_FallDeath"), TEXT("AM_FallDeath"), 1.f); });
		}
	};

	const FDemoReactionAssets GDemoReactionAssets;
}

namespace DemoReactions
{
	TArray<FTagedAnimMontage> LoadHeroDamageMontages()
	{
		return {Entry(HitReactBackPath, TEXT("Damage.Direction.Back"))};
	}

	TArray<FTagedAnimMontage> LoadHeroDeathMontages()
	{
		return {Entry(FallDeathPath, TEXT("Damage.Type.Fall"))};
	}
}
