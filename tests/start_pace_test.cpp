// The start's pace on a scripted clock: when the warm-up ends, and the staged loading's steps
// run several to a frame without changing what they do or report.
#include "engine/engine.h"
#include "game/start_pace.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
double g_dClock = 0.0;
double FakeClock()
{
    return g_dClock;
}

class StartPace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_dClock = 100.0;
        GAME_START_PACE___SetClock(FakeClock);
        GAME_START_PACE___Reset();
    }
    void TearDown() override
    {
        GAME_START_PACE___SetClock(nullptr);
        TIMER___SetFixedFrameTime(0);
    }
};

// The first frame after the warm-up, with the clock moving dt per frame.
unsigned FirstFrameAfterWarmUp(double dt)
{
    for (unsigned i = 1; i < 2000; i++)
    {
        if (GAME_START_PACE___WarmUpOver(i, 550))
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

// Runs the fake loader to its end; returns the frames it took.
int LoadAll()
{
    g_Loader = strFakeLoader();
    int iFrames = 1;
    while (GAME_START_PACE___RunLoadingSteps(FakeStep))
        iFrames++;
    return iFrames;
}
} // namespace

TEST_F(StartPace, WarmUpEndsByFrameCountOrByItsTimeLimit)
{
    EXPECT_EQ(FirstFrameAfterWarmUp(0.0), 551u) << "a fast machine sees all 550 frames";
    GAME_START_PACE___Reset();
    const unsigned iByTime = FirstFrameAfterWarmUp(0.001);
    EXPECT_GE(iByTime, 150u);
    EXPECT_LE(iByTime, 152u);
    EXPECT_TRUE(GAME_START_PACE___WarmUpOver(1, 550)) << "once over it stays over";

    GAME_START_PACE___Reset();
    TIMER___SetFixedFrameTime(1.0 / 60);
    EXPECT_EQ(FirstFrameAfterWarmUp(1.0), 551u) << "a replay counts frames only";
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
}
