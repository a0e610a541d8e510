// The two questions the main menu asks by itself: the notices about damaged profile files found at
// start (one after another, each taken with OK) and, once a game type with a saved game is chosen,
// whether to continue that save. Both are dialogs of one stay in the menu.
#pragma once

// Opens the next profile notice, if there is one and none is open.
void MAIN_MENU_QUESTIONS___ShowNextProfileNotice();
// True while a notice holds the frame; OK (or Escape) brings the next one.
bool MAIN_MENU_QUESTIONS___UpdateProfileNotice();
bool MAIN_MENU_QUESTIONS___IsProfileNoticeOn();
void MAIN_MENU_QUESTIONS___RenderProfileNotice();
// Asks whether to continue the chosen game type's save.
void MAIN_MENU_QUESTIONS___AskSaveFound();
bool MAIN_MENU_QUESTIONS___IsSaveFoundOn();
// This frame's answer (DIALOG_RESULT_CONTINUE, _NOWA_GRA or _CANCEL, which Escape gives too); an
// answer closes the question. DIALOG_RESULT_NONE while undecided.
int MAIN_MENU_QUESTIONS___SaveFoundAnswer();
void MAIN_MENU_QUESTIONS___RenderSaveFound();
// Destroys whichever is still open.
void MAIN_MENU_QUESTIONS___DeInit();
