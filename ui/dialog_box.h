// Dialog boxes: a modal panel centred on the screen, cut from the rock picture with soft
// rounded edges and a pulsing frame, with up to four buttons, up to thirty text rows, an
// optional multi-line central text and, for the name entry, a one-line text field. Switched on
// and off by its owner and polled every frame for a result code (DIALOG_WYNIK_*).
#pragma once
#include <cstdint>

#include "ui/button_focus.h"

struct strTexture;
struct strGameButton;
struct strGameText;
struct strFadeControl;

const int DIALOG_MAX_PRZYCISKOW = 7;
const int DIALOG_MAX_WIERSZY = 30;
const int DIALOG_NAME_SIZE = 23;

// Kinds.
const int DIALOG_IMIE = 0;          // name entry: OK, cancel
const int DIALOG_PODSUMOWANIE = 1;  // level summary: OK
const int DIALOG_TAK_NIE = 2;       // yes / no: TAK, NIE
const int DIALOG_GOTOWY = 3;        // before a level: OK
const int DIALOG_ZAPIS = 4;         // a saved game exists: KONTYNUUJ, NOWA_GRA, CANCEL
const int DIALOG_KOMUNIKAT = 5;     // a message: OK
const int DIALOG_AUTORZY = 6;       // the authors list: OK
const int DIALOG_JEZYK = 7;         // language change notice: OK
const int DIALOG_PROFIL = 8;        // a damaged profile file was restored or set aside: OK
const int DIALOG_ILOSC_RODZAJOW = 9;

// Button slots of the name entry.
const int DIALOG_OK = 0;
const int DIALOG_CANCEL = 1;
const int DIALOG_OK2 = 2;

// Result codes of GAME_DIALOG_BOX___Update, the one list every owner compares against.
enum
{
    DIALOG_WYNIK_BRAK = 0, // nothing decided yet (or the dialog is off)
    DIALOG_WYNIK_OK = 1,
    DIALOG_WYNIK_CANCEL = 2,
    DIALOG_WYNIK_TAK = 3,
    DIALOG_WYNIK_NIE = 4,
    DIALOG_WYNIK_KONTYNUUJ = 5,
    DIALOG_WYNIK_NOWA_GRA = 6
};

// Fixed text rows.
const int DIALOG_WIERSZ_TYTUL = 0;
const int DIALOG_WIERSZ_PROMPT = 2;
const int DIALOG_WIERSZ_IMIE = 3;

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
    strGameButton* pButtons[DIALOG_MAX_PRZYCISKOW];
    strGameButton* pCentralText;
    strGameText* pTexts[DIALOG_MAX_WIERSZY];
    uint32_t dwTextColors[DIALOG_MAX_WIERSZY];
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
