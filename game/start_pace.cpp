// Start-up pacing: the warm-up's time limit and the staged loading's time slice.
#include "game/start_pace.h"

#include "engine/engine.h"

namespace {
double (*g_pfnClock)() = nullptr;
bool g_bWarmUpStarted = false;
bool g_bWarmUpOver = false;
double g_dWarmUpStart = 0.0;

double Now()
{
    return g_pfnClock ? g_pfnClock() : rGetCurrentTime();
}
} // namespace

void GAME_START_PACE___Reset()
{
    g_bWarmUpStarted = false;
    g_bWarmUpOver = false;
}

bool GAME_START_PACE___WarmUpOver(unsigned iIteration, unsigned iWarmUpFrames)
{
    if (g_bWarmUpOver || iIteration > iWarmUpFrames)
        return g_bWarmUpOver = true;
    if (TIMER___IsFixedFrameTime())
        return false;
    if (!g_bWarmUpStarted)
    {
        g_bWarmUpStarted = true;
        g_dWarmUpStart = Now();
    }
    g_bWarmUpOver = Now() - g_dWarmUpStart >= START_PACE_WARM_UP_SECONDS;
    return g_bWarmUpOver;
}

bool GAME_START_PACE___RunLoadingSteps(bool (*pfnStep)())
{
    if (!pfnStep)
        return false;
    if (TIMER___IsFixedFrameTime())
        return pfnStep();
    const double dStart = Now();
    bool bMore = true;
    do
        bMore = pfnStep();
    while (bMore && Now() - dStart < START_PACE_LOADING_SLICE_SECONDS);
    return bMore;
}

void GAME_START_PACE___SetClock(double (*pfnClock)())
{
    g_pfnClock = pfnClock;
}
