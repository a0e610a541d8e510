// The menu a player opens during a level.
#pragma once

// Results of INGAME_MENU___Update.
const int INGAME_MENU_NOTHING = 0;
const int INGAME_MENU_TO_MAIN_MENU = 1;
const int INGAME_MENU_RESUME = 2;

void INGAME_MENU___Init();
void INGAME_MENU___DeInit();
// Opens the menu over the frozen level.
void INGAME_MENU___StartMenu();
// Closes it; bResume: the level goes on (else the caller leaves for the main menu).
void INGAME_MENU___ExitMenu(bool bResume);
// True while the in-game menu is shown (the level is frozen meanwhile).
bool INGAME_MENU___IsMenuActive();
// The player's choice this frame: nothing, back to the main menu, or resume.
int INGAME_MENU___Update();
void INGAME_MENU___Render();
// The panel goes back to its layer under the level's texts.
void INGAME_MENU___UpdateRenderOrder();
