// The title screen's pendulum: its picture and its free swing from the gateway's beam. Owns the
// pendulum record and its texture; the loading screen starts, moves and draws it.
#pragma once

// Loads the picture (with its mask) and hangs the pendulum at its right extreme.
void WAHADLA_NA_SCREENACH___Init();
void WAHADLA_NA_SCREENACH___DeInit();
// One physics step of dt seconds.
void WAHADLA_NA_SCREENACH___Update(double dt);
// Draws the pendulum white at this alpha (clamped to 0..255).
void WAHADLA_NA_SCREENACH___Render(int iAlpha);
// Where the sparks leave the pendulum: most of the way down from the pivot to the bob.
void WAHADLA_NA_SCREENACH___SparkPoint(int* pX, int* pY);
