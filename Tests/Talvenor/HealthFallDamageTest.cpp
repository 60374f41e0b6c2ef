/*
 * Drops characters onto a floor in a ticking world and checks when a landing costs health. SetUp
 * first measures the speed a high drop lands with, and SpawnFaller puts the damage threshold 1
 * below it, so no test depends on a hard-coded speed. Drop then lets the movement component do the
 * falling and landing, and the outcome is read from the fixture's log and the reflected health. A
 * floor has to be spawned before any call to Drop.
 */
#include "HealthTestFixture.h"

#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "PhysicalMaterials/PhysicalMaterial.h"

#include <functional>

namespace
{
	/** Characters dropped onto a floor whose top is at Z = 0, landing the way the movement component lands them. */
	class FHealthFallDamageTest : public FHealthTest
	{
	protected:
		static constexpr float HighDrop = 300.f;
		// Landing speed grows with the square root of the height, so this drop lands at about a
		// quarter of the high drop's speed (20 / 300 is 1 / 15), well below the threshold.
		static constexpr float LowDrop = 20.f;

		/** Without a surface, the floor has no physical material. */
		AActor* SpawnFloor(TOptional<EPhysicalSurface> Surface)
		{
			AActor* Floor = World->SpawnActor<AActor>();
			UStaticMeshComponent* Box = NewObject<UStaticMeshComponent>(Floor);
			Box->BoxExtent = FVector(1000.0, 1000.0, 50.0);
			Floor->SetRootComponent(Box);
			Box->RegisterComponent();
			// The extent is a half size, so a centre at -50 plus 50 puts the top at 0, the height
			// StandingLocation counts from.
			Box->SetWorldLocation(FVector(0.0, 0.0, -50.0));
			if (Surface.IsSet())
			{
				UPhysicalMaterial* Material = NewObject<UPhysicalMaterial>(Floor);
				Material->SurfaceType = Surface.GetValue();
				Box->PhysMaterialOverride = Material;
			}
			return Floor;
		}

		ACharacter* SpawnCharacter()
		{
			ACharacter* Character = World->SpawnActor<ACharacter>(StandingLocation(0.f), FRotator::ZeroRotator);
			// No controller ever possesses these characters, and without this flag the movement
			// component would not simulate them, so they would hang in the air.
			Character->GetCharacterMovement()->bRunPhysicsWithNoController = true;
			return Character;
		}

		struct FFaller
		{
			ACharacter* Character;
			UHealthComponent* Health;
		};

		/** Set up the way content sets it up: fall damage on, SurfaceType1 exempt, and the high drop just too fast. */
		FFaller SpawnFaller()
		{
			ACharacter* Character = SpawnCharacter();
			UHealthComponent* Health = AddHealthComponent(Character);
			Health->FallDamage = 25.f;
			Health->FallDamageMinVelocity = HighDropSpeed - 1.f;
			Health->NoFallDamageSurfaces.Add(SurfaceType1);
			return {Character, Health};
		}

		/** Lifts the character Height above the floor at rest, lets it fall and ticks until it stands again. */
		void Drop(ACharacter* Character, float Height)
		{
			Character->SetActorLocation(StandingLocation(Height));
			UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
			// Speed left over from an earlier drop would add to this one. Starting at rest makes
			// equal heights land at equal speeds, which the case exactly at the threshold relies
			// on.
			Movement->Velocity = FVector::ZeroVector;
			Movement->SetMovementMode(MOVE_Falling);
			// 600 frames of 1/64 second are about 9.4 seconds of play, a bound that ends the loop
			// if the character never lands.
			for (int32 Frame = 0; Frame < 600 && !Movement->IsMovingOnGround(); ++Frame)
			{
				World->Tick(LEVELTICK_All, FrameSeconds);
			}
			ASSERT_TRUE(Movement->IsMovingOnGround()) << "landed";
		}

		/** The downward speed a character lands with, seen from the landing itself, as the health component sees it. */
		float MeasureLandingSpeed(float Height)
		{
			AActor* Floor = SpawnFloor({});
			ACharacter* Probe = SpawnCharacter();
			// Shared with the lambda, so the callback writes the same float this function returns
			// without holding a reference into its stack frame.
			auto Speed = std::make_shared<float>(0.f);
			FContentClassBuilder Builder(TEXT("/Game/Tests/BP_LandingProbe"), UObject::StaticClass());
			Builder.Function(TEXT("RecordSpeed"), FLandedSignature::GetDelegateSignature(), [Probe, Speed](UObject*, const FHitResult&) {
				*Speed = float(-Probe->GetVelocity().Z);
			});
			UClass* ProbeClass = Builder.Build();
			// ASSERT_NE returns without a value and so cannot be used in a function that returns a
			// float.
			EXPECT_NE(ProbeClass, nullptr);
			FScriptDelegate Record;
			Record.BindUFunction(NewObject<UObject>(GetTransientPackage(), ProbeClass), FName(TEXT("RecordSpeed")));
			// The speed has to be taken inside the landing callback: once Drop returns, the
			// character is on the ground and its falling speed is gone. Falling is negative Z,
			// hence the negation in RecordSpeed.
			Probe->LandedDelegate.Add(Record);
			Drop(Probe, Height);
			Probe->Destroy();
			// The probe's floor goes too, so that each test starts without one and picks its own
			// surface.
			Floor->Destroy();
			return *Speed;
		}

		FVector StandingLocation(float Height) const { return FVector(0.0, 0.0, CapsuleHalfHeight + Height); }

		void SetUp() override
		{
			FHealthTest::SetUp();
			// The order matters: the world must exist before anything spawns, and StandingLocation
			// needs the half height before the probe is placed. It comes from the class defaults
			// because no character exists yet.
			CapsuleHalfHeight = GetDefault<ACharacter>()->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
			// Until this is set, SpawnFaller would compute a threshold of -1, so the measurement
			// uses a bare character instead.
			HighDropSpeed = MeasureLandingSpeed(HighDrop);
		}

		float CapsuleHalfHeight = 0.f;
		float HighDropSpeed = 0.f;
	};
}

TEST_F(FHealthFallDamageTest, LandingTooFastCostsFallDamageUnlessSomethingSparesIt)
{
	struct FCase
	{
		const char* Name;
		std::function<void(UHealthComponent*)> Arrange;
		TOptional<EPhysicalSurface> FloorSurface;
		bool bHurts;
	};
	// Each case changes at most one thing about the faller or its floor. The speed comparison is
	// strict: with the threshold 1 below the landing speed the drop hurts, with the two equal it
	// does not. Zero or less, in either the damage or the threshold, turns fall damage off.
	const FCase Cases[] = {
		{"faster than the threshold", [](UHealthComponent*) {}, SurfaceType2, true},
		{"exactly at the threshold", [this](UHealthComponent* Health) { Health->FallDamageMinVelocity = HighDropSpeed; }, SurfaceType2, false},
		{"no fall damage set", [](UHealthComponent* Health) { Health->FallDamage = 0.f; }, SurfaceType2, false},
		{"negative fall damage", [](UHealthComponent* Health) { Health->FallDamage = -5.f; }, SurfaceType2, false},
		{"no threshold set", [](UHealthComponent* Health) { Health->FallDamageMinVelocity = 0.f; }, SurfaceType2, false},
		{"negative threshold", [](UHealthComponent* Health) { Health->FallDamageMinVelocity = -1.f; }, SurfaceType2, false},
		{"cannot be damaged", [](UHealthComponent* Health) { Health->bCanBeDamaged = false; }, SurfaceType2, false},
		{"immortal: not even announced", [](UHealthComponent* Health) { Health->bImmortal = true; }, SurfaceType2, false},
		{"exempt surface", [](UHealthComponent*) {}, SurfaceType1, false},
		{"no physical material is no surface, not the default one",
			[](UHealthComponent* Health) { Health->NoFallDamageSurfaces.Add(SurfaceType_Default); }, {}, true},
		{"damage timeout running", [](UHealthComponent* Health) {
			 // The 10 damage starts a timeout of 100 seconds, far longer than a drop can take.
			 // Health is therefore 90 before the landing and still 90 after it.
			 Health->DamageTimeout = 100.f;
			 Health->ApplyDamage(Damage(10.f));
		 }, SurfaceType2, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AActor* Floor = SpawnFloor(Case.FloorSurface);
		const auto [Character, Health] = SpawnFaller();
		Case.Arrange(Health);
		// Arranging can itself cost health and broadcast it, as in the timeout case, so both the
		// reading and the listener come after it. The log then holds only what the landing caused.
		const float HealthBefore = GetHealth(Health);
		Listen(Health);

		Drop(Character, HighDrop);
		EXPECT_EQ(Log->Texts(), Case.bHurts ? (FHealthLines{"HealthChanged 75", "Damaged 25 at 75"}) : FHealthLines{});
		EXPECT_EQ(GetHealth(Health), Case.bHurts ? 75.f : HealthBefore);

		// Each case has the world to itself.
		Character->Destroy();
		Floor->Destroy();
		Log->Clear();
	}
}

TEST_F(FHealthFallDamageTest, FallDamageCarriesTheLandingHitAndNoIdentifier)
{
	AActor* Floor = SpawnFloor(SurfaceType2);
	const auto [Character, Health] = SpawnFaller();
	Listen(Health);

	Drop(Character, HighDrop);
	ASSERT_EQ(Log->Texts(), (FHealthLines{"HealthChanged 75", "Damaged 25 at 75"}));
	// Entry 0 is the HealthChanged line, which is logged with an empty damage info. The details of
	// the landing come with the Damaged line after it.
	const FDamageInfo& Info = Log->Entries[1].DamageInfo;
	EXPECT_TRUE(Info.DamageIdentifier.IsEmpty()) << "a death by landing plays the default montage";
	EXPECT_TRUE(Info.DamageHit.bBlockingHit);
	EXPECT_EQ(Info.DamageHit.GetActor(), Floor);
	EXPECT_EQ(Info.DamageHit.PhysMaterial.Get(), Cast<UStaticMeshComponent>(Floor->GetRootComponent())->PhysMaterialOverride);
}

TEST_F(FHealthFallDamageTest, GrantSparesExactlyTheNextLanding)
{
	SpawnFloor(SurfaceType2);
	// The low drop would cost nothing even without a grant, yet it uses the grant up, so the high
	// drop after it takes health from 100 to 75.
	const std::pair<const char*, float> Cases[] = {{"granted twice, a fast landing uses it up", HighDrop}, {"a slow landing uses it up", LowDrop}};
	for (const auto& [Name, FirstDrop] : Cases)
	{
		SCOPED_TRACE(Name);
		const auto [Character, Health] = SpawnFaller();
		Health->GrantNoFallDamage();
		// Grants do not add up: if they did, the second landing would be spared as well and health
		// would stay at 100.
		Health->GrantNoFallDamage();

		Drop(Character, FirstDrop);
		EXPECT_EQ(GetHealth(Health), 100.f);
		Drop(Character, HighDrop);
		EXPECT_EQ(GetHealth(Health), 75.f);
		Character->Destroy();
	}
}

TEST_F(FHealthFallDamageTest, OwnerThatIsNoCharacterTakesNoFallDamage)
{
	// Falling fast by its velocity, which only a character's landing may turn into damage.
	AActor* Crate = World->SpawnActor<AActor>();
	USceneComponent* Root = NewObject<USceneComponent>(Crate);
	Crate->SetRootComponent(Root);
	Root->RegisterComponent();
	Root->ComponentVelocity = FVector(0.0, 0.0, -5000.0);
	UHealthComponent* OnCrate = AddHealthComponent(Crate);
	UHealthComponent* Ownerless = NewObject<UHealthComponent>();
	// Without an owner it is never registered and so does not activate by itself. Activating it
	// here rules out inactivity as the reason it takes no damage.
	Ownerless->Activate();

	for (UHealthComponent* Health : {OnCrate, Ownerless})
	{
		SCOPED_TRACE(Health == OnCrate ? "actor" : "no owner");
		Health->FallDamage = 25.f;
		Health->FallDamageMinVelocity = 1.f;
		// Called directly, since neither component has a character whose landing could trigger it.
		// The threshold of 1 is far below the crate's 5000, so speed is not what spares it.
		Health->TryApplyFallDamage(FHitResult());
		EXPECT_EQ(GetHealth(Health), 100.f);
	}
}
