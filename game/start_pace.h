// The pace of the start: the black warm-up ends after its frames or, at the latest, after a
// short real time, and the staged loading runs as many of its steps in a frame as fit in a
// slice of time, so the loading screen animates while loading goes at nearly full speed.
// A run with a fixed frame time (a replay) counts frames only and plays the same every time.
#pragma once

const double START_PACE_WARM_UP_SECONDS = 0.15;
const double START_PACE_LOADING_SLICE_SECONDS = 0.010;

// Forgets the warm-up's start (a new run).
void GAME_START_PACE___Reset();
// True once the warm-up is over: after iWarmUpFrames frames, or its time limit on a real clock.
bool GAME_START_PACE___WarmUpOver(unsigned iIteration, unsigned iWarmUpFrames);
// Runs pfnStep (true while work remains) until it is done or this frame's slice is used up;
// one step per frame with a fixed frame time. False once the work is done.
bool GAME_START_PACE___RunLoadingSteps(bool (*pfnStep)());
// For tests: the clock read for both limits (null = the real clock).
void GAME_START_PACE___SetClock(double (*pfnClock)());
