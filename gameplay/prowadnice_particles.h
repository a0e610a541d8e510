// Faint arrows that sweep up every column when the floor starts (or restarts) to rise.
#pragma once

void PROWADNICE_PARTICLES___Init();
void PROWADNICE_PARTICLES___DeInit();
// Idle, no sweep.
void PROWADNICE_PARTICLES___Reset();
// Where a sweep starts (the terrain top, never below 600) and where it ends (the top line).
void PROWADNICE_PARTICLES___SetParams(int iStartY, int iGranicaY);
// Starts a sweep from the bottom.
void PROWADNICE_PARTICLES___StartMoving();
void PROWADNICE_PARTICLES___Update(double dt);
