// The game type screen: adventure or survival, the story again, the ending once every award
// sign is uncovered, with a hint under the button the mouse is on.
#pragma once

// Results of MENU_GAME_TYPE___Update.
const int GAME_TYPE_RESULT_NONE = 0;
const int GAME_TYPE_RESULT_BACK = 1;
const int GAME_TYPE_RESULT_INTRO = 2;
const int GAME_TYPE_RESULT_ADVENTURE = 3;
const int GAME_TYPE_RESULT_SURVIVAL = 4;
const int GAME_TYPE_RESULT_ENDING = 5;

void MENU_GAME_TYPE___Init();
void MENU_GAME_TYPE___DeInit();
void MENU_GAME_TYPE___Start();
void MENU_GAME_TYPE___Exit();
bool MENU_GAME_TYPE___IsActive();
void MENU_GAME_TYPE___SetFocus(bool bFocus);
int MENU_GAME_TYPE___Update(double dt);
void MENU_GAME_TYPE___Render();
