// The survival table: twelve endless levels as thumbnails in a 4 x 3 table.
#pragma once

// Results of MENU_ENDLESS_MODE___Update.
const int ENDLESS_MODE_NONE = 0;
const int ENDLESS_MODE_BACK = 1;
const int ENDLESS_MODE_PLAY = 2;

// Centre of level i (0 based) on screen: filled column by column, three to a column.
void MENU_ENDLESS_MODE___LevelCentre(int i, int* pX, int* pY);
// "I" .. "XII" for 0 .. 11.
const char* MENU_ENDLESS_MODE___RomanNumber(int i);

void MENU_ENDLESS_MODE___Init();
void MENU_ENDLESS_MODE___DeInit();
void MENU_ENDLESS_MODE___Start();
void MENU_ENDLESS_MODE___Exit();
bool MENU_ENDLESS_MODE___IsActive();
void MENU_ENDLESS_MODE___SetFocus(bool bFocus);
int MENU_ENDLESS_MODE___Update(double dt);
void MENU_ENDLESS_MODE___Render();
// The chosen level, 1 based.
int MENU_ENDLESS_MODE___GetActChosenLevel();
