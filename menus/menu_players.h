// The change-user page of the main menu: the list of player profiles (five rows at a time, with
// arrows to scroll), the create, rename, delete, OK and cancel buttons, the delete question, and
// the name entry, which the page opens for a new or renamed profile and the main menu forces
// while nobody is active.
#pragma once

// Results of MENU_PLAYERS___Update.
const int PLAYERS_RESULT_NONE = 0;
const int PLAYERS_RESULT_DONE = 1; // OK or cancel: the active player may have changed; the page is still up
// Results of MENU_PLAYERS___UpdateNameEntry.
const int NAME_ENTRY_RESULT_NONE = 0;
const int NAME_ENTRY_RESULT_CONFIRMED = 1; // a profile was created or renamed (a forced entry made it active)

void MENU_PLAYERS___Init();
void MENU_PLAYERS___DeInit();
// Shows the page with the active player chosen in the list.
void MENU_PLAYERS___Start();
void MENU_PLAYERS___Exit();
bool MENU_PLAYERS___IsActive();
// One frame of the page: the delete question while it is open, else the list and the buttons.
int MENU_PLAYERS___Update();
void MENU_PLAYERS___Render();

// The name entry that takes no cancel: the profile it creates becomes the active one.
void MENU_PLAYERS___ForceNameEntry();
bool MENU_PLAYERS___IsNameEntryOn();
// True while the forced entry is up: it is drawn alone over the menu's background.
bool MENU_PLAYERS___IsNameEntryForced();
// One frame of the name entry while it is on (it holds the frame); Enter confirms.
int MENU_PLAYERS___UpdateNameEntry();
void MENU_PLAYERS___RenderNameEntry();

// "name_entry" or "delete_question" while one is open, else null.
const char* MENU_PLAYERS___DialogName();
