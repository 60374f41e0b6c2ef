/*
 * Plays the sound of a hit, found by the surface struck and then by the attack's type, with a
 * random pick among the sounds listed for that pair. A missing attack, entry or sound wave means
 * silence.
 */
#include "Weapon.h"

#include "AttackBase.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundWave.h"

void AWeapon::PlayAttackImpactSound(UAttackBase* Attack, FHitResult HitResult)
{
	if (!Attack)
	{
		return;
	}
	// No fallback to the default surface: a surface without an entry is meant to be silent.
	const TEnumAsByte<EPhysicalSurface> Surface = UPhysicalMaterial::DetermineSurfaceType(HitResult.PhysMaterial.Get());
	const FImpactSoundTypes* SurfaceSounds = ImpactSounds.Find(Surface);
	const FAttackImpactSoundSet* SoundSet = SurfaceSounds ? SurfaceSounds->AttackSounds.Find(Attack->AttackType) : nullptr;
	if (!SoundSet || SoundSet->ImpactSounds.IsEmpty())
	{
		return;
	}
	// Both ends are included, so four sounds give an index from 0 to 3; the empty list has
	// returned above.
	const FAttackImpactSound& Picked = SoundSet->ImpactSounds[FMath::RandRange(0, SoundSet->ImpactSounds.Num() - 1)];
	if (!Picked.SoundWave)
	{
		return;
	}
	if (Picked.PlayAtLocation)
	{
		UGameplayStatics::PlaySoundAtLocation(this, Picked.SoundWave, HitResult.Location, FRotator::ZeroRotator);
	}
	else
	{
		UGameplayStatics::PlaySound2D(this, Picked.SoundWave, 1.f, 1.f, 0.f, nullptr, nullptr, true);
	}
}
