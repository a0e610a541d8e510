// Dialog boxes. The panel, texts and the button pictures arrive with the presentation toolkit;
// switching and answering by a click on a button's rectangle (pressed and released inside it,
// as every button of the game) are real now.
#include "ui/dialog_box.h"

#include <cstdio>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/memory_system.h"

struct strDialogPrzycisk
{
    int iX1, iY1, iX2, iY2;
    int iResult;   // 0: the slot is unused
};

// Buttons of each kind, in slot order; a later slot wins when rectangles overlap.
static const strDialogPrzycisk DIALOG_PRZYCISKI[DIALOG_ILOSC_RODZAJOW][DIALOG_MAX_PRZYCISKOW] = {
    {{125, 348, 405, 402, 1}, {395, 348, 675, 402, 2}, {260, 348, 540, 402, 1}, {0, 0, 0, 0, 0}},
    {{260, 396, 540, 450, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    {{215, 343, 385, 397, 3}, {415, 343, 585, 397, 4}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    {{245, 343, 555, 397, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    {{210, 265, 590, 335, 5}, {210, 335, 590, 405, 6}, {210, 405, 590, 475, 2}, {0, 0, 0, 0, 0}},
    {{260, 343, 540, 397, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    {{260, 443, 540, 497, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    {{260, 343, 540, 397, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
};

void strGameDialogBox::Init()
{
    bOn = 0;
    iKind = 0;
    dTimeOn = 0.0;
    for (uint32_t& c : dwTextColors)
        c = 0xFFFFFFFF;
    for (auto& w : szWiersze)
        w[0] = 0;
    iWcisniety = -1;
}

strGameDialogBox* GAME_DIALOG_BOX___Create(int iKind)
{
    if (iKind < 0 || iKind >= DIALOG_ILOSC_RODZAJOW)
        return nullptr;
    strGameDialogBox* p = static_cast<strGameDialogBox*>(rMEMORY_SYSTEM___new(sizeof(strGameDialogBox), "strDialogBox"));
    if (!p)
        return nullptr;
    p->Init();
    p->iKind = iKind;
    return p;
}

void GAME_DIALOG_BOX___Destroy(strGameDialogBox** pp)
{
    if (!pp || !*pp)
        return;
    rMEMORY_SYSTEM___delete(pp);
}

void GAME_DIALOG_BOX___ON(strGameDialogBox* p)
{
    if (!p)
        return;
    p->bOn = 1;
    p->dTimeOn = 0.0;
    p->iWcisniety = -1;
}

void GAME_DIALOG_BOX___OFF(strGameDialogBox* p)
{
    if (p)
        p->bOn = 0;
}

bool GAME_DIALOG_BOX___IsOn(strGameDialogBox* p) { return p && p->bOn; }

static bool DIALOG_KursorW(const strDialogPrzycisk& b)
{
    return rMousePosX >= b.iX1 && rMousePosX <= b.iX2 && rMousePosY >= b.iY1 && rMousePosY <= b.iY2;
}

int GAME_DIALOG_BOX___Update(strGameDialogBox* p)
{
    if (!p || !p->bOn || p->iKind < 0 || p->iKind >= DIALOG_ILOSC_RODZAJOW)
        return 0;
    const strDialogPrzycisk* pPrzyciski = DIALOG_PRZYCISKI[p->iKind];
    int iResult = 0;
    if (rMouseLeftClicked())
    {
        p->iWcisniety = -1;
        for (int i = 0; i < DIALOG_MAX_PRZYCISKOW; ++i)
            if (pPrzyciski[i].iResult != 0 && DIALOG_KursorW(pPrzyciski[i]))
                p->iWcisniety = i;
    }
    else if (!rMouseLeftButton && rMouseLeftButton_LastFrame && p->iWcisniety >= 0)
    {
        if (DIALOG_KursorW(pPrzyciski[p->iWcisniety]))
            iResult = pPrzyciski[p->iWcisniety].iResult;
        p->iWcisniety = -1;
    }
    // The level summary can also be confirmed from the keyboard.
    if (iResult == 0 && p->iKind == DIALOG_PODSUMOWANIE && rKeyWentDown(VK_RETURN))
        iResult = 1;
    p->dTimeOn += GameState.dFrameTime;
    return iResult;
}

void GAME_DIALOG_BOX___Render(strGameDialogBox*) {}

void GAME_DIALOG_BOX___SetRow(strGameDialogBox* p, int iRow, const char* szText, uint32_t dwColor)
{
    if (!p || iRow < 0 || iRow >= DIALOG_MAX_WIERSZY)
        return;
    snprintf(p->szWiersze[iRow], DIALOG_DLUGOSC_WIERSZA, "%s", szText ? szText : "");
    p->dwTextColors[iRow] = dwColor;
}
