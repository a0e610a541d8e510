// Dialog boxes: a modal panel centred on the screen, cut from the rock picture with soft
// rounded edges and a pulsing frame, with up to four buttons, up to thirty text rows, an
// optional multi-line central text and, for the name entry, a one-line text field. Switched on
// and off by its owner and polled every frame for a result code (DIALOG_RESULT_*).
#pragma once
#include <cstdint>

#include "ui/button_focus.h"

struct strTexture;
struct strGameButton;
struct strGameText;
struct strFadeControl;

const int DIALOG_MAX_BUTTONS = 7;
const int DIALOG_MAX_LINES = 30;
const int DIALOG_NAME_SIZE = 23;

// Kinds.
const int DIALOG_NAME = 0;          // name entry: OK, cancel
const int DIALOG_SUMMARY = 1;       // level summary: OK
const int DIALOG_YES_NO = 2;        // yes / no: YES, NO
const int DIALOG_READY = 3;         // before a level: OK
const int DIALOG_SAVE = 4;          // a saved game exists: CONTINUE, NEW_GAME, CANCEL
const int DIALOG_MESSAGE = 5;       // a message: OK
const int DIALOG_CREDITS = 6;       // the authors list: OK
const int DIALOG_LANGUAGE = 7;      // language change notice: OK
const int DIALOG_PROFILE = 8;       // a damaged profile file was restored or set aside: OK
const int DIALOG_KIND_COUNT = 9;

// Button slots of the name entry.
const int DIALOG_OK = 0;
const int DIALOG_CANCEL = 1;
const int DIALOG_OK2 = 2;
// Button slots of a yes / no question.
const int DIALOG_YES = 0;
const int DIALOG_NO = 1;

// Result codes of GAME_DIALOG_BOX___Update, the one list every owner compares against.
enum
{
    DIALOG_RESULT_NONE = 0, // nothing decided yet (or the dialog is off)
    DIALOG_RESULT_OK = 1,
    DIALOG_RESULT_CANCEL = 2,
    DIALOG_RESULT_YES = 3,
    DIALOG_RESULT_NO = 4,
    DIALOG_RESULT_CONTINUE = 5,
    DIALOG_RESULT_NEW_GAME = 6
};

// Fixed text rows.
const int DIALOG_LINE_TITLE = 0;
const int DIALOG_LINE_PROMPT = 2;
const int DIALOG_LINE_NAME = 3;

struct strGameDialogBox
{
    uint8_t bOn;
    int32_t iKind;
    strTexture* pBackground;
    strTexture* pCaret;
    double dCaretBlink;
    int32_t iCaret;                   // characters before the caret
    int32_t iMaxLength;               // most characters accepted (at most DIALOG_NAME_SIZE - 1)
    char szTypedName[DIALOG_NAME_SIZE];
    uint8_t bRename;                  // the owner edits an existing name
    uint8_t bRefreshName;
    uint8_t bPromptLower;
    strTexture* pFieldBackground;
    strTexture* pFrameTexture;        // shared, not owned
    strGameButton* pButtons[DIALOG_MAX_BUTTONS];
    strGameButton* pCentralText;
    strGameText* pTexts[DIALOG_MAX_LINES];
    uint32_t dwTextColors[DIALOG_MAX_LINES];
    strFadeControl* pFade;
    double dTimeOn;                   // seconds since switched on
    strButtonFocus Focus;             // keyboard and pad focus over the buttons, from the first
    strInputRepeat LetterPick[2];     // the name entry's letter picker: up, down
    void Init();
};

// A dialog of one kind (null for an unknown kind).
strGameDialogBox* GAME_DIALOG_BOX___Create(int iKind);
void GAME_DIALOG_BOX___Destroy(strGameDialogBox** pp);
void GAME_DIALOG_BOX___ON(strGameDialogBox* p);
// The keys' focus starts on this button slot instead of the first (after GAME_DIALOG_BOX___ON): a
// question whose first answer cannot be undone starts on the safe one.
void GAME_DIALOG_BOX___StartFocusOn(strGameDialogBox* p, int iButton);
void GAME_DIALOG_BOX___OFF(strGameDialogBox* p);
bool GAME_DIALOG_BOX___IsOn(strGameDialogBox* p);
// One frame; the answer clicked, pressed or, for Escape or pad B, the one that changes nothing
// (cancel, no, or the only button of a notice; none for a name entry without cancel).
int GAME_DIALOG_BOX___Update(strGameDialogBox* p);
void GAME_DIALOG_BOX___Render(strGameDialogBox* p);
// Replaces the central text ('^' breaks lines).
void GAME_DIALOG_BOX___SetCentralText(strGameDialogBox* p, const char* szText);
// Replaces one text row and its colour, in the kind's row font (the tiny font for the authors list,
// else the small one); rows outside 0..29 are ignored, "" clears the row.
void GAME_DIALOG_BOX___SetRow(strGameDialogBox* p, int iRow, const char* szText, uint32_t dwColor);
// The panel size of a kind.
void GAME_DIALOG_BOX___PanelSize(int iKind, int* pWidth, int* pHeight);
