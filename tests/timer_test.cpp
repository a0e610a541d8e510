/*
 * Checks the engine timer against a hand-driven clock that the fixture installs before
 * TIMER___Init and removes after each test. The first update only records the reading, and a long
 * gap gives one frame clamped to 0.1 s, with the next frame measured from the real reading. The
 * frame rate is recomputed once more than 0.2 s has passed, and a fixed frame time replaces the
 * clock entirely.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace {
// The only time FakeClock reports; tests move it forward by hand between updates.
double g_dFakeNow = 0.0;
double FakeClock()
{
    return g_dFakeNow;
}

struct ClockFixture : ::testing::Test
{
    void SetUp() override
    {
        TIMER___SetClockSource(FakeClock);
        g_dFakeNow = 50.0;
        TIMER___Init();
    }
    // Restoring the default source lets the fixture-less replay test below read the real clock.
    void TearDown() override { TIMER___SetClockSource(nullptr); }
};
} // namespace

TEST_F(ClockFixture, FirstUpdateOnlyRecordsTheClock)
{
    TIMER___Update();
    EXPECT_DOUBLE_EQ(GameState.dFrameTime, 0.1);
    EXPECT_DOUBLE_EQ(GameState.dLastTime, 50.0);
    EXPECT_DOUBLE_EQ(GameState.dTimeTotal, 0.0);
    EXPECT_EQ(GameState.iIteration, 1u);
}

TEST_F(ClockFixture, StallGivesOneClampedFrameAndDropsTheRest)
{
    TIMER___Update();
    g_dFakeNow += 0.02;
    TIMER___Update();
    EXPECT_NEAR(GameState.dFrameTime, 0.02, 1e-9);
    g_dFakeNow += 2.0; // the game was stalled for two seconds
    TIMER___Update();
    EXPECT_DOUBLE_EQ(GameState.dFrameTime, 0.1);
    // 0.02 plus the clamped 0.1; the other 1.9 s of the stall are dropped.
    EXPECT_NEAR(GameState.dTimeTotal, 0.12, 1e-9);
    g_dFakeNow += 0.01;
    TIMER___Update();
    EXPECT_NEAR(GameState.dFrameTime, 0.01, 1e-9); // measured from the real reading, not the clamp
}

TEST_F(ClockFixture, FpsIsFramesOverTimeEveryFifthOfASecond)
{
    EXPECT_DOUBLE_EQ(GameState.dFPS, 10.0);
    TIMER___Update();
    for (int i = 0; i < 3; i++)
    {
        g_dFakeNow += 0.0625;
        TIMER___Update();
    }
    EXPECT_DOUBLE_EQ(GameState.dFPS, 10.0); // 0.1875 s is not yet more than 0.2 s
    g_dFakeNow += 0.0625;
    TIMER___Update();
    // The fourth step brings the elapsed time to 0.25 s, so five frames give 20.
    EXPECT_DOUBLE_EQ(GameState.dFPS, 5 / 0.25);
}

TEST(Clock, FixedFrameTimeForReplays)
{
    TIMER___Init();
    TIMER___SetFixedFrameTime(1.0 / 60);
    TIMER___Update();
    TIMER___Update();
    TIMER___Update();
    EXPECT_NEAR(GameState.dFrameTime, 1.0 / 60, 1e-12);
    // Three updates add only two frames, because the first one only records the clock.
    EXPECT_NEAR(GameState.dTimeTotal, 2.0 / 60, 1e-12);
    TIMER___SetFixedFrameTime(0);
    double a = rGetCurrentTime();
    EXPECT_GE(rGetCurrentTime(), a);
}
