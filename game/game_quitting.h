// The fade to black that ends the program after the main menu's quit.
#pragma once

void GAME_QUITTING___Init();
void GAME_QUITTING___Start();
// Advances the fade; true once it is complete (about 0.87 s).
bool GAME_QUITTING___Update(double dt);
void GAME_QUITTING___Render();
void GAME_QUITTING___DeInit();
// The fade's alpha now, 0..255 (for drawing and tests).
int GAME_QUITTING___Alpha();
