/*
 * Checks that pausing a world stops its clock, actor ticks and timers together, and that they
 * carry on from where they stood.
 */
#include "EngineTestFixture.h"
#include "EngineTestServices.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(FEngineTest, APausedWorldHoldsItsClockActorsAndTimersUntilThePauseIsCleared)
{
	EXPECT_FALSE(UGameplayStatics::SetGamePaused(World, true)) << "a world without a game mode cannot pause";
	ASSERT_TRUE(World->SetGameMode(FURL()));
	Spawn(TEXT("A"));
	World->BeginPlay();
	UTimerTarget* Target = NewObject<UTimerTarget>();
	FTimerHandle Handle;
	World->GetTimerManager().SetTimer(Handle, Target, &UTimerTarget::OnTimer, 0.2f);
	// Empties the log, so the next read covers only the paused frames.
	Events();

	EXPECT_TRUE(UGameplayStatics::SetGamePaused(World, true));
	EXPECT_FALSE(UGameplayStatics::SetGamePaused(World, true)) << "already paused";
	EXPECT_TRUE(UGameplayStatics::IsGamePaused(World));
	// Two running frames would pass the timer's 0.2 seconds.
	Tick(2);
	EXPECT_THAT(Events(), IsEmpty());
	EXPECT_EQ(World->GetTimeSeconds(), 0.0);
	EXPECT_EQ(Target->Calls, 0);

	EXPECT_TRUE(UGameplayStatics::SetGamePaused(World, false));
	EXPECT_FALSE(UGameplayStatics::IsGamePaused(World));
	// One frame of 0.25 seconds fires the timer, and the clock shows just that frame, so paused
	// time is not made up.
	Tick();
	EXPECT_THAT(Events(), ElementsAre("A Tick", "A.Recorder Tick"));
	EXPECT_DOUBLE_EQ(World->GetTimeSeconds(), FrameTime);
	EXPECT_EQ(Target->Calls, 1);
}
