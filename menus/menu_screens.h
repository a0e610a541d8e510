// The main menu's screens seen as one set: which of them is up and has the player's attention,
// drawing it over the backdrop with the menu's own questions, closing them all when the menu
// starts, and the story scenes' step told as a finish code like the other screens'.
#pragma once

// The story scenes' finish codes.
const int STORY_RESULT_NONE = 0, STORY_RESULT_FINISHED = 1;

// True while the main page, the options or the player list is in view.
bool MENU_SCREENS___AnyPageVisible();
void MENU_SCREENS___HidePages();
// Every screen closed, the pages hidden: the menu starts from nothing.
void MENU_SCREENS___ExitAll();
// One step of the scene while it plays; STORY_RESULT_FINISHED once it is over (or skipped).
int MENU_SCREENS___UpdateStoryIntro(double dt);
int MENU_SCREENS___UpdateStoryEnding(double dt);
// The screen that is up, over the backdrop where it shows it; the story scenes over everything.
void MENU_SCREENS___Render();
// Name of the screen or dialog that has the player's attention (for dumps and tests).
const char* MENU_SCREENS___ActiveName();
