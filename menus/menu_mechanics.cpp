// Menu pages.
#include "menus/menu_mechanics.h"

#include "engine/engine.h"
#include "gameplay/migawka.h"
#include "ui/game_button.h"

// The page starts with no buttons and no back button (-1), and its focus starts on index 0.
void strMenuMechanics::Init()
{
    iButtonCount = 0;
    bActive = 0;
    bVisible = 0;
    for (strGameButton*& b : pButtons)
        b = nullptr;
    Focus.Init();
    iMainButton = 0;
    iBackButton = -1;
    iFocusCount = 0;
    for (strGameButton*& b : pFocusOrder)
        b = nullptr;
}

static int ButtonCount(const strMenuMechanics* m)
{
    // Keeps every loop over pButtons inside the array: -3 gives 0 and 25 gives 20.
    return m->iButtonCount < 0 ? 0 : (m->iButtonCount > MENU_MAX_BUTTONS ? MENU_MAX_BUTTONS : m->iButtonCount);
}

static strGameButton* const* FocusOrder(const strMenuMechanics* m, int* pCount)
{
    // Once a page has set a focus order, the focus walks pFocusOrder; otherwise it walks the first
    // ButtonCount buttons.
    if (m->iFocusCount > 0)
    {
        *pCount = m->iFocusCount;
        return m->pFocusOrder;
    }
    *pCount = ButtonCount(m);
    return m->pButtons;
}

void MENU_MECHANICS___SetFocusOrder(strMenuMechanics* m, strGameButton* const* pOrder, int iCount)
{
    if (!m)
        return;
    // Clamped like ButtonCount; entries past iCount are left as they were.
    m->iFocusCount = iCount < 0 ? 0 : (iCount > MENU_MAX_BUTTONS ? MENU_MAX_BUTTONS : iCount);
    for (int i = 0; i < m->iFocusCount; ++i)
        m->pFocusOrder[i] = pOrder[i];
}

void MENU_MECHANICS___Update(strMenuMechanics* m)
{
    if (!m)
        return;
    // An inactive page resets its buttons every frame and does not move the focus.
    if (!m->bActive)
    {
        MENU_MECHANICS___ResetButtons(m);
        return;
    }
    int iCount = 0;
    strGameButton* const* pOrder = FocusOrder(m, &iCount);
    if (BUTTON_FOCUS___Update(&m->Focus, pOrder, iCount, GameState.dFrameTime) == BUTTON_FOCUS_BACK &&
        m->iBackButton >= 0 && m->iBackButton < ButtonCount(m))
    {
        // The press comes before the loop below, so the back button is updated in the same frame;
        // INPUT_BACK is consumed right after the press.
        GAMEBUTTON___Press(m->pButtons[m->iBackButton]);
        rInputConsume(INPUT_BACK);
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
    int iCount = 0;
    strGameButton* const* pOrder = FocusOrder(m, &iCount);
    BUTTON_FOCUS___Clear(pOrder, iCount);
}

void MENU_MECHANICS___Show(strMenuMechanics* m)
{
    m->bActive = m->bVisible = true;
    BUTTON_FOCUS___Start(&m->Focus, m->iMainButton);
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
    // Destroys all MENU_MAX_BUTTONS slots, not only the first iButtonCount; pFocusOrder is left
    // untouched.
    for (strGameButton*& b : m->pButtons)
        GAMEBUTTON___Destroy(&b);
    m->iButtonCount = 0;
}

bool MENU_MECHANICS___TakesInput(bool bFocus)
{
    return bFocus && MIGAWKA___IsOpeningFinished();
}
