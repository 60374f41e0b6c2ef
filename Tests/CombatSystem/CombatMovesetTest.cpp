/*
 * Puts a combat component into a chosen state, sends it one start request or combo-section notify,
 * and compares what it logged and queued. An active, idle component starts a usable montage at
 * once and empties the queued tags; an attacking one starts nothing and can only leave a pending
 * request and tags behind. The combo-section notify later spends that request by jumping to a
 * section whose required tags are all queued. The attack flag, the request and the tags are
 * written directly, so no case has to play its way into its starting state.
 */
#include "CombatTestFixture.h"

#include "AnimNotify_ComboSection.h"

#include <set>

namespace
{
	// Null stores a null pointer under an existing key, which is not the same as an unknown tag:
	// while attacking, a null entry still queues its tag, though no request, whereas an unknown
	// tag queues nothing.
	enum class EMontage { Valid, Null, Garbage };

	// The state before the request comes first, then what is expected after it. TagsAfter includes
	// "Pre", which is queued beforehand, so an empty list means the start cleared the queue and
	// {"Pre"} means the queue was left alone.
	struct FGateCase
	{
		const char* Name;
		std::function<void(UCombatComponent*)> Request;
		bool bActive;
		bool bAttacking;
		EMontage Montage;
		FCombatLines Events;
		bool bIsAttackAfter;
		bool bMakeNextAttackAfter;
		std::vector<const char*> TagsAfter;
	};

	// Keeps the container's array order, so the comparison also checks the order of queueing: a
	// combo adds its combo tag before its slot tag.
	std::vector<std::string> TagNames(const FGameplayTagContainer& Container)
	{
		std::vector<std::string> Names;
		for (const FGameplayTag& Tag : Container.GetGameplayTagArray())
		{
			Names.emplace_back(TCHAR_TO_UTF8(*Tag.GetTagName().ToString()));
		}
		return Names;
	}
}

TEST_F(FCombatTest, StartRequestsStartFromIdleAndOnlyQueueWhileAttacking)
{
	// Passes the stored pointer itself, so the null and garbage cases reach StartMoveset
	// unchanged. No tag travels with it, which is why an attacking component queues the request
	// but no new tag.
	const auto ByMontage = [](UCombatComponent* Combat) { Combat->StartMoveset(Movesets(Combat).FindRef(Tag("Moveset.A"))); };
	const auto ByTag = [](UCombatComponent* Combat) { Combat->StartMovesetByTag(Tag("Moveset.A")); };
	const auto ByUnknownTag = [](UCombatComponent* Combat) { Combat->StartMovesetByTag(Tag("Moveset.Unknown")); };
	const auto Random = [](UCombatComponent* Combat) { Combat->StartRandomMoveset(); };
	const auto Combo = [](UCombatComponent* Combat) { Combat->StartWeaponCombo(Tag("Slot.Hand"), Tag("Combo.A")); };
	const auto ComboNoSlot = [](UCombatComponent* Combat) { Combat->StartWeaponCombo(Tag("Slot.Missing"), Tag("Combo.A")); };
	// "combo, idle" runs like this: the weapon hands AM_Combo to the component, which logs
	// StartMoveset and sets bIsAttack, and only then does the weapon log StartCombo; "Pre" is
	// gone. With a null montage StartCombo is still logged, but the flag stays false and "Pre"
	// stays queued. While attacking, a combo is queued without its slot having to exist, as the
	// Slot.Missing row shows.
	const FGateCase Cases[] = {
		{"moveset, inactive", ByMontage, false, false, EMontage::Valid, {}, false, false, {"Pre"}},
		{"moveset, null", ByMontage, true, false, EMontage::Null, {}, false, false, {"Pre"}},
		{"moveset, pending kill", ByMontage, true, false, EMontage::Garbage, {}, false, false, {"Pre"}},
		{"moveset, idle", ByMontage, true, false, EMontage::Valid, {"StartMoveset AM_Moveset"}, true, false, {}},
		{"moveset, attacking", ByMontage, true, true, EMontage::Valid, {}, true, true, {"Pre"}},
		{"by tag, inactive", ByTag, false, true, EMontage::Valid, {}, true, false, {"Pre"}},
		{"by tag, null, idle", ByTag, true, false, EMontage::Null, {}, false, false, {"Pre"}},
		{"by tag, null, attacking", ByTag, true, true, EMontage::Null, {}, true, false, {"Pre", "Moveset.A"}},
		{"by tag, pending kill, attacking", ByTag, true, true, EMontage::Garbage, {}, true, false, {"Pre", "Moveset.A"}},
		{"by tag, idle", ByTag, true, false, EMontage::Valid, {"StartMoveset AM_Moveset"}, true, false, {}},
		{"by tag, attacking", ByTag, true, true, EMontage::Valid, {}, true, true, {"Pre", "Moveset.A"}},
		{"by unknown tag, attacking", ByUnknownTag, true, true, EMontage::Valid, {}, true, false, {"Pre"}},
		{"random, inactive", Random, false, false, EMontage::Valid, {}, false, false, {"Pre"}},
		{"random, null", Random, true, false, EMontage::Null, {}, false, false, {"Pre"}},
		{"random, idle", Random, true, false, EMontage::Valid, {"StartMoveset AM_Moveset"}, true, false, {}},
		{"random, attacking: no tag", Random, true, true, EMontage::Valid, {}, true, true, {"Pre"}},
		{"combo, inactive", Combo, false, true, EMontage::Valid, {}, true, false, {"Pre"}},
		{"combo, null, idle", Combo, true, false, EMontage::Null, {"StartCombo Combo.A"}, false, false, {"Pre"}},
		{"combo, pending kill, idle", Combo, true, false, EMontage::Garbage, {"StartCombo Combo.A"}, false, false, {"Pre"}},
		{"combo, idle", Combo, true, false, EMontage::Valid, {"StartMoveset AM_Combo", "StartCombo Combo.A"}, true, false, {}},
		{"combo, attacking: combo then slot", Combo, true, true, EMontage::Valid, {}, true, true, {"Pre", "Combo.A", "Slot.Hand"}},
		{"combo, attacking, no such slot", ComboNoSlot, true, true, EMontage::Valid, {}, true, true, {"Pre", "Combo.A", "Slot.Missing"}},
	};
	for (const FGateCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ACharacter* Character = SpawnCharacter();
		const auto PickMontage = [&](const TCHAR* MontageName) -> UAnimMontage* {
			if (Case.Montage == EMontage::Null)
			{
				return nullptr;
			}
			UAnimMontage* Montage = MakeMontage(MontageName, 1.f, Character);
			if (Case.Montage == EMontage::Garbage)
			{
				Montage->MarkAsGarbage();
			}
			return Montage;
		};
		UCombatComponent* Combat = AddCombat(Character, [&](UCombatComponent* New) { Movesets(New).Add(Tag("Moveset.A"), PickMontage(TEXT("AM_Moveset"))); });
		AWeapon* Weapon = SpawnWeapon(Combat, Tag("Slot.Hand"));
		PropertyValue<TMap<FGameplayTag, UAnimMontage*>>(Weapon, TEXT("ComboMontages")).Add(Tag("Combo.A"), PickMontage(TEXT("AM_Combo")));
		// The fixture's SpawnWeapon sets the weapon's SlotTag and component but writes no slot
		// entry, so the test enters the weapon itself.
		Slots(Combat).Add(Tag("Slot.Hand")).Weapon = Weapon;
		Combat->SetActive(Case.bActive);
		Combat->bIsAttack = Case.bAttacking;
		NextAttackTags(Combat) = Tags({"Pre"});
		// Drops what the set-up logged, such as begin-play lines, so that only the request's own
		// events are compared.
		TakeLog();

		Case.Request(Combat);
		EXPECT_EQ(TakeLog(), Case.Events);
		EXPECT_EQ(Combat->bIsAttack, Case.bIsAttackAfter);
		EXPECT_EQ(MakeNextAttack(Combat), Case.bMakeNextAttackAfter);
		EXPECT_EQ(TagNames(NextAttackTags(Combat)), std::vector<std::string>(Case.TagsAfter.begin(), Case.TagsAfter.end()));
	}
}

TEST_F(FCombatTest, RandomMovesetReachesEveryEntry)
{
	UCombatComponent* Combat = AddCombat(SpawnCharacter(), [&](UCombatComponent* New) {
		Movesets(New).Add(Tag("Moveset.A"), MakeMontage(TEXT("AM_A")));
		Movesets(New).Add(Tag("Moveset.B"), MakeMontage(TEXT("AM_B")));
	});
	TakeLog();
	std::set<std::string> Seen;
	// A fixed seed makes the draws repeatable. If both entries are equally likely, 32 draws miss
	// one of them with a chance of 2 x 0.5^32, about 5 in 10 billion.
	FMath::RandInit(7);
	for (int32 Draw = 0; Draw < 32; ++Draw)
	{
		// Without this the first draw would leave the component attacking and the later ones would
		// only queue a request, logging nothing.
		Combat->bIsAttack = false;
		Combat->StartRandomMoveset();
		for (const std::string& Line : TakeLog())
		{
			Seen.insert(Line);
		}
	}
	EXPECT_EQ(Seen, (std::set<std::string>{"StartMoveset AM_A", "StartMoveset AM_B"}));
}

namespace
{
	/** A combo-section notify with its candidate sections in the given order. */
	UAnimNotify_ComboSection* MakeComboNotify(UAnimMontage* Montage, const std::vector<std::pair<const TCHAR*, FGameplayTagContainer>>& Sections)
	{
		UAnimNotify_ComboSection* Notify = NewObject<UAnimNotify_ComboSection>(Montage);
		// The field is reached through reflection, and the reference points into the notify
		// itself, so the entries added below land in the object.
		auto& NextSections = *FindFProperty<FProperty>(Notify->GetClass(), TEXT("NextAttackSections"))->ContainerPtrToValuePtr<TMap<FName, FGameplayTagContainer>>(Notify);
		for (const auto& [Section, Required] : Sections)
		{
			NextSections.Add(FName(Section), Required);
		}
		FAnimNotifyEvent& Event = Montage->Notifies.Emplace_GetRef();
		Event.Notify = Notify;
		// Inside the first section of the montages that are played, so a test has to advance past
		// half a second before the notify fires.
		Event.SetTime(0.5f);
		return Notify;
	}
}

TEST_F(FCombatTest, ComboNotifyJumpsToTheFirstSectionWhoseTagsWereQueuedExactly)
{
	// A SectionAfter of "Start" means that no jump happened. bStillQueued is the request flag
	// afterwards: a jump spends it, a failed choice keeps it.
	struct FCase
	{
		const char* Name;
		std::vector<std::pair<const TCHAR*, FGameplayTagContainer>> Sections;
		bool bQueued;
		FGameplayTagContainer Queued;
		const char* SectionAfter;
		bool bStillQueued;
	};
	// In the first row X is queued and section A needs X.Y. A queued parent does not satisfy a
	// child, so A is refused, and B, which needs nothing, is taken. In the fourth row X.Y is
	// queued and A needs X; that is refused as well, and with no other entry the montage stays in
	// Start with its request kept.
	const FCase Cases[] = {
		{"parent does not open the child: empty entry", {{TEXT("A"), Tags({"X.Y"})}, {TEXT("B"), {}}}, true, Tags({"X"}), "B", false},
		{"every tag present", {{TEXT("A"), Tags({"X.Y"})}, {TEXT("B"), {}}}, true, Tags({"X.Y", "Z"}), "A", false},
		{"first match in stored order", {{TEXT("B"), {}}, {TEXT("A"), Tags({"X.Y"})}}, true, Tags({"X.Y"}), "B", false},
		{"child does not open the parent", {{TEXT("A"), Tags({"X"})}}, true, Tags({"X.Y"}), "Start", true},
		{"one tag missing keeps the request", {{TEXT("A"), Tags({"X.Y", "Z"})}}, true, Tags({"X.Y"}), "Start", true},
		{"tagged entry with nothing queued", {{TEXT("A"), Tags({"X.Y"})}}, true, {}, "Start", true},
		{"no request pending", {{TEXT("B"), {}}}, false, Tags({"X.Y"}), "Start", false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ACharacter* Character = SpawnCharacter();
		UCombatComponent* Combat = AddCombat(Character);
		UAnimMontage* Montage = MakeMontage(TEXT("AM_Sections"), 3.f);
		// The sections begin one second apart, so shortly after the notify at 0.5 s the montage is
		// still in Start unless it jumped.
		Montage->AddAnimCompositeSection(TEXT("Start"), 0.f);
		Montage->AddAnimCompositeSection(TEXT("A"), 1.f);
		Montage->AddAnimCompositeSection(TEXT("B"), 2.f);
		MakeComboNotify(Montage, Case.Sections);
		UAnimInstance* AnimInstance = Character->GetMesh()->GetAnimInstance();
		ASSERT_NE(AnimInstance, nullptr);
		AnimInstance->Montage_Play(Montage);
		Combat->bIsAttack = true;
		MakeNextAttack(Combat) = Case.bQueued;
		NextAttackTags(Combat) = Case.Queued;
		TakeLog();

		// This is 17 frames, or 0.53125 s: one frame beyond the notify and well before Start would
		// end at 1 s.
		Advance(0.5f + FrameSeconds);
		EXPECT_EQ(TakeLog(), FCombatLines{"ComboSectionEnded"}) << "raised whether or not it jumped";
		EXPECT_EQ(AnimInstance->Montage_GetCurrentSection(Montage), FName(Case.SectionAfter));
		EXPECT_EQ(MakeNextAttack(Combat), Case.bStillQueued);
		EXPECT_EQ(NextAttackTags(Combat), Case.Queued) << "the choice never empties the queued tags";
	}
}

TEST_F(FCombatTest, ComboNotifyWithoutAnimationOrWhileInactiveKeepsTheRequest)
{
	// Section B needs no tags and would accept any pending request, so a request that survives
	// below was kept for another reason than its tags. The montage is not played; the handler is
	// called directly.
	UAnimNotify_ComboSection* Notify = MakeComboNotify(MakeMontage(TEXT("AM_Any")), {{TEXT("B"), {}}});

	UCombatComponent* NoCharacter = AddCombat(World->SpawnActor<AActor>());
	MakeNextAttack(NoCharacter) = true;
	TakeLog();
	NoCharacter->OnComboSectionEndedNotify(Notify);
	EXPECT_TRUE(MakeNextAttack(NoCharacter)) << "no character, no anim instance";
	EXPECT_EQ(TakeLog(), FCombatLines{"ComboSectionEnded"});

	UCombatComponent* Inactive = AddCombat(SpawnCharacter());
	Inactive->Deactivate();
	TakeLog();
	// Set after Deactivate, so the flag checked below can only have been changed by the notify.
	MakeNextAttack(Inactive) = true;
	Inactive->OnComboSectionEndedNotify(Notify);
	EXPECT_TRUE(MakeNextAttack(Inactive));
	EXPECT_EQ(TakeLog(), FCombatLines{}) << "an inactive component raises nothing";
}
