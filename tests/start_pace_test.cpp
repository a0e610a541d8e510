// The start's pace on a scripted clock: when the warm-up ends, and the staged loading's steps
// run several to a frame without changing what they do or report.
#include "engine/engine.h"
#include "game/start_pace.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
double g_dClock = 0.0;
double g_dSlept = 0.0;
double FakeClock()
{
    return g_dClock;
}
void FakeSleep(double dSeconds)
{
    g_dClock += dSeconds;
    g_dSlept += dSeconds;
}

class StartPace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_dClock = 100.0;
        g_dSlept = 0.0;
        GAME_START_PACE___SetClock(FakeClock, FakeSleep);
        GAME_START_PACE___Reset();
    }
    void TearDown() override
    {
        GAME_START_PACE___SetClock(nullptr, nullptr);
        TIMER___SetFixedFrameTime(0);
    }
};

// The first frame after a warm-up of iFrames frames, with the clock moving dt per frame besides
// the warm-up's own sleeps.
unsigned FirstFrameAfterWarmUp(double dt, unsigned iFrames = 550)
{
    for (unsigned i = 1; i < 2000; i++)
    {
        if (GAME_START_PACE___WarmUpOver(i, iFrames))
            return i;
        g_dClock += dt;
    }
    return 0;
}

// A loader of 40 steps whose bar grows unevenly; each step costs 3 ms of the clock.
struct strFakeLoader
{
    int iStep = 0;
    double dCoef = 0.0;
    std::vector<std::pair<int, double>> visited;
} g_Loader;

bool FakeStep()
{
    g_dClock += 0.003;
    if (g_Loader.iStep >= 40)
        return false;
    g_Loader.iStep++;
    g_Loader.dCoef += g_Loader.iStep % 3 ? 0.01 : 0.04;
    g_Loader.visited.push_back({g_Loader.iStep, g_Loader.dCoef});
    return true;
}

// Runs the fake loader to its end through a pace; returns the frames it took.
int LoadAll(bool (*pfnPace)(bool (*)()) = GAME_START_PACE___RunLoadingSteps)
{
    g_Loader = strFakeLoader();
    int iFrames = 1;
    while (pfnPace(FakeStep))
        iFrames++;
    return iFrames;
}
} // namespace

// On a real clock the black frames sleep a display's frame each, so the warm-up takes its time
// limit in a few frames instead of spinning through hundreds.
TEST_F(StartPace, WarmUpEndsByFrameCountOrByItsTimeLimitSleepingBetweenItsFrames)
{
    const unsigned iByTime = FirstFrameAfterWarmUp(0.0);
    EXPECT_GE(iByTime, 10u);
    EXPECT_LE(iByTime, 11u);
    EXPECT_NEAR(g_dSlept, START_PACE_WARM_UP_SECONDS, 1e-9) << "no sleep past the limit";
    EXPECT_TRUE(GAME_START_PACE___WarmUpOver(1, 550)) << "once over it stays over";

    GAME_START_PACE___Reset();
    g_dSlept = 0.0;
    EXPECT_EQ(FirstFrameAfterWarmUp(0.0, 5), 6u) << "a short warm-up ends by its frame count";

    GAME_START_PACE___Reset();
    g_dSlept = 0.0;
    TIMER___SetFixedFrameTime(1.0 / 60);
    EXPECT_EQ(FirstFrameAfterWarmUp(1.0), 551u) << "a replay counts frames only";
    EXPECT_EQ(g_dSlept, 0.0) << "and never sleeps";
}

TEST_F(StartPace, LoadingRunsSeveralStepsAFrameWithTheSameStepsAndBarValues)
{
    TIMER___SetFixedFrameTime(1.0 / 60);
    EXPECT_EQ(LoadAll(), 41);
    const std::vector<std::pair<int, double>> oneAFrame = g_Loader.visited;
    TIMER___SetFixedFrameTime(0);
    const int iFrames = LoadAll();
    EXPECT_EQ(g_Loader.visited, oneAFrame);
    EXPECT_GE(iFrames, 9) << "a 10 ms slice holds four 3 ms steps";
    EXPECT_LE(iFrames, 11);

    // Behind the clickable title the slice is smaller: two 3 ms steps a frame, the same steps.
    const int iBehindTitleFrames = LoadAll(GAME_START_PACE___RunStepsBehindTitle);
    EXPECT_EQ(g_Loader.visited, oneAFrame);
    EXPECT_GE(iBehindTitleFrames, 19);
    EXPECT_LE(iBehindTitleFrames, 21);
    TIMER___SetFixedFrameTime(1.0 / 60);
    EXPECT_EQ(LoadAll(GAME_START_PACE___RunStepsBehindTitle), 41) << "a replay: one step a frame";
}
