// The level's background picture, drawn unscaled behind the well.
#pragma once

// Loads the background named by the level (render order 10); a missing picture leaves it black.
void GAMEPLAY_TLO___Init(const char* szPlikTla);
void GAMEPLAY_TLO___DeInit();
void GAMEPLAY_TLO___Render();
