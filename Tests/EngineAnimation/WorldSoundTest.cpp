/*
 * Plays sounds through UGameplayStatics and reads back what reached the recording audio device, to
 * check that arguments, defaults and refusals come through. The fixture adds a speaker actor as
 * world context and a sound wave to the ticked world. The recorder is shared by the whole process
 * and outlives each world, so it is reset on both sides of a test.
 */
#include "WorldTestFixture.h"

#include "Kismet/GameplayStatics.h"
#include "Sound/SoundAttenuation.h"
#include "Sound/SoundConcurrency.h"
#include "Recording/AudioDeviceRecorder.h"
#include "Sound/SoundWave.h"

class FWorldSoundTest : public FWorldTest
{
protected:
	void SetUp() override
	{
		// The base comes first because SpawnVolume needs its world.
		FWorldTest::SetUp();
		FAudioDeviceRecorder::Get().Reset();
		Context = SpawnVolume(TEXT("Speaker"), FVector::ZeroVector);
		Sound = NewObject<USoundWave>(GetTransientPackage(), TEXT("S_Clang"));
	}

	void TearDown() override
	{
		// Recorded sounds refer to actors and objects that the base tear-down destroys, so they
		// are dropped before it runs.
		FAudioDeviceRecorder::Get().Reset();
		FWorldTest::TearDown();
	}

	const TArray<FActiveSound>& Played() const { return FAudioDeviceRecorder::Get().GetPlayedSounds(); }

	AActor* Context = nullptr;
	USoundWave* Sound = nullptr;
};

TEST_F(FWorldSoundTest, PlayAtLocationRecordsEveryArgument)
{
	USoundAttenuation* Attenuation = NewObject<USoundAttenuation>();
	USoundConcurrency* Concurrency = NewObject<USoundConcurrency>();
	// Volume, pitch and start time all differ, so swapped arguments would be caught, and 0.5, 1.5
	// and 0.25 are exact in binary, which lets the checks compare with EXPECT_EQ.
	UGameplayStatics::PlaySoundAtLocation(Context, Sound, FVector(1.0, 2.0, 3.0), FRotator(0.0, 90.0, 0.0), 0.5f, 1.5f, 0.25f, Attenuation, Concurrency, Context);
	UGameplayStatics::PlaySoundAtLocation(Context, Sound, FVector(4.0, 5.0, 6.0));
	// An assertion, since the indexing below needs both entries.
	ASSERT_EQ(Played().Num(), 2);

	const FActiveSound& Full = Played()[0];
	EXPECT_EQ(Full.WorldContextObject, Context);
	EXPECT_EQ(Full.Sound, Sound);
	EXPECT_TRUE(Full.bLocationDefined);
	EXPECT_EQ(Full.Location, FVector(1.0, 2.0, 3.0));
	EXPECT_EQ(Full.Rotation, FRotator(0.0, 90.0, 0.0));
	EXPECT_EQ(Full.VolumeMultiplier, 0.5f);
	EXPECT_EQ(Full.PitchMultiplier, 1.5f);
	EXPECT_EQ(Full.RequestedStartTime, 0.25f);
	EXPECT_EQ(Full.AttenuationSettings, Attenuation);
	EXPECT_EQ(Full.ConcurrencySettings, Concurrency);
	EXPECT_EQ(Full.OwningActor, Context);
	EXPECT_EQ(Full.InitialParams, nullptr);

	const FActiveSound& Short = Played()[1];
	EXPECT_EQ(Short.Location, FVector(4.0, 5.0, 6.0));
	EXPECT_EQ(Short.Rotation, FRotator::ZeroRotator);
	EXPECT_EQ(Short.VolumeMultiplier, 1.f);
	EXPECT_EQ(Short.PitchMultiplier, 1.f);
	EXPECT_EQ(Short.OwningActor, nullptr);
}

TEST_F(FWorldSoundTest, Play2DRecordsNoPlaceAndItsFlags)
{
	USoundConcurrency* Concurrency = NewObject<USoundConcurrency>();
	UGameplayStatics::PlaySound2D(Context, Sound);
	// The last argument turns off the UI flag, which the short call above leaves at its default of
	// true.
	UGameplayStatics::PlaySound2D(Context, Sound, 0.75f, 1.25f, 0.5f, Concurrency, Context, false);
	ASSERT_EQ(Played().Num(), 2);
	EXPECT_FALSE(Played()[0].bLocationDefined);
	EXPECT_TRUE(Played()[0].bIsUISound);
	EXPECT_EQ(Played()[0].VolumeMultiplier, 1.f);
	EXPECT_EQ(Played()[1].VolumeMultiplier, 0.75f);
	EXPECT_EQ(Played()[1].PitchMultiplier, 1.25f);
	EXPECT_EQ(Played()[1].RequestedStartTime, 0.5f);
	EXPECT_EQ(Played()[1].ConcurrencySettings, Concurrency);
	EXPECT_EQ(Played()[1].OwningActor, Context);
	EXPECT_FALSE(Played()[1].bIsUISound);
}

TEST_F(FWorldSoundTest, NullSoundOrContextOutsideAWorldPlaysNothing)
{
	// Created without an outer, it belongs to no world, so no world can be found through it.
	UObject* Orphan = NewObject<USoundWave>();
	UGameplayStatics::PlaySoundAtLocation(Context, nullptr, FVector::ZeroVector);
	UGameplayStatics::PlaySound2D(Context, nullptr);
	UGameplayStatics::PlaySoundAtLocation(nullptr, Sound, FVector::ZeroVector);
	UGameplayStatics::PlaySound2D(Orphan, Sound);
	EXPECT_EQ(Played().Num(), 0);
}
