// The main menu: its background, the main, options and change-user pages with the player list,
// the name entry, the exit and save-found questions, and the routing between the screens that
// lead to a level (game type, adventure map, survival table). It hands a game over by writing
// the choice into `Player` and going inactive once the shutter has closed.
#pragma once

// Top of the menu's title line, where the welcome and the options captions stand (in the small
// font), under the background's winged disc and above its painted band.
const int MAIN_MENU_TITLE_LINE_Y = 35;
// Width the title line may take, centred on the screen, clear of the friezes at its sides; a
// long player's name is cut short with "..." to stay inside it.
const int MAIN_MENU_TITLE_LINE_WIDTH = 370;
// Pixels between "Welcome" and the player's name.
const int MAIN_MENU_WELCOME_NAME_GAP = 5;

// Loads everything in five loading steps, in this order: the backgrounds; the torch flames; the
// pages, the player list and the texts; the fade, the logo and the version text; the list
// panel, the name entry and the optional pictures.
void MAIN_MENU___Init_1();
void MAIN_MENU___Init_2();
void MAIN_MENU___Init_3();
void MAIN_MENU___Init_4();
void MAIN_MENU___Init_5();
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
