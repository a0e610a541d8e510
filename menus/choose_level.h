// The adventure map: 117 levels laid out as a snake over 13 columns and 9 rows, the unlocked
// ones choosable, a status box for the symbol under the mouse, a ring of sparks round the chosen
// level, small pendulums over the pendulum levels and a preview of the chosen level's picture
// that turns away and back in when the choice changes.
#pragma once

const int CHOOSELEVEL_COLUMNS = 13;
const int CHOOSELEVEL_ROWS = 9;

// Results of CHOOSELEVEL___Update.
const int CHOOSELEVEL_NONE = 0;
const int CHOOSELEVEL_BACK = 1;
const int CHOOSELEVEL_PLAY = 2;

// Level index (0 based) of the element at column c, row r: up the even columns from the
// bottom, down the odd ones; r is clamped to the rows.
int CHOOSELEVEL___ConvertToLinear(int c, int r);
// Centre of an element on screen.
void CHOOSELEVEL___ElementCentre(int iIndex, int* pX, int* pY);

void CHOOSELEVEL___Init();
void CHOOSELEVEL___DeInit();
void CHOOSELEVEL___Start();
void CHOOSELEVEL___Exit();
bool CHOOSELEVEL___IsActive();
void CHOOSELEVEL___SetFocus(bool bFocus);
int CHOOSELEVEL___Update(double dt);
void CHOOSELEVEL___Render();
// The chosen level, 1 based (0 before loading).
int CHOOSELEVEL___GetActChosenLevel();
// LevelScreenState of the chosen level's picture (LEVEL_PREVIEW_*).
int CHOOSELEVEL___PreviewState();
