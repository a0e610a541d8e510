// The main menu and its sub-screens. Until the menu screens exist, starting the menu hands a
// new adventure game straight back to the frame loop, so the game goes from loading to a level.
#pragma once

void MAIN_MENU___StartMainMenu();
void MAIN_MENU___Update();
void MAIN_MENU___Render();
// True while any menu screen owns the screen.
bool MAIN_MENU___IsMainMenuActive();
// True while the story intro or ending plays inside the menu.
bool MAIN_MENU___IsStoryIntroActive();
