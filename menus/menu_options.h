// The options page of the main menu: the music and sounds volume sliders (heard at once while
// dragged), the full-screen switch and the way back, which stores the settings.
#pragma once

// Results of MENU_OPTIONS___Update.
const int OPTIONS_RESULT_NONE = 0;
const int OPTIONS_RESULT_BACK = 1; // the settings are stored; the page is still up

void MENU_OPTIONS___Init();
void MENU_OPTIONS___DeInit();
// Shows the page with the sliders at the stored volumes.
void MENU_OPTIONS___Start();
void MENU_OPTIONS___Exit();
bool MENU_OPTIONS___IsActive();
// The switch names the mode the game is not in; the mode may have changed since the page was made.
void MENU_OPTIONS___NameFullScreenSwitch();
int MENU_OPTIONS___Update();
void MENU_OPTIONS___Render();
