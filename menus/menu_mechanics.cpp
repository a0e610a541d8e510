// Menu pages.
#include "menus/menu_mechanics.h"

#include "gameplay/migawka.h"
#include "ui/game_button.h"

void strMenuMechanics::Init()
{
    iButtonCount = 0;
    bActive = 0;
    bVisible = 0;
    for (strGameButton*& b : pButtons)
        b = nullptr;
}

static int ButtonCount(const strMenuMechanics* m)
{
    return m->iButtonCount < 0 ? 0 : (m->iButtonCount > MENU_MAX_BUTTONS ? MENU_MAX_BUTTONS : m->iButtonCount);
}

void MENU_MECHANICS___Update(strMenuMechanics* m)
{
    if (!m)
        return;
    if (!m->bActive)
    {
        MENU_MECHANICS___ResetButtons(m);
        return;
    }
    for (int i = 0; i < ButtonCount(m); ++i)
        GAMEBUTTON___Update(m->pButtons[i]);
}

void RenderButtons(strMenuMechanics* m)
{
    if (!m)
        return;
    for (int i = 0; i < ButtonCount(m); ++i)
        GAMEBUTTON___Render(m->pButtons[i]);
}

void MENU_MECHANICS___ResetButtons(strMenuMechanics* m)
{
    if (!m)
        return;
    for (int i = 0; i < ButtonCount(m); ++i)
        GAMEBUTTON___ResetState(m->pButtons[i]);
}

void MENU_MECHANICS___Show(strMenuMechanics* m)
{
    m->bActive = m->bVisible = true;
}

void MENU_MECHANICS___Hide(strMenuMechanics* m)
{
    m->bActive = m->bVisible = false;
    MENU_MECHANICS___ResetButtons(m);
}

void MENU_MECHANICS___DestroyButtons(strMenuMechanics* m)
{
    if (!m)
        return;
    for (strGameButton*& b : m->pButtons)
        GAMEBUTTON___Destroy(&b);
    m->iButtonCount = 0;
}

bool MENU_MECHANICS___TakesInput(bool bFocus)
{
    return bFocus && MIGAWKA___IsOpeningFinished();
}
