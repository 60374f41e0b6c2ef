// What the demo level tells when its input script is played: the one place the expected story is written.
#include "DemoStory.h"

namespace
{
	using enum EDemoStoryEvent;

	const TCHAR* const Hero = TEXT("BP_Hero_C");
	const TCHAR* const Enemy = TEXT("BP_Enemy_C");
	const TCHAR* const Service = TEXT("BP_DemoService_C");
	const TCHAR* const Controller = TEXT("controller");
	const TCHAR* const Backpack = TEXT("backpack");
	const TCHAR* const Chest = TEXT("BP_Chest_C");
	const TCHAR* const SaveService = TEXT("BP_SaveService_C");
	const TCHAR* const Slot = TEXT("DemoSlot");
	const TCHAR* const PotionsMenu = TEXT("WBP_PotionsMenu_C");
	const TCHAR* const NameBox = TEXT("WBP_NameBox_C");
	const TCHAR* const HeroNameBox = TEXT("BP_HeroNameBox_C");

	FDemoStoryEvent LookRest(double Pitch, double Yaw)
	{
		FDemoStoryEvent Rest(LookEnded, TEXT("camera"));
		Rest.Rotation = FRotator(Pitch, Yaw, 0.0);
		return Rest;
	}

	FDemoStoryEvent SoundAt(const TCHAR* Sound, const FVector& Location)
	{
		FDemoStoryEvent Played(SoundPlayed, TEXT("sound"), Sound);
		Played.Location = Location;
		return Played;
	}
}

namespace DemoStory
{
	const TArray<FDemoStoryEvent>& GetExpectedStory()
	{
		// The enemy stands at (885, 0, 100): the sword's impact sounds play there.
		const FVector EnemyLocation(885.0, 0.0, 100.0);
		static const TArray<FDemoStoryEvent> Expected = {
			{WeaponSpawned, Hero, TEXT("Slot.Right")},
			{ServiceInit, Service},
			// A fresh settings file: full volumes and the automatic quality, so the benchmark picks it; then saved.
			{SettingsLoaded, TEXT("settings"), TEXT("1.00/1.00/1.00/1.00"), 5.0},
			{BenchmarkRun, TEXT("settings"), TEXT(""), 1.0},
			{QualityListed, TEXT("WBP_SettingsMenu"), TEXT("Low/Medium/High/Epic/Cinematic"), 1.0},
			{SettingsSaved, TEXT("settings")},
			{ServicePostStartup, Service},
			// Ten frames of (+2, +1): yaw follows the mouse's X, pitch its inverted Y; then ten frames back.
			LookRest(-10.0, 20.0),
			{PotionsMenuShown, Controller},
			LookRest(0.0, 0.0),
			// The stick points at the second potion; the selector, turning there from the first, selects both in turn.
			{PotionSelected, PotionsMenu, TEXT("Healing"), 0.0},
			{PotionSelected, PotionsMenu, TEXT("Stamina"), 1.0},
			{PotionsMenuHidden, Controller},
			{PotionUsed, Controller},
			{PauseMenuShown, Controller},
			// Saving: the chest beside the player start is opened for good, and the service saves asynchronously.
			{ChestOpened, Chest, TEXT(""), 25.0},
			{SaveStarted, Controller, Slot},
			{SaveCompleted, Controller, Slot},
			{HealthChanged, Hero, TEXT(""), 75.0},
			{FallDamage, Hero, TEXT(""), 25.0},
			// The hero turns its back on the enemy, whose blow comes from where it stands: the reaction is the one for behind.
			LookRest(0.0, 180.0),
			{Hit, Hero, TEXT(""), 20.0},
			{HealthChanged, Hero, TEXT(""), 55.0},
			{Stunned, Hero, TEXT("AM_HitReactBack")},
			LookRest(0.0, 0.0),
			{AttackPressed, Hero, TEXT("starts")},
			{MontagePlayed, Hero, TEXT("AM_SwordCombo")},
			// The hit is reported to the sword, which plays its impact sound, before the content applies the damage.
			{Hit, Enemy, TEXT(""), 60.0},
			SoundAt(TEXT("SW_SwordHit"), EnemyLocation),
			{HealthChanged, Enemy, TEXT(""), 40.0},
			{AttackPressed, Hero, TEXT("queued")},
			{ComboNotify, Hero, TEXT("Attack2")},
			{Hit, Enemy, TEXT(""), 60.0},
			SoundAt(TEXT("SW_SwordHit"), EnemyLocation),
			{HealthChanged, Enemy, TEXT(""), -20.0},
			{Died, Enemy},
			{PickedUp, Hero, TEXT("DA_Sword"), 1.0},
			{BackpackLayout, Backpack, TEXT("S.../S.../S...")},
			{PickedUp, Hero, TEXT("DA_Shield"), 1.0},
			{BackpackLayout, Backpack, TEXT("SHH./SHH./S...")},
			{PickedUp, Hero, TEXT("DA_Potion"), 1.0},
			{BackpackLayout, Backpack, TEXT("SHHp/SHH./S...")},
			{PickedUp, Hero, TEXT("DA_Potion"), 1.0},
			{BackpackLayout, Backpack, TEXT("SHHp/SHHp/S...")},
			{PickedUp, Hero, TEXT("DA_Potion"), 1.0},
			{BackpackLayout, Backpack, TEXT("SHHp/SHHp/Sp..")},
			{Equipped, TEXT("Equipment.MainHand"), TEXT("DA_Sword")},
			{BackpackLayout, Backpack, TEXT(".HHp/.HHp/.p..")},
			// The climb: the low wall's edge lies at 0.84 of the hero's height, so the climb-up montage made for 0.85
			// plays, not the vault's; later the ledge's shimmy stops at its last key, and the jump lets go.
			{ClimbingEdgeFound, Hero, TEXT("BP_ClimbWall_C"), 150.0},
			{ClimbingTypeChanged, Hero, TEXT("ClimbUp")},
			{MontagePlayed, Hero, TEXT("AM_ClimbUp")},
			{ClimbedUp, Hero, TEXT(""), 150.0},
			{ClimbingTypeChanged, Hero, TEXT("None")},
			{ClimbingEdgeFound, Hero, TEXT("BP_LedgeWall_C"), 600.0},
			{ClimbingTypeChanged, Hero, TEXT("ShimmyClimb")},
			{ShimmyStopped, Hero, TEXT(""), 2.0},
			// The jump that lets go is the climbing component's: the character itself cannot jump while it climbs.
			{JumpPressed, Hero, TEXT("cannot jump"), 0.0},
			{ClimbingTypeChanged, Hero, TEXT("None")},
			// Jumps: a second one while the first still rises, then none after the apex of a single one.
			LookRest(0.0, 90.0),
			{JumpPressed, Hero, TEXT("jumps"), 0.0},
			{JumpPressed, Hero, TEXT("jumps"), 1.0},
			{JumpPressed, Hero, TEXT("jumps"), 0.0},
			{JumpPressed, Hero, TEXT("cannot jump"), 1.0},
			{WadingChanged, Hero, TEXT("enters")},
			{WadingJump, Hero},
			{JumpPressed, Hero, TEXT("cannot jump"), 0.0},
			{WadingChanged, Hero, TEXT("leaves")},
			// Off the ground's edge and below the world's kill height: the health component deals the fall's death.
			{HealthChanged, Hero, TEXT(""), -45.0},
			{Died, Hero, TEXT("AM_FallDeath")},
			// Fallen, the hero is named: a digit is refused, a short commit is trimmed and shows the error, and once N
			// gives the focus back a longer name clears it and closes the box.
			{NameBoxOpened, NameBox, TEXT(""), 1.0},
			{NameRefused, TEXT("BP_NameLetters_C"), TEXT(" ka2")},
			{NameCommitted, HeroNameBox, TEXT("ka")},
			{NameErrorText, HeroNameBox, TEXT("A name has at least three letters")},
			{NameBoxOpened, NameBox, TEXT(""), 1.0},
			{NameCommitted, HeroNameBox, TEXT("kai")},
			{NameErrorText, HeroNameBox, TEXT("")},
			{NameBoxClosed, NameBox},
			// The restart: the save service, first used by the chest's saved-actor component as it begins play, loads the
			// slot, so the chest is gone before it plays and the attack/use button swings the sword.
			{ServiceDeinitialize, Service},
			{SaveLoaded, SaveService, TEXT("DemoLevel/Chest"), 25.0},
			{WeaponSpawned, Hero, TEXT("Slot.Right")},
			{ServiceInit, Service},
			// The second start finds the settings saved: the benchmark's stored result keeps the quality.
			{SettingsLoaded, TEXT("settings"), TEXT("1.00/1.00/1.00/1.00"), 5.0},
			{BenchmarkRun, TEXT("settings"), TEXT(""), 0.0},
			{QualityListed, TEXT("WBP_SettingsMenu"), TEXT("Low/Medium/High/Epic/Cinematic"), 1.0},
			{SettingsSaved, TEXT("settings")},
			{ServicePostStartup, Service},
			{AttackPressed, Hero, TEXT("starts")},
			{MontagePlayed, Hero, TEXT("AM_SwordCombo")},
			{ComboNotify, Hero, TEXT("Attack1")},
			{ServiceDeinitialize, Service},
		};
		return Expected;
	}
}
