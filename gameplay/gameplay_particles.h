// The slow drift of faint red sparks beside the well, placed to suit the level's background.
#pragma once

void GAMEPLAY_PARTICLES___Init();
void GAMEPLAY_PARTICLES___DeInit();
// A level was set up on this background.
void GAMEPLAY_PARTICLES___Level_Init(const char* szPlikTla, int iSzerokoscStudni, int iLiniaY);
void GAMEPLAY_PARTICLES___SetLevelSuccess();
void GAMEPLAY_PARTICLES___Update();
void GAMEPLAY_PARTICLES___Render();
