/*
 * Keeps a timed log of what happens in the demo, turns its events into readable sentences and
 * compares a recorded log with the expected one. Other code sets the story's clock and then
 * records events; each is stamped with that clock, appended to one shared list and passed to an
 * optional listener. A static object also hooks the audio recorder, so played sounds enter the
 * same log. The comparison walks both lists in step and reports the first difference as a
 * sentence, or an empty string when they agree. The clock, list and listener are plain globals
 * without locking.
 */
#include "DemoStory.h"

#include "Recording/AudioDeviceRecorder.h"
#include "Sound/SoundBase.h"

namespace
{
	// Moves only through SetTime and Reset, so events recorded between two calls of SetTime share
	// one time and are told apart by their order in the list.
	double GStoryTime = 0.0;
	TArray<FDemoStoryEvent> GEvents;
	DemoStory::FOnRecorded GOnRecorded;

	// Gives the sentence without its subject, which Describe puts in front. The meaning of Amount
	// and What depends on the kind: Amount is a damage figure for Hit, a height for ClimbedUp and
	// a yes-or-no flag for BenchmarkRun.
	FString DescribeAction(const FDemoStoryEvent& Event)
	{
		switch (Event.Kind)
		{
		case EDemoStoryEvent::ServiceInit: return TEXT("Init");
		case EDemoStoryEvent::ServicePostStartup: return TEXT("PostStartup");
		case EDemoStoryEvent::ServiceDeinitialize: return TEXT("Deinitialize");
		case EDemoStoryEvent::PotionsMenuShown: return TEXT("ShowPotionsMenu (the radial menu opens)");
		case EDemoStoryEvent::PotionsMenuHidden: return TEXT("HidePotionsMenu (the radial menu closes)");
		case EDemoStoryEvent::PotionUsed: return TEXT("OnUsePotionInput (a potion is used)");
		case EDemoStoryEvent::PauseMenuShown: return TEXT("ShowPauseMenu (the content opens its pause menu)");
		case EDemoStoryEvent::LookEnded: return FString::Printf(TEXT("the look comes to rest at pitch %.1f, yaw %.1f"), Event.Rotation.Pitch, Event.Rotation.Yaw);
		case EDemoStoryEvent::WeaponSpawned: return FString::Printf(TEXT("the combat component asks for its %s weapon; the content spawns it"), *Event.What);
		case EDemoStoryEvent::FallDamage: return FString::Printf(TEXT("lands and takes %.0f fall damage"), Event.Amount);
		case EDemoStoryEvent::HealthChanged: return FString::Printf(TEXT("health is now %.0f"), Event.Amount);
		case EDemoStoryEvent::AttackPressed: return FString::Printf(TEXT("attack pressed: the attack %s"), *Event.What);
		case EDemoStoryEvent::MontagePlayed: return FString::Printf(TEXT("plays %s"), *Event.What);
		case EDemoStoryEvent::ComboNotify: return FString::Printf(TEXT("combo notify: the montage plays section %s"), *Event.What);
		case EDemoStoryEvent::Hit: return FString::Printf(TEXT("is hit by the swing for %.0f"), Event.Amount);
		case EDemoStoryEvent::SoundPlayed: return FString::Printf(TEXT("%s plays at %s"), *Event.What, *Event.Location.ToString());
		case EDemoStoryEvent::Died: return Event.What.IsEmpty() ? FString(TEXT("dies")) : FString::Printf(TEXT("dies and plays %s"), *Event.What);
		// Amount serves as a flag here: zero or less adds " (no room)" to the sentence.
		case EDemoStoryEvent::PickedUp: return FString::Printf(TEXT("picks up %s%s"), *Event.What, Event.Amount > 0.0 ? TEXT("") : TEXT(" (no room)"));
		case EDemoStoryEvent::Equipped: return FString::Printf(TEXT("equips %s into %s"), *Event.What, *Event.Who);
		// What holds the slots parted by slashes, and each slash becomes a border: "Sword/Shield"
		// reads "holds |Sword| |Shield|". An empty slot between two slashes still shows, as "| |"
		// with nothing inside.
		case EDemoStoryEvent::BackpackLayout: return FString::Printf(TEXT("holds |%s|"), *Event.What.Replace(TEXT("/"), TEXT("| |")));
		case EDemoStoryEvent::ClimbingEdgeFound: return FString::Printf(TEXT("traces find the edge of %s at height %.0f"), *Event.What, Event.Amount);
		case EDemoStoryEvent::ClimbingTypeChanged: return FString::Printf(TEXT("climbing type is now %s"), *Event.What);
		case EDemoStoryEvent::ClimbedUp: return FString::Printf(TEXT("stands on top of the wall at height %.0f"), Event.Amount);
		case EDemoStoryEvent::ShimmyStopped: return FString::Printf(TEXT("shimmies to the ledge's end (key %.0f) and stops there"), Event.Amount);
		case EDemoStoryEvent::Stunned: return FString::Printf(TEXT("is stunned and plays %s"), *Event.What);
		case EDemoStoryEvent::JumpPressed: return FString::Printf(TEXT("jump pressed after %.0f jumps: %s"), Event.Amount, *Event.What);
		// What must be exactly the word the water records: "enters" reads as wading, and anything
		// else reads as walking.
		case EDemoStoryEvent::WadingChanged: return FString::Printf(TEXT("%s the water: %s"), *Event.What, Event.What == TEXT("enters") ? TEXT("wading") : TEXT("walking"));
		case EDemoStoryEvent::WadingJump: return TEXT("tries to jump while wading");
		case EDemoStoryEvent::SettingsLoaded: return FString::Printf(TEXT("loaded with volumes %s and automatic quality %.0f"), *Event.What, Event.Amount);
		case EDemoStoryEvent::BenchmarkRun: return Event.Amount > 0.0 ? TEXT("the hardware benchmark runs and picks the quality") : TEXT("a stored benchmark result keeps the quality");
		case EDemoStoryEvent::QualityListed: return FString::Printf(TEXT("lists %s%s"), *Event.What, Event.Amount > 0.0 ? TEXT(", the chosen level selected") : TEXT(", the chosen level not selected"));
		case EDemoStoryEvent::SettingsSaved: return TEXT("applied and saved");
		case EDemoStoryEvent::ChestOpened: return FString::Printf(TEXT("is opened for good: the save now holds %.0f coins"), Event.Amount);
		case EDemoStoryEvent::SaveStarted: return FString::Printf(TEXT("saving to slot %s started"), *Event.What);
		case EDemoStoryEvent::SaveCompleted: return FString::Printf(TEXT("saving to slot %s completed"), *Event.What);
		case EDemoStoryEvent::SaveLoaded: return FString::Printf(TEXT("loads the save: level position %s, %.0f coins"), *Event.What, Event.Amount);
		case EDemoStoryEvent::PotionSelected: return FString::Printf(TEXT("the stick turns the selector to the %s potion (child %.0f)"), *Event.What, Event.Amount);
		case EDemoStoryEvent::NameBoxOpened: return Event.Amount > 0.0 ? TEXT("is shown with the keyboard's focus") : TEXT("is shown without the keyboard's focus");
		case EDemoStoryEvent::NameRefused: return FString::Printf(TEXT("refuses \"%s\": only letters and spaces"), *Event.What);
		case EDemoStoryEvent::NameCommitted: return FString::Printf(TEXT("commits \"%s\""), *Event.What);
		case EDemoStoryEvent::NameErrorText: return Event.What.IsEmpty() ? FString(TEXT("shows no error")) : FString::Printf(TEXT("shows the error \"%s\""), *Event.What);
		case EDemoStoryEvent::NameBoxClosed: return TEXT("closes");
		}
		// Reached only by a kind that has no case above. Describe would then show just the name
		// and a colon, so a new kind needs its own case.
		return FString();
	}

	bool NearlyEqual(double A, double B)
	{
		// An absolute tolerance: 50.0004 matches 50, while 50.002 does not. Angles are not
		// wrapped, so a yaw of 180 and one of -180 count as different.
		return FMath::Abs(A - B) <= 1e-3;
	}

	/** What would be heard is part of the story. */
	struct FListenToSounds
	{
		FListenToSounds()
		{
			// Set up while static objects are constructed, so sounds are recorded without any call
			// from the demo. It takes the recorder's sound callback for the story.
			FAudioDeviceRecorder::Get().SetOnSoundPlayed([](const FActiveSound& Played)
			{
				FDemoStoryEvent Sound(EDemoStoryEvent::SoundPlayed, TEXT("sound"), Played.Sound->GetName());
				// A sound played without a position is recorded at the origin, which gives the
				// comparison a fixed value to match.
				Sound.Location = Played.bLocationDefined ? Played.Location : FVector::ZeroVector;
				DemoStory::Record(Sound);
			});
		}
	};
	const FListenToSounds GListenToSounds;
}

namespace DemoStory
{
	void SetTime(double Seconds)
	{
		GStoryTime = Seconds;
	}

	// Takes its own copy so that it can stamp the time; whatever Time the caller had set is
	// overwritten. The event is in the list before the listener hears of it, so a listener that
	// calls GetEvents finds it there as the last one.
	void Record(FDemoStoryEvent Event)
	{
		Event.Time = GStoryTime;
		GEvents.Add(Event);
		if (GOnRecorded)
		{
			GOnRecorded(Event);
		}
	}

	// Hands out the live list, not a copy: it grows with later records and is emptied by Reset.
	// Copy it to keep a snapshot.
	const TArray<FDemoStoryEvent>& GetEvents()
	{
		return GEvents;
	}

	// Clears the events and the clock but leaves the listener in place, so it goes on hearing the
	// next story.
	void Reset()
	{
		GEvents.Reset();
		GStoryTime = 0.0;
	}

	void SetOnRecorded(FOnRecorded OnRecorded)
	{
		GOnRecorded = MoveTemp(OnRecorded);
	}

	FString Describe(const FDemoStoryEvent& Event)
	{
		const FString Action = DescribeAction(Event);
		// For Equipped, Who is the place the item goes into and already stands in the sentence, so
		// "Who: " is not put in front. An event with an empty Who is shown by its action alone.
		if (Event.Kind == EDemoStoryEvent::Equipped || Event.Who.IsEmpty())
		{
			return Action;
		}
		return Event.Who + TEXT(": ") + Action;
	}

	// Time is left out on purpose of the comparison: the same event at another moment still
	// matches, and only the order counts. Kind and texts must be equal, while numbers, angles and
	// positions may differ by up to 0.001.
	bool Matches(const FDemoStoryEvent& Recorded, const FDemoStoryEvent& Expected)
	{
		return Recorded.Kind == Expected.Kind && Recorded.Who == Expected.Who && Recorded.What == Expected.What
			&& NearlyEqual(Recorded.Amount, Expected.Amount) && NearlyEqual(Recorded.Rotation.Pitch, Expected.Rotation.Pitch)
			&& NearlyEqual(Recorded.Rotation.Yaw, Expected.Rotation.Yaw) && NearlyEqual(Recorded.Rotation.Roll, Expected.Rotation.Roll)
			&& Recorded.Location.Equals(Expected.Location, 1e-3);
	}

	// Steps are counted from 1 in the messages. With three expected events and two matching
	// recorded ones, the result says that step 3 did not happen.
	FString FindMismatch(const TArray<FDemoStoryEvent>& Recorded)
	{
		const TArray<FDemoStoryEvent>& Expected = GetExpectedStory();
		for (int32 Index = 0; Index < Expected.Num(); ++Index)
		{
			if (!Recorded.IsValidIndex(Index))
			{
				return FString::Printf(TEXT("step %d did not happen: expected \"%s\""), Index + 1, *Describe(Expected[Index]));
			}
			// Stops at the first difference, because one missing or extra event shifts all that
			// follow and would make each later step look wrong too.
			if (!Matches(Recorded[Index], Expected[Index]))
			{
				return FString::Printf(TEXT("step %d: expected \"%s\", saw \"%s\""), Index + 1, *Describe(Expected[Index]), *Describe(Recorded[Index]));
			}
		}
		// Reached only when all the expected steps matched. Just the first surplus event is named,
		// however many there are.
		if (Recorded.Num() > Expected.Num())
		{
			return FString::Printf(TEXT("step %d was not expected: \"%s\""), Expected.Num() + 1, *Describe(Recorded[Expected.Num()]));
		}
		return FString();
	}
}
