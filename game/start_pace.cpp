// Start-up pacing: the warm-up's time limit and the staged loading's time slice.
#include "game/start_pace.h"

#include "engine/engine.h"
#include "platform/clock.h"

namespace {
// Test hooks set together by SetClock; while they are null, rGetCurrentTime and
// PLATFORM_CLOCK___Sleep are used.
double (*g_pfnClock)() = nullptr;
void (*g_pfnSleep)(double) = nullptr;
bool g_bWarmUpStarted = false;
bool g_bWarmUpOver = false;
double g_dWarmUpStart = 0.0;

double Now()
{
    return g_pfnClock ? g_pfnClock() : rGetCurrentTime();
}

void Sleep(double dSeconds)
{
    (g_pfnSleep ? g_pfnSleep : PLATFORM_CLOCK___Sleep)(dSeconds);
}

// Calls the step at least once, then again while it reports more work and the slice is not used
// up. It returns whether work remains, and false for a null step.
bool RunStepsForSlice(bool (*pfnStep)(), double dSliceSeconds)
{
    if (!pfnStep)
        return false;
    // With a fixed frame time, each frame runs exactly one step, so the step count does not depend
    // on the clock.
    if (TIMER___IsFixedFrameTime())
        return pfnStep();
    const double dStart = Now();
    bool bMore = true;
    do
        bMore = pfnStep();
    while (bMore && Now() - dStart < dSliceSeconds);
    return bMore;
}
} // namespace

void GAME_START_PACE___Reset()
{
    g_bWarmUpStarted = false;
    g_bWarmUpOver = false;
}

bool GAME_START_PACE___WarmUpOver(unsigned iIteration, unsigned iWarmUpFrames)
{
    // The warm-up ends after iWarmUpFrames frames or when the time runs out. Once over it stays
    // over until Reset, even if the caller's iteration count restarts.
    if (g_bWarmUpOver || iIteration > iWarmUpFrames)
        return g_bWarmUpOver = true;
    // With a fixed frame time, only the frame count ends the warm-up.
    if (TIMER___IsFixedFrameTime())
        return false;
    if (!g_bWarmUpStarted)
    {
        g_bWarmUpStarted = true;
        // The time limit counts from the first call after Reset.
        g_dWarmUpStart = Now();
    }
    const double dLeft = START_PACE_WARM_UP_SECONDS - (Now() - g_dWarmUpStart);
    g_bWarmUpOver = dLeft <= 0.0;
    // Black frames need no hurry: the processor goes to the rest of the start meanwhile.
    if (!g_bWarmUpOver)
        Sleep(dLeft < START_PACE_WARM_UP_FRAME_SECONDS ? dLeft : START_PACE_WARM_UP_FRAME_SECONDS);
    return g_bWarmUpOver;
}

bool GAME_START_PACE___RunLoadingSteps(bool (*pfnStep)())
{
    return RunStepsForSlice(pfnStep, START_PACE_LOADING_SLICE_SECONDS);
}

bool GAME_START_PACE___RunStepsBehindTitle(bool (*pfnStep)())
{
    return RunStepsForSlice(pfnStep, START_PACE_BEHIND_TITLE_SLICE_SECONDS);
}

// Both hooks are replaced together; passing null restores the platform clock and sleep.
void GAME_START_PACE___SetClock(double (*pfnClock)(), void (*pfnSleep)(double dSeconds))
{
    g_pfnClock = pfnClock;
    g_pfnSleep = pfnSleep;
}
