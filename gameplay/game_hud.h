// The heads-up display of a level: level plate, score, lives or time, the progress bar and the
// MENU button that asks for the in-game menu.
#pragma once

// The MENU button where it rests.
const int HUD_MENU_X1 = 685;
const int HUD_MENU_Y1 = 538;
const int HUD_MENU_X2 = 775;
const int HUD_MENU_Y2 = 582;

void GAME_HUD___Init();
void GAME_HUD___DeInit();
void GAME_HUD___Update(double dt);
void GAME_HUD___Render();
// A level starts: survival shows time instead of lives; the MENU button slides in.
void GAME_HUD___SetParams(bool bEndless);
// The level ends: the MENU button slides out.
void GAME_HUD___GoAway();
void GAME_HUD___SetTytulLevelu(const char* szTytul);
const char* GAME_HUD___GetTytulLevelu();
// Level progress 0..1; bEnd starts the end-of-level flash.
void GAME_HUD___SetIleDoKonca(double dFraction, bool bEnd);
void GAME_HUD___SetGamePlayTime(double dSeconds);
bool GAME_HUD___RequestForInGameMenu();
void GAME_HUD___ClearRequestForInGameMenu();
// The cursor is on the MENU button: a click there is not meant for the ball.
bool GAME_HUD___MouseOver();
