// The keyboard and pad focus over a screen's buttons.
#include "ui/button_focus.h"

#include "ui/game_button.h"

namespace {
enum { REPEAT_UP, REPEAT_DOWN, REPEAT_LEFT, REPEAT_RIGHT };

bool ValidIndex(int i, int iCount)
{
    return i >= 0 && i < iCount;
}

// The next button from iFrom that can take the focus, stepping by iStep and wrapping; iFrom
// itself when no other can.
int NextTaker(strGameButton* const* pOrder, int iCount, int iFrom, int iStep)
{
    for (int n = 1; n <= iCount; n++)
    {
        const int i = ((iFrom + iStep * n) % iCount + iCount) % iCount;
        if (BUTTON_FOCUS___CanTake(pOrder[i]))
            return i;
    }
    return iFrom;
}

// A focus that cannot stay where it is (nothing yet, the button hidden or disabled) goes to the
// main action, else to the first button that can take it.
void KeepOnATaker(strButtonFocus* f, strGameButton* const* pOrder, int iCount)
{
    if (ValidIndex(f->iFocused, iCount) && BUTTON_FOCUS___CanTake(pOrder[f->iFocused]))
        return;
    if (ValidIndex(f->iMain, iCount) && BUTTON_FOCUS___CanTake(pOrder[f->iMain]))
        f->iFocused = f->iMain;
    else
        f->iFocused = NextTaker(pOrder, iCount, -1 + iCount, 1);
    if (!BUTTON_FOCUS___CanTake(pOrder[f->iFocused]))
        f->iFocused = BUTTON_FOCUS_NONE;
}

// -1, 0 or +1: where this frame's keys move the focus (a slider takes Left and Right itself).
int Move(strButtonFocus* f, strGameButton* b, double dt)
{
    if (f->iMoveKeys == BUTTON_FOCUS_MOVES_TAB)
        return rInputWentDown(INPUT_PREVIOUS) ? -1 : (rInputWentDown(INPUT_NEXT) ? 1 : 0);
    const bool bSlider = b && b->iType == GAMEBUTTON_SLIDER;
    const bool bUp = rInputRepeats(&f->Repeat[REPEAT_UP], INPUT_UP, dt);
    const bool bDown = rInputRepeats(&f->Repeat[REPEAT_DOWN], INPUT_DOWN, dt);
    bool bLeft = rInputRepeats(&f->Repeat[REPEAT_LEFT], INPUT_LEFT, dt);
    bool bRight = rInputRepeats(&f->Repeat[REPEAT_RIGHT], INPUT_RIGHT, dt);
    if (f->iMoveKeys == BUTTON_FOCUS_MOVES_UP_DOWN)
        bLeft = bRight = false;
    if (bSlider && (bLeft || bRight))
        GAMEBUTTON___NudgeSlider(b, bRight ? BUTTON_FOCUS_SLIDER_STEP : -BUTTON_FOCUS_SLIDER_STEP);
    if (bUp || rInputWentDown(INPUT_PREVIOUS) || (bLeft && !bSlider))
        return -1;
    if (bDown || rInputWentDown(INPUT_NEXT) || (bRight && !bSlider))
        return 1;
    return 0;
}

void Mark(const strButtonFocus* f, strGameButton* const* pOrder, int iCount, bool bShown)
{
    for (int i = 0; i < iCount; i++)
        if (pOrder[i])
            pOrder[i]->bKeyFocus = bShown && i == f->iFocused;
}
} // namespace

void strButtonFocus::Init()
{
    iFocused = BUTTON_FOCUS_NONE;
    iMain = 0;
    bWasShown = 0;
    iMoveKeys = BUTTON_FOCUS_MOVES_ALL;
    for (strInputRepeat& r : Repeat)
        r.Init();
}

void BUTTON_FOCUS___Start(strButtonFocus* f, int iMain)
{
    if (!f)
        return;
    f->Init();
    f->iMain = iMain;
    f->iFocused = iMain;
}

bool BUTTON_FOCUS___CanTake(const strGameButton* b)
{
    return b && b->bVisible && !b->bDisabled && !b->bLabel;
}

int BUTTON_FOCUS___Update(strButtonFocus* f, strGameButton* const* pOrder, int iCount, double dt)
{
    if (!f || !pOrder || iCount <= 0)
        return BUTTON_FOCUS_STAYED;
    KeepOnATaker(f, pOrder, iCount);
    const bool bShown = rInputDrivenByKeys();
    if (f->iFocused != BUTTON_FOCUS_NONE)
    {
        // The first key after the mouse shows where the focus is; the next ones move it.
        const int iMove = Move(f, pOrder[f->iFocused], dt);
        if (iMove && f->bWasShown)
            f->iFocused = NextTaker(pOrder, iCount, f->iFocused, iMove);
        if (rInputWentDown(INPUT_ACCEPT))
        {
            GAMEBUTTON___Press(pOrder[f->iFocused]);
            rInputConsume(INPUT_ACCEPT);
        }
    }
    Mark(f, pOrder, iCount, bShown);
    f->bWasShown = bShown;
    return rInputWentDown(INPUT_BACK) ? BUTTON_FOCUS_BACK : BUTTON_FOCUS_STAYED;
}

void BUTTON_FOCUS___UpdateWithBack(strButtonFocus* f, strGameButton* const* pOrder, int iCount, double dt,
                                   strGameButton* pBack)
{
    if (BUTTON_FOCUS___Update(f, pOrder, iCount, dt) != BUTTON_FOCUS_BACK)
        return;
    GAMEBUTTON___Press(pBack);
    rInputConsume(INPUT_BACK);
}

void strPickerFocus::Init()
{
    Focus.Init();
    for (strInputRepeat& r : Walk)
        r.Init();
}

void BUTTON_FOCUS___StartPicker(strPickerFocus* p)
{
    if (!p)
        return;
    p->Init();
    BUTTON_FOCUS___Start(&p->Focus, 1);
    p->Focus.iMoveKeys = BUTTON_FOCUS_MOVES_UP_DOWN;
}

int BUTTON_FOCUS___UpdatePicker(strPickerFocus* p, strGameButton* pBack, strGameButton* pPlay, int iPicked, int iCount,
                                double dt)
{
    if (!p)
        return iPicked;
    const bool bLeft = rInputRepeats(&p->Walk[0], INPUT_LEFT, dt);
    const bool bRight = rInputRepeats(&p->Walk[1], INPUT_RIGHT, dt);
    const int iNext = iPicked + (bRight ? 1 : 0) - (bLeft ? 1 : 0);
    strGameButton* const ORDER[] = {pBack, pPlay};
    BUTTON_FOCUS___UpdateWithBack(&p->Focus, ORDER, 2, dt, pBack);
    return iNext >= 0 && iNext < iCount ? iNext : iPicked;
}

strGameButton* BUTTON_FOCUS___Focused(const strButtonFocus* f, strGameButton* const* pOrder, int iCount)
{
    if (!f || !pOrder || !ValidIndex(f->iFocused, iCount))
        return nullptr;
    return pOrder[f->iFocused];
}

void BUTTON_FOCUS___Clear(strGameButton* const* pOrder, int iCount)
{
    for (int i = 0; i < iCount; i++)
        if (pOrder && pOrder[i])
            pOrder[i]->bKeyFocus = 0;
}
