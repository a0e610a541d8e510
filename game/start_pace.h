// The pace of the start: the black warm-up ends after its frames or, at the latest, after a
// short real time (its frames sleep, a display's frame at a time), and the staged loading runs as many of its steps in a frame as fit in a
// slice of time, so the loading screen animates while loading goes at nearly full speed. Once the
// title is clickable, what loads behind it takes a smaller slice of each paced frame, so the
// title moves as smoothly as it will in the menu.
// A run with a fixed frame time (a replay) counts frames only and plays the same every time.
#pragma once

const double START_PACE_WARM_UP_SECONDS = 0.15;
const double START_PACE_WARM_UP_FRAME_SECONDS = 1.0 / 60;
const double START_PACE_LOADING_SLICE_SECONDS = 0.010;
const double START_PACE_BEHIND_TITLE_SLICE_SECONDS = 0.006;

// Forgets the warm-up's start (a new run).
void GAME_START_PACE___Reset();
// True once the warm-up is over: after iWarmUpFrames frames, or its time limit on a real clock,
// where each frame before then sleeps up to a frame's time.
bool GAME_START_PACE___WarmUpOver(unsigned iIteration, unsigned iWarmUpFrames);
// Runs pfnStep (true while work remains) until it is done or this frame's slice is used up;
// one step per frame with a fixed frame time. False once the work is done.
bool GAME_START_PACE___RunLoadingSteps(bool (*pfnStep)());
// The same with the smaller slice of the loading behind the clickable title.
bool GAME_START_PACE___RunStepsBehindTitle(bool (*pfnStep)());
// For tests: the clock read for both limits and the warm-up's sleep (null = the real ones).
void GAME_START_PACE___SetClock(double (*pfnClock)(), void (*pfnSleep)(double dSeconds));
