// The main menu: its backdrop (the background with its flickering glow, the torch flames, the
// maker's logo, the version and the optional pictures), the fade and the shutter, and the router
// that takes every screen of the menu from one to the next by their finish codes: the pages
// (main, options, players), the name entry, the game type, the adventure map, the survival
// table, the level-chosen screen, help, language, the story scenes, and the profile notices and
// the save-found question it asks itself. It hands a game over by writing the choice into
// `Player` and going inactive once the shutter has closed.
#pragma once

// Loads the backdrop in four loading steps, in this order: the backgrounds; the torch flames;
// the fade, the logo and the version text; the optional pictures. The pages load between the
// second and the third.
void MAIN_MENU___Init_1();
void MAIN_MENU___Init_2();
void MAIN_MENU___Init_3();
void MAIN_MENU___Init_4();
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
