// The keyboard and pad focus over a screen's buttons.
#include "ui/button_focus.h"

#include "ui/game_button.h"

namespace {
enum { REPEAT_UP, REPEAT_DOWN, REPEAT_LEFT, REPEAT_RIGHT };

// What the latest update showed.
const strGameButton* g_pShownButton = nullptr;
int g_iShownItem = BUTTON_FOCUS_NONE;

bool ValidIndex(int i, int iCount)
{
    return i >= 0 && i < iCount;
}

// Whether stop i holds items now (a stop without any is only its button, if it has one).
bool HoldsItems(const strButtonFocus* f, int i)
{
    return i == f->Items.iStop && f->Items.iCount > 0;
}

// Whether stop i can take the focus: the items' stop while it holds any, else its button.
bool Takes(const strButtonFocus* f, strGameButton* const* pOrder, int i)
{
    return HoldsItems(f, i) || BUTTON_FOCUS___CanTake(pOrder[i]);
}

// The next stop from iFrom that can take the focus, stepping by iStep and wrapping; iFrom
// itself when no other can.
int NextTaker(const strButtonFocus* f, strGameButton* const* pOrder, int iCount, int iFrom, int iStep)
{
    for (int n = 1; n <= iCount; n++)
    {
        const int i = ((iFrom + iStep * n) % iCount + iCount) % iCount;
        if (Takes(f, pOrder, i))
            return i;
    }
    return iFrom;
}

// A focus that cannot stay where it is (nothing yet, the button hidden or disabled) goes to the
// main action, else to the first stop that can take it.
void KeepOnATaker(strButtonFocus* f, strGameButton* const* pOrder, int iCount)
{
    if (ValidIndex(f->iFocused, iCount) && Takes(f, pOrder, f->iFocused))
        return;
    if (ValidIndex(f->iMain, iCount) && Takes(f, pOrder, f->iMain))
        f->iFocused = f->iMain;
    else
        f->iFocused = NextTaker(f, pOrder, iCount, -1 + iCount, 1);
    if (!Takes(f, pOrder, f->iFocused))
        f->iFocused = BUTTON_FOCUS_NONE;
}

// This frame's keys as steps of -1, 0 or +1: across (Left/Right), down (Up/Down) and Tab. A
// slider takes Left and Right itself.
struct strSteps
{
    int iAcross, iDown, iTab;
};

strSteps ReadSteps(strButtonFocus* f, strGameButton* b, double dt)
{
    strSteps s = {0, 0, (rInputWentDown(INPUT_NEXT) ? 1 : 0) - (rInputWentDown(INPUT_PREVIOUS) ? 1 : 0)};
    if (f->iMoveKeys == BUTTON_FOCUS_MOVES_TAB)
        return s;
    const bool bUp = rInputRepeats(&f->Repeat[REPEAT_UP], INPUT_UP, dt);
    const bool bDown = rInputRepeats(&f->Repeat[REPEAT_DOWN], INPUT_DOWN, dt);
    bool bLeft = rInputRepeats(&f->Repeat[REPEAT_LEFT], INPUT_LEFT, dt);
    bool bRight = rInputRepeats(&f->Repeat[REPEAT_RIGHT], INPUT_RIGHT, dt);
    if (f->iMoveKeys == BUTTON_FOCUS_MOVES_UP_DOWN)
        bLeft = bRight = false;
    if (b && b->iType == GAMEBUTTON_SLIDER && (bLeft || bRight))
    {
        GAMEBUTTON___NudgeSlider(b, bRight ? BUTTON_FOCUS_SLIDER_STEP : -BUTTON_FOCUS_SLIDER_STEP);
        bLeft = bRight = false;
    }
    s.iDown = (bDown ? 1 : 0) - (bUp ? 1 : 0);
    s.iAcross = (bRight ? 1 : 0) - (bLeft ? 1 : 0);
    return s;
}

// Where the steps move the focus over the order: every key steps through it the same way.
int StepOverStops(const strSteps& s)
{
    if (s.iTab)
        return s.iTab;
    return s.iDown ? s.iDown : s.iAcross;
}

// Walks the items' grid; returns the step over the order when the keys leave it (Tab, or past
// its edges), else 0.
int StepInItems(strFocusItems* it, const strSteps& s)
{
    const int iLeave = StepOverStops(s);
    if (s.iTab || !iLeave)
        return iLeave;
    const int iColumns = it->iColumns > 0 ? it->iColumns : 1;
    const int iColumn = it->iItem % iColumns + s.iAcross;
    if (!s.iDown && (iColumn < 0 || iColumn >= iColumns))
        return iLeave;
    const int iNext = it->iItem + (s.iDown ? s.iDown * iColumns : s.iAcross);
    if (iNext < 0 || iNext >= it->iCount)
        return iLeave;
    it->iItem = iNext;
    return 0;
}

// A grid entered by Up or Down is entered at the row next to where the focus came from (Up from
// below: its last row), in the column it last had; Tab and the sideways keys come back to the
// item it left, as does a list of one column (its row is the one chosen).
void EnterGrid(strFocusItems* it, int iDown)
{
    const int iColumns = it->iColumns;
    if (!iDown || iColumns <= 1 || it->iCount <= 0)
        return;
    const int iColumn = it->iItem % iColumns;
    if (iDown > 0)
    {
        it->iItem = iColumn < it->iCount ? iColumn : it->iCount - 1;
        return;
    }
    int iLast = (it->iCount - 1) / iColumns * iColumns + iColumn;
    if (iLast >= it->iCount) // the last row is short of that column: the one above has it
        iLast -= iColumns;
    it->iItem = iLast;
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
    Items.Init();
}

void strFocusItems::Init()
{
    iStop = BUTTON_FOCUS_NONE;
    iCount = 0;
    iColumns = 1;
    iItem = 0;
    iPicked = BUTTON_FOCUS_NONE;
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
    f->Items.iPicked = BUTTON_FOCUS_NONE;
    if (f->iFocused != BUTTON_FOCUS_NONE)
    {
        const bool bOnItems = HoldsItems(f, f->iFocused);
        const strSteps s = ReadSteps(f, bOnItems ? nullptr : pOrder[f->iFocused], dt);
        // The first key after the mouse shows where the focus is; the next ones move it.
        const int iMove = bOnItems ? (f->bWasShown ? StepInItems(&f->Items, s) : 0) : StepOverStops(s);
        if (iMove && f->bWasShown)
        {
            const int iLeft = f->iFocused;
            f->iFocused = NextTaker(f, pOrder, iCount, f->iFocused, iMove);
            if (f->iFocused != iLeft && HoldsItems(f, f->iFocused) && !s.iTab)
                EnterGrid(&f->Items, s.iDown);
        }
        if (rInputWentDown(INPUT_ACCEPT))
        {
            if (bOnItems)
                f->Items.iPicked = f->Items.iItem;
            else
                GAMEBUTTON___Press(pOrder[f->iFocused]);
            rInputConsume(INPUT_ACCEPT);
        }
    }
    Mark(f, pOrder, iCount, bShown);
    f->bWasShown = bShown;
    g_iShownItem = BUTTON_FOCUS___ShownItem(f);
    g_pShownButton = bShown && g_iShownItem == BUTTON_FOCUS_NONE ? BUTTON_FOCUS___Focused(f, pOrder, iCount) : nullptr;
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

void BUTTON_FOCUS___SetItems(strButtonFocus* f, int iStop, int iCount, int iColumns)
{
    if (!f)
        return;
    strFocusItems& it = f->Items;
    it.iStop = iStop;
    it.iCount = iCount > 0 ? iCount : 0;
    it.iColumns = iColumns > 0 ? iColumns : 1;
    if (it.iItem >= it.iCount)
        it.iItem = it.iCount - 1;
    if (it.iItem < 0)
        it.iItem = 0;
}

int BUTTON_FOCUS___ShownItem(const strButtonFocus* f)
{
    if (!f || !f->bWasShown || !HoldsItems(f, f->iFocused))
        return BUTTON_FOCUS_NONE;
    return f->Items.iItem;
}

int BUTTON_FOCUS___PickedItem(const strButtonFocus* f)
{
    return f ? f->Items.iPicked : BUTTON_FOCUS_NONE;
}

const strGameButton* BUTTON_FOCUS___LastShown(int* pItem)
{
    if (pItem)
        *pItem = g_iShownItem;
    return g_pShownButton;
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
