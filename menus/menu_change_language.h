// The language menu: one button per language and "back". Choosing a language stores it for the
// next start and asks the player to restart the game; the texts on screen stay as they are.
#pragma once

// Results of MENU_CHANGE_LANGUAGE___Update.
const int CHANGE_LANGUAGE_RESULT_NONE = 0;
const int CHANGE_LANGUAGE_RESULT_BACK = 1;
const int CHANGE_LANGUAGE_RESULT_CHANGED = 2; // a language was chosen and the notice confirmed

void MENU_CHANGE_LANGUAGE___Init();
void MENU_CHANGE_LANGUAGE___DeInit();
void MENU_CHANGE_LANGUAGE___Start();
void MENU_CHANGE_LANGUAGE___Exit();
bool MENU_CHANGE_LANGUAGE___IsActive();
void MENU_CHANGE_LANGUAGE___SetFocus(bool bFocus);
// One frame; CHANGE_LANGUAGE_RESULT_*.
int MENU_CHANGE_LANGUAGE___Update(double dt);
void MENU_CHANGE_LANGUAGE___Render();
// True while the restart notice is shown.
bool MENU_CHANGE_LANGUAGE___IsNoticeOn();
