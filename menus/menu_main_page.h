// The main page of the main menu: the change-user caption, Play, Options, Help, Language (hidden
// when the installation fixes the language), Authors and Exit, the welcome line with the active
// player's name, the authors list and the exit question.
#pragma once

// Pixels between "Welcome" and the player's name.
const int MAIN_PAGE_WELCOME_NAME_GAP = 5;

// Results of MENU_MAIN_PAGE___Update: the button the player chose. The page is still up; the
// screen that follows takes over from the next step.
const int MAIN_PAGE_RESULT_NONE = 0;
const int MAIN_PAGE_RESULT_CHANGE_USER = 1;
const int MAIN_PAGE_RESULT_PLAY = 2;
const int MAIN_PAGE_RESULT_OPTIONS = 3;
const int MAIN_PAGE_RESULT_HELP = 4;
const int MAIN_PAGE_RESULT_LANGUAGE = 5;
const int MAIN_PAGE_RESULT_QUIT = 6; // the exit question was answered yes: the page stays in view, deaf

void MENU_MAIN_PAGE___Init();
void MENU_MAIN_PAGE___DeInit();
void MENU_MAIN_PAGE___Start();
void MENU_MAIN_PAGE___Exit();
// Takes input.
bool MENU_MAIN_PAGE___IsActive();
bool MENU_MAIN_PAGE___IsVisible();
// Writes the welcome line again for the player now active.
void MENU_MAIN_PAGE___RefreshWelcome();
// One frame: its open dialog, else its buttons.
int MENU_MAIN_PAGE___Update();
void MENU_MAIN_PAGE___Render();
// "authors" or "exit_question" while one is open, else null.
const char* MENU_MAIN_PAGE___DialogName();
