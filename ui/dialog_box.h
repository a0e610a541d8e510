// Dialog boxes: a modal panel centred on the screen with up to four buttons, switched on and
// off by its owner and polled every frame for a result code.
#pragma once
#include <cstdint>

const int DIALOG_MAX_PRZYCISKOW = 4;
const int DIALOG_MAX_WIERSZY = 30;
const int DIALOG_DLUGOSC_WIERSZA = 160;

// Kinds.
const int DIALOG_IMIE = 0;
const int DIALOG_PODSUMOWANIE = 1;
const int DIALOG_TAK_NIE = 2;
const int DIALOG_GOTOWY = 3;
const int DIALOG_ZAPIS = 4;
const int DIALOG_KOMUNIKAT = 5;
const int DIALOG_AUTORZY = 6;
const int DIALOG_JEZYK = 7;
const int DIALOG_ILOSC_RODZAJOW = 8;

struct strGameDialogBox
{
    uint8_t bOn;
    int32_t iKind;
    double dTimeOn;
    uint32_t dwTextColors[DIALOG_MAX_WIERSZY];
    char szWiersze[DIALOG_MAX_WIERSZY][DIALOG_DLUGOSC_WIERSZA]; // the owner's text rows, "" unused
    int32_t iWcisniety;  // button slot the left button went down on, -1 none
    void Init();
};

// A dialog of one kind (null for an unknown kind).
strGameDialogBox* GAME_DIALOG_BOX___Create(int iKind);
void GAME_DIALOG_BOX___Destroy(strGameDialogBox** pp);
void GAME_DIALOG_BOX___ON(strGameDialogBox* p);
void GAME_DIALOG_BOX___OFF(strGameDialogBox* p);
bool GAME_DIALOG_BOX___IsOn(strGameDialogBox* p);
// The result of this frame: 0 nothing decided, else the code of the button clicked (pressed
// and released inside it).
int GAME_DIALOG_BOX___Update(strGameDialogBox* p);
void GAME_DIALOG_BOX___Render(strGameDialogBox* p);
// Sets one of the owner's text rows and its colour (rows outside 0..29 are ignored).
void GAME_DIALOG_BOX___SetRow(strGameDialogBox* p, int iRow, const char* szText, uint32_t dwColor);
