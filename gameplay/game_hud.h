// The heads-up display of a level: level plate, score, lives or time, the progress bar with its
// end-of-level flash, and the sliding MENU button that asks for the in-game menu.
#pragma once
#include <cstdint>

struct strGameButton;

const int HUD_TITLE_SIZE = 32;
const int GAME_HUD_SAVE_BYTES = 35;

// The MENU button where it rests.
const int HUD_MENU_X1 = 685;
const int HUD_MENU_Y1 = 538;
const int HUD_MENU_X2 = 775;
const int HUD_MENU_Y2 = 582;

void GAME_HUD___Init();
void GAME_HUD___DeInit();
// bMenuAllowed: the level lets the in-game menu open now (the MENU button works only then).
void GAME_HUD___Update(double dt, bool bMenuAllowed);
void GAME_HUD___Render();
// A level starts: survival shows time instead of lives; the MENU button slides in.
void GAME_HUD___SetParams(bool bEndless);
// The level ends: the MENU button slides out.
void GAME_HUD___GoAway();
void GAME_HUD___SetTytulLevelu(const char* szTitle);
const char* GAME_HUD___GetLevelTitle();
// Level progress 0..1; bEnd starts the end-of-level flash.
void GAME_HUD___SetIleDoKonca(double dFraction, bool bEnd);
void GAME_HUD___SetGamePlayTime(double dSeconds);
bool GAME_HUD___RequestForInGameMenu();
void GAME_HUD___ClearRequestForInGameMenu();
// The cursor is on the MENU button: a click there is not meant for the ball.
bool GAME_HUD___MouseOver();
// The HUD's block of the save game (35 bytes), written (mode 0) or read back (mode 1); a block
// that is cut short or holds a broken flag or number changes nothing and gives false.
bool GAME_HUD___SaveGame(int mode, char* buffer, int* position, int size);
// The progress bar's colour: red, flashing to white for the first two flash seconds.
uint32_t GAME_HUD___ProgressColor(bool bFlash, double dFlashTime);
// The MENU button (for state dumps and tests).
const strGameButton* GAME_HUD___MenuButton();
