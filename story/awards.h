// The thirty award signs: winning them after a level (which level carries which sign is a
// progress rule, data/progress), and the panel that shows them after a level, inside the game
// type menu and in the story intro.
#pragma once

#include "data/progress.h"

// The panel shows the signs in rows of this many.
const int AWARDS_PANEL_COLUMNS = 10;

// Panel states.
const int AWARDS_IDLE = 0;
const int AWARDS_FLYING_IN = 1;
const int AWARDS_SHOWN = 2;
const int AWARDS_FADING_OUT = 3;
const int AWARDS_CIRCLING = 4;
const int AWARDS_DROPPING = 5;

void AWARDS___Init();
void AWARDS___DeInit();
// Tests the goals against the player record, marks newly met signs as just won and returns
// true when any was; plays the award sound then if bSound.
bool AWARDS___CzyZdobylem(bool bSound);
// A finished level's decided sign (PROGRESS_NO_SIGN: none) turns just won when it is hidden,
// with the award sound if bSound; true when it did.
bool AWARDS___WinSign(int iSign, bool bSound);
// Turns every just-won sign into an uncovered one (a survival level torn down without the panel).
void AWARDS___UncoverJustWon();
// The signs of a record as they stand once its finished level has been played out: the sign
// whose goal the record meets and every just-won one uncovered, silently (no panel, no sound).
// For the progress stored before the panel shows, or instead of it when the game closes.
void AWARDS___UncoverWonSigns(strPlayer* p);
// The panel: shown after a level or inside the main menu, or the story intro's circle and drop.
const int AWARDS_SCREEN_DONE = 1; // AWARDS___Update: the fade-out has just completed
void AWARDS___Start(bool bInsideMainMenu);
void AWARDS___StartFromStoryIntro();
void AWARDS___StartGoesDown();
void AWARDS___StartRender();
int AWARDS___Update(double dt);
void AWARDS___StopRender();
void AWARDS___SetFocus(bool bFocus);
// The sign the keys point at in the menu's panel (-1: none, the pointer points): it lights and
// tells its goal as the pointer's would.
void AWARDS___PointSign(int iAward);
void AWARDS___Render();
int AWARDS___State();
int AWARDS___ActiveAward();
// The caption the pointed sign shows (" " when none).
const char* AWARDS___Caption();
// The sign's panel centre and its animated (flight start) point.
void AWARDS___SignPosition(int iAward, int* pX, int* pY);
void AWARDS___SignStartPoint(int iAward, int* pX, int* pY);
// Builds the goal caption of a sign into szOut; false (szOut untouched) when the translated
// text lacks its placeholders.
bool AWARDS___GoalCaption(int iAward, char* szOut, int iOutSize);
