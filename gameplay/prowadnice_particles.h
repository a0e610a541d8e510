// Faint arrows that sweep up every column when the floor starts (or restarts) to rise. The
// module only emits into the particle pool; the gameplay drives it.
#pragma once

const int PROWADNICE_PARTICLES_STOI = 0;
const int PROWADNICE_PARTICLES_MOVE = 1;
const int PROWADNICE_PARTICLES_SUCCESS = 2;  // a slower sweep kind with its own rate
const int PROWADNICE_PARTICLES_SAVE_BYTES = 220;

void PROWADNICE_PARTICLES___Init();
void PROWADNICE_PARTICLES___DeInit();
// Idle, no sweep.
void PROWADNICE_PARTICLES___Reset();
// Where a sweep starts (the terrain top, never below 600) and where it ends (the top line).
void PROWADNICE_PARTICLES___SetParams(int iStartY, int iLimitY);
// Starts a sweep from the bottom (a running one starts over).
void PROWADNICE_PARTICLES___StartMoving();
void PROWADNICE_PARTICLES___StartLevelSuccess();
void PROWADNICE_PARTICLES___Update(double dt);
int PROWADNICE_PARTICLES___State();
// The module's block of the save game (mode 0 writes, 1 reads); false for a broken block.
bool PROWADNICE_PARTICLES___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity);
