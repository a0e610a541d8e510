// The slow drift of faint red sparks beside the well, placed to suit the level's background,
// and the sparkle of a won level on one background. Only emits into the particle pool.
#pragma once

const int GAMEPLAY_PARTICLES_EMITTERS = 40;   // 20 on the left, 20 on the right

void GAMEPLAY_PARTICLES___Init();
void GAMEPLAY_PARTICLES___DeInit();
// A level was set up on this background.
void GAMEPLAY_PARTICLES___Level_Init(const char* szPlikTla, int iSzerokoscStudni, int iLiniaY);
void GAMEPLAY_PARTICLES___SetLevelSuccess();
// One gameplay update, with the frame time.
void GAMEPLAY_PARTICLES___Update();
// The pool draws the particles; nothing of its own.
void GAMEPLAY_PARTICLES___Render();
