// The help screen: a looping demonstration of one drop (the ball swings, the cursor clicks, the
// ball falls and completes a group that vanishes), the three special balls with their glow and
// lightning, and the check box that stops the screen showing before every level. Opened from
// the main page it only has "back"; before a level it also has "play".
#pragma once

// Results of MENU_HELP_SCREEN___Update.
const int HELP_SCREEN_RESULT_NONE = 0;
const int HELP_SCREEN_RESULT_BACK = 1;
const int HELP_SCREEN_RESULT_PLAY = 2;

// Steps of the demonstration: the first look, the swing, the click, the drop, the group
// vanishing, the empty moment and the next ball; after the last it starts again at the swing.
const int HELP_STEP_START = 0;
const int HELP_STEP_SWING = 1;
const int HELP_STEP_CLICK = 2;
const int HELP_STEP_DROP = 3;
const int HELP_STEP_VANISH = 4;
const int HELP_STEP_EMPTY = 5;
const int HELP_STEP_NEXT_BALL = 6;
const int HELP_STEP_COUNT = 7;

void MENU_HELP_SCREEN___Init();
void MENU_HELP_SCREEN___DeInit();
// bFromMainMenu: opened by the main page's button, without the play button.
void MENU_HELP_SCREEN___Start(bool bFromMainMenu);
void MENU_HELP_SCREEN___Exit();
bool MENU_HELP_SCREEN___IsActive();
void MENU_HELP_SCREEN___SetFocus(bool bFocus);
// One frame; HELP_SCREEN_RESULT_*. Clicks count only while focused and the shutter is open.
int MENU_HELP_SCREEN___Update(double dt);
void MENU_HELP_SCREEN___Render();
// The demonstration's step (HELP_STEP_*) and the progress through it, 0..1.
int MENU_HELP_SCREEN___State();
double MENU_HELP_SCREEN___StateCoef();
