// The level-chosen screen between the adventure map (or the survival table) and the level: the
// level's picture and title, how many balls fit in a row, its pendulum on pendulum levels, and
// its two best-of tables (the seven best scores and the seven best times) from the level's
// high-score file.
#pragma once

// Results of MENU_LEVEL_CHOSEN___Update.
const int LEVEL_CHOSEN_NONE = 0;
const int LEVEL_CHOSEN_BACK = 1;
const int LEVEL_CHOSEN_PLAY = 2;

// Texts of one best-of table: its title, then place-and-name and value for each of the seven.
const int LEVEL_CHOSEN_TABLE_TEXTS = 15;

void MENU_LEVEL_CHOSEN___Init();
void MENU_LEVEL_CHOSEN___DeInit();
// Shows the survival level Player.iSurvivalLevel, or the adventure level Player.iAdventureLevel.
void MENU_LEVEL_CHOSEN___Start(bool bSurvival);
void MENU_LEVEL_CHOSEN___Exit();
bool MENU_LEVEL_CHOSEN___IsActive();
void MENU_LEVEL_CHOSEN___SetFocus(bool bFocus);
int MENU_LEVEL_CHOSEN___Update(double dt);
void MENU_LEVEL_CHOSEN___Render();
// Text j (0 the title) of the score table or, with bTimes, of the time table, as last built
// ("" before the level's tables are read).
const char* MENU_LEVEL_CHOSEN___TableText(bool bTimes, int j);
// The balls-in-a-row line as last built.
const char* MENU_LEVEL_CHOSEN___BallsInARowText();
