// The main menu: the router that takes every screen of the menu from one to the next by their
// finish codes (the pages: main, options, players with the name entry; the game type, the
// adventure map, the survival table, the level-chosen screen, help, language, the story scenes
// and its own save-found question), over its backdrop, with the fade and the shutter around a
// stay. It hands a game over by writing the choice into `Player` and going inactive once the
// shutter has closed.
#pragma once

// Writes the game's name and version to the log; the backdrop loads after it (menu_backdrop).
void MAIN_MENU___Init();
// Closes the menu's own questions.
void MAIN_MENU___DeInit();
void MAIN_MENU___StartMainMenu();
// The shutter closes; once it is closed the menu goes inactive and the level starts.
void MAIN_MENU___ExitMainMenu();
void MAIN_MENU___Update();
void MAIN_MENU___Render();
// True while any menu screen owns the screen (false before loading).
bool MAIN_MENU___IsMainMenuActive();
// True while the story intro or ending plays inside the menu.
bool MAIN_MENU___IsStoryIntroActive();
// True once, after the player confirmed leaving the game.
bool MAIN_MENU___TakeQuitRequest();
// Tools and tests that start at a level: the next start of the menu hands the game the record
// names (its game type and level, a fresh score and lives) straight to the frame loop, once.
void MAIN_MENU___SetDirectStart(bool bDirect);
// Name of the screen or dialog that has the player's attention (for dumps and tests).
const char* MAIN_MENU___ActiveScreenName();
