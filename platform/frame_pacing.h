// Frame pacing: once the game is interactive, frames follow the display's refresh (the
// renderer's vsync where it has one, with a sleeping limiter at the refresh rate behind it),
// a window without focus draws at most 20 frames a second, and a window that cannot be seen
// waits for events instead of drawing.
#pragma once

const int PACING_DEFAULT_REFRESH_HZ = 60;
const int PACING_UNFOCUSED_FPS = 20;

// Turns vsync on where the renderer offers it, learns the refresh rate and logs the choice.
void PLATFORM_PACING___Start();
bool PLATFORM_PACING___IsStarted();
// Sleeps until the next frame is due: the refresh period focused, 1/20 s without focus.
void PLATFORM_PACING___EndFrame(bool bFocused);
// Blocks until an event arrives or iMaxMilliseconds pass (a hidden or minimised window).
void PLATFORM_PACING___WaitForEvents(int iMaxMilliseconds);
// The time a frame may take at iHz with the renderer pacing too (vsync) or not: with vsync the
// limiter stays a little short of the period so that it never makes a frame miss a retrace.
double PLATFORM_PACING___FramePeriod(int iHz, bool bVsync);
