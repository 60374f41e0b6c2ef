#pragma once

#include "CoreMinimal.h"

/** What happened in the demo, as the content and the headless audio device report it. */
enum class EDemoStoryEvent : uint8
{
	ServiceInit,
	ServicePostStartup,
	ServiceDeinitialize,
	PotionsMenuShown,
	PotionsMenuHidden,
	PotionUsed,
	PauseMenuShown,
	/** The look input came to rest; Rotation is the controller's control rotation then. */
	LookEnded,
	/** Who asked for a weapon for slot What; the content spawned it. */
	WeaponSpawned,
	/** Amount: the fall damage taken on landing. */
	FallDamage,
	/** Amount: Who's health after the change. */
	HealthChanged,
	/** What: "starts" from idle, or "queued" during a swing. */
	AttackPressed,
	MontagePlayed,
	/** What: the montage section playing once the combo notify has been handled. */
	ComboNotify,
	/** Who was hit; Amount: the attack's damage. */
	Hit,
	/** What: the sound; Location: where it plays (zero for a sound in two dimensions). */
	SoundPlayed,
	/** What: the death montage, when one plays. */
	Died,
	/** What: the item; Amount: 1 when it went into the backpack, 0 when there was no room. */
	PickedUp,
	/** What: the item; Who: the equipment slot it went to. */
	Equipped,
	/** What: the backpack's rows, top first, separated by '/': the letter of the item covering each cell, '.' if free. */
	BackpackLayout,
	/** What: the wall whose edge the hero's traces found; Amount: the edge's height. */
	ClimbingEdgeFound,
	/** What: the climbing type the hero's climbing component entered, "None" when it left climbing. */
	ClimbingTypeChanged,
	/** Amount: the height of the top the hero stands on after climbing up. */
	ClimbedUp,
	/** Amount: the ledge spline's key at which the shimmy stopped the hero. */
	ShimmyStopped,
	/** What: the reaction montage the hit plays; the character stays stunned while it plays. */
	Stunned,
	/** What: "jumps" or "cannot jump"; Amount: the jumps made since the character left the ground. */
	JumpPressed,
	/** What: "enters" or "leaves" the water Who wades through. */
	WadingChanged,
	/** Jump was pressed while wading. */
	WadingJump,
	/** What: the four volumes as loaded; Amount: the automatic-quality request. */
	SettingsLoaded,
	/** Amount: 1 when the hardware benchmark ran, 0 when a stored result made it unneeded. */
	BenchmarkRun,
	/** What: the quality selector's options, separated by '/'; Amount: 1 when the settings' quality level is the one selected. */
	QualityListed,
	/** The content applied and saved the settings. */
	SettingsSaved,
	/** Amount: the coins of the current save once the chest's are added. */
	ChestOpened,
	/** What: the slot the save service writes. */
	SaveStarted,
	SaveCompleted,
	/** What: the saved level position, "<level>/<checkpoint>"; Amount: the saved coins. */
	SaveLoaded,
	// The interface widgets.
	/** What: the potion the radial menu's selector points at; Amount: its index. */
	PotionSelected,
	// The name box.
	/** Opened, or shown again; Amount: 1 when the box holds the keyboard's focus. */
	NameBoxOpened,
	/** What: the text the change would have made; the box puts the last accepted text back. */
	NameRefused,
	/** What: the committed text, trimmed. */
	NameCommitted,
	/** What: the error text under the box after the commit, empty when none shows. */
	NameErrorText,
	NameBoxClosed,
};

struct FDemoStoryEvent
{
	FDemoStoryEvent() = default;
	FDemoStoryEvent(EDemoStoryEvent InKind, FString InWho, FString InWhat = FString(), double InAmount = 0.0)
		: Kind(InKind), Who(MoveTemp(InWho)), What(MoveTemp(InWhat)), Amount(InAmount)
	{
	}

	EDemoStoryEvent Kind = EDemoStoryEvent::ServiceInit;
	FString Who;
	FString What;
	double Amount = 0.0;
	FRotator Rotation = FRotator::ZeroRotator;
	FVector Location = FVector::ZeroVector;
	/** Game time of the event; for people only, never compared. */
	double Time = 0.0;
};

/** The demo's story: events in the order they happened, and the story it is expected to tell. */
namespace DemoStory
{
	using FOnRecorded = TFunction<void(const FDemoStoryEvent&)>;

	void SetTime(double Seconds);
	void Record(FDemoStoryEvent Event);
	const TArray<FDemoStoryEvent>& GetEvents();
	/** Forgets the events, so that a new game tells its story from the start. */
	void Reset();
	/** Told of every event as it is recorded (the launcher prints them). */
	void SetOnRecorded(FOnRecorded OnRecorded);

	/** One line for people: "enemy BP_Enemy_C: health is now 40". */
	FString Describe(const FDemoStoryEvent& Event);

	/** What the demo level and its input script are expected to tell, in order. */
	const TArray<FDemoStoryEvent>& GetExpectedStory();
	/** Kinds and names equal, numbers equal to a thousandth. */
	bool Matches(const FDemoStoryEvent& Recorded, const FDemoStoryEvent& Expected);
	/** The first difference between the recorded and the expected story; empty when they agree. */
	FString FindMismatch(const TArray<FDemoStoryEvent>& Recorded);
}
