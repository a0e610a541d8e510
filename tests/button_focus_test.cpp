#include "ui/button_focus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/events.h"
#include "ui/dialog_box.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "widget_test_util.h"

namespace {

// One frame of the real snapshot with these keys held and the pointer resting.
void Keys(std::initializer_list<int> held)
{
    strPlatformInput in;
    in.Init();
    for (int k : held)
        in.ucKeys[k] = 1;
    PLATFORM_INPUT___SetOverride(&in);
    Update_Keyboard();
    PLATFORM_INPUT___SetOverride(nullptr);
}

struct strTap
{
    int iBack;    // what the focus reported in the frame of the press
    int iClicked; // the button clicked in that frame, -1 for none
};

// A key pressed in one frame and let go in the next, with the focus and buttons run in both.
strTap Tap(strButtonFocus* f, std::vector<strGameButton*>& order, std::initializer_list<int> keys)
{
    strTap t = {BUTTON_FOCUS_STAYED, -1};
    for (int iFrame = 0; iFrame < 2; ++iFrame)
    {
        Keys(iFrame == 0 ? keys : std::initializer_list<int>{});
        const int r = BUTTON_FOCUS___Update(f, order.data(), (int)order.size(), GameState.dFrameTime);
        for (int i = 0; i < (int)order.size(); ++i)
        {
            GAMEBUTTON___Update(order[i]);
            if (iFrame == 0 && order[i] && order[i]->iState == GAMEBUTTON_CLICKED)
                t.iClicked = i;
        }
        if (iFrame == 0)
            t.iBack = r;
    }
    return t;
}

class ButtonFocus : public ::testing::Test
{
protected:
    std::vector<strGameButton*> order;
    void SetUp() override { WIDGET_TEST___Reset(0, 0, 0.05); }
    void TearDown() override
    {
        for (strGameButton*& b : order)
            GAMEBUTTON___Destroy(&b);
    }
};

} // namespace

// Down and Tab walk every button that can take the focus, in order, skipping hidden, disabled
// and label ones and wrapping; Up and Shift+Tab walk back; only the focused one glows.
TEST_F(ButtonFocus, TheKeysReachEveryEnabledButtonInOrderAndWrap)
{
    for (int i = 0; i < 6; ++i)
        order.push_back(WIDGET_TEST___MakeButton());
    order[1]->bDisabled = 1;
    GAMEBUTTON___SetVisiblity(order[3], false);
    order[4]->bLabel = 1;
    strButtonFocus f;
    BUTTON_FOCUS___Start(&f, 2);
    Tap(&f, order, {VK_DOWN}); // the first key shows the focus where it starts
    EXPECT_EQ(f.iFocused, 2);
    EXPECT_TRUE(order[2]->bKeyFocus);
    const struct
    {
        std::initializer_list<int> keys;
        int iExpected;
    } steps[] = {{{VK_DOWN}, 5},  {{VK_TAB}, 0},          {{VK_PAD_DPAD_DOWN}, 2}, {{VK_UP}, 0},
                 {{VK_SHIFT, VK_TAB}, 5}, {{VK_PAD_STICK_UP}, 2}, {{VK_LEFT}, 0},         {{VK_RIGHT}, 2}};
    for (const auto& s : steps)
    {
        Tap(&f, order, s.keys);
        EXPECT_EQ(f.iFocused, s.iExpected);
        for (int i = 0; i < (int)order.size(); ++i)
            EXPECT_EQ(order[i]->bKeyFocus != 0, i == s.iExpected) << i;
    }
    // A focused button that turns disabled hands the focus on.
    order[2]->bDisabled = 1;
    Tap(&f, order, {});
    EXPECT_EQ(f.iFocused, 0);
}

// Enter and pad A press the focused button (a check box turns); Escape and pad B are reported;
// on a slider Left and Right move the slider, not the focus.
TEST_F(ButtonFocus, EnterPressesEscapeBacksOutAndASliderTakesLeftAndRight)
{
    order = {WIDGET_TEST___MakeButton(), WIDGET_TEST___MakeButton(GAMEBUTTON_SLIDER)};
    order[0]->bCheckButton = 1;
    strButtonFocus f;
    BUTTON_FOCUS___Start(&f, 0);
    for (int iKey : {VK_RETURN, VK_PAD_A})
    {
        const int iCheck = order[0]->iCheckStateNow;
        EXPECT_EQ(Tap(&f, order, {iKey}).iClicked, 0) << iKey;
        EXPECT_NE(order[0]->iCheckStateNow, iCheck) << iKey;
    }
    for (int iKey : {VK_ESCAPE, VK_PAD_B})
        EXPECT_EQ(Tap(&f, order, {iKey}).iBack, BUTTON_FOCUS_BACK) << iKey;
    Tap(&f, order, {VK_DOWN});
    ASSERT_EQ(f.iFocused, 1);
    order[1]->dSliderValue = 0.5;
    Tap(&f, order, {VK_LEFT});
    EXPECT_NEAR(order[1]->dSliderValue, 0.5 - BUTTON_FOCUS_SLIDER_STEP, 1e-9);
    Tap(&f, order, {VK_PAD_DPAD_RIGHT});
    Tap(&f, order, {VK_RIGHT});
    EXPECT_NEAR(order[1]->dSliderValue, 0.5 + BUTTON_FOCUS_SLIDER_STEP, 1e-9);
    EXPECT_EQ(f.iFocused, 1);
}

// A stop of items (five in rows of two, the last row short) between two buttons: the arrows walk
// the grid and leave it past its edges, the focus comes back to the item it left, Tab leaves at
// once, Enter picks the item; the first key after the mouse only shows where the focus is.
TEST_F(ButtonFocus, AStopOfItemsIsWalkedByTheArrowsAndLeftPastItsEdges)
{
    order = {WIDGET_TEST___MakeButton(), nullptr, WIDGET_TEST___MakeButton()};
    strButtonFocus f;
    BUTTON_FOCUS___Start(&f, 1);
    auto TapItems = [&](std::initializer_list<int> keys) {
        BUTTON_FOCUS___SetItems(&f, 1, 5, 2);
        int iPicked = BUTTON_FOCUS_NONE;
        for (int iFrame = 0; iFrame < 2; ++iFrame)
        {
            Keys(iFrame == 0 ? keys : std::initializer_list<int>{});
            BUTTON_FOCUS___Update(&f, order.data(), (int)order.size(), GameState.dFrameTime);
            if (iFrame == 0)
                iPicked = BUTTON_FOCUS___PickedItem(&f);
        }
        return iPicked;
    };
    const int ON_FIRST = -10, ON_LAST = -12; // the focus is on the first or the last button
    auto Where = [&]() {
        int iItem = BUTTON_FOCUS_NONE;
        const strGameButton* b = BUTTON_FOCUS___LastShown(&iItem);
        EXPECT_EQ(iItem, BUTTON_FOCUS___ShownItem(&f));
        return b == order[0] ? ON_FIRST : (b == order[2] ? ON_LAST : iItem);
    };
    TapItems({VK_RIGHT});
    EXPECT_EQ(Where(), 0) << "the first key shows the focus where it starts";
    const struct
    {
        int iKey;
        int iExpected;
    } steps[] = {{VK_RIGHT, 1},   {VK_DOWN, 3},       {VK_DOWN, ON_LAST}, {VK_UP, 3},      {VK_LEFT, 2},
                 {VK_DOWN, 4},    {VK_RIGHT, ON_LAST}, {VK_LEFT, 4},     {VK_PAD_DPAD_UP, 2}, {VK_UP, 0},
                 {VK_UP, ON_FIRST}, {VK_DOWN, 0},     {VK_LEFT, ON_FIRST}, {VK_TAB, 0},    {VK_TAB, ON_LAST},
                 // Up and Down enter the grid at the row next to them, in the column last held;
                 // a short last row leaves that column to the row above.
                 {VK_UP, 4},      {VK_UP, 2},         {VK_UP, 0},        {VK_UP, ON_FIRST}, {VK_DOWN, 0},
                 {VK_RIGHT, 1},   {VK_TAB, ON_LAST},  {VK_UP, 3},        {VK_LEFT, 2},    {VK_UP, 0},
                 {VK_TAB, ON_LAST}};
    for (const auto& st : steps)
    {
        TapItems({st.iKey});
        EXPECT_EQ(Where(), st.iExpected) << "after key " << st.iKey;
    }
    TapItems({VK_SHIFT, VK_TAB});
    EXPECT_EQ(TapItems({VK_PAD_A}), 0);
    EXPECT_EQ(TapItems({VK_RETURN}), 0);
    // Fewer items keep the focus within them; none hand the stop over.
    TapItems({VK_DOWN});
    TapItems({VK_DOWN});
    BUTTON_FOCUS___SetItems(&f, 1, 3, 2);
    EXPECT_EQ(f.Items.iItem, 2);
    f.Items.iCount = 0;
    BUTTON_FOCUS___Update(&f, order.data(), (int)order.size(), GameState.dFrameTime);
    EXPECT_NE(f.iFocused, 1);
    // The mouse moving hides the focus: no item is shown.
    BUTTON_FOCUS___SetItems(&f, 1, 5, 2);
    f.iFocused = 1;
    WIDGET_TEST___Frame(50, 50, false);
    Keys({});
    BUTTON_FOCUS___Update(&f, order.data(), (int)order.size(), GameState.dFrameTime);
    EXPECT_EQ(BUTTON_FOCUS___ShownItem(&f), BUTTON_FOCUS_NONE);
    // A record left as zeroes (a screen's that never started it) has no items: Enter presses its
    // first button.
    static strButtonFocus zeroed;
    EXPECT_EQ(Tap(&zeroed, order, {VK_RETURN}).iClicked, 0);
}

class DialogFocus : public DialogSuite
{
protected:
    void SetUp() override { WIDGET_TEST___Reset(0, 0, 0.05); }
};

// Every kind of dialog: the focus starts on its first button and reaches each of its enabled
// ones; Escape or pad B gives the answer that changes nothing (none for a name entry that
// cannot be cancelled), and the pad's letter picker spells a name.
TEST_F(DialogFocus, EveryDialogIsReachedByTheKeysAndBacksOutWithEscapeOrB)
{
    const struct
    {
        int iKind;
        int iBackAnswer;
        int iButtons;
    } kinds[] = {
        {DIALOG_NAME, DIALOG_RESULT_CANCEL, 3},     {DIALOG_SUMMARY, DIALOG_RESULT_OK, 1},
        {DIALOG_YES_NO, DIALOG_RESULT_NO, 2},     {DIALOG_READY, DIALOG_RESULT_OK, 1},
        {DIALOG_SAVE, DIALOG_RESULT_CANCEL, 3},    {DIALOG_MESSAGE, DIALOG_RESULT_OK, 1},
        {DIALOG_CREDITS, DIALOG_RESULT_OK, 1},      {DIALOG_LANGUAGE, DIALOG_RESULT_OK, 1},
        {DIALOG_PROFILE, DIALOG_RESULT_OK, 1},
    };
    for (const auto& k : kinds)
        for (int iBack : {VK_ESCAPE, VK_PAD_B})
        {
            strGameDialogBox* d = GAME_DIALOG_BOX___Create(k.iKind);
            ASSERT_NE(d, nullptr);
            GAME_DIALOG_BOX___ON(d);
            std::vector<int> reached;
            for (int i = 0; i < k.iButtons; ++i)
            {
                Keys({VK_TAB});
                EXPECT_EQ(GAME_DIALOG_BOX___Update(d), DIALOG_RESULT_NONE);
                Keys({});
                GAME_DIALOG_BOX___Update(d);
                reached.push_back(d->Focus.iFocused);
            }
            std::sort(reached.begin(), reached.end());
            for (int i = 0; i < k.iButtons; ++i)
                EXPECT_EQ(reached[i], i) << "kind " << k.iKind;
            Keys({iBack});
            EXPECT_EQ(GAME_DIALOG_BOX___Update(d), k.iBackAnswer) << "kind " << k.iKind;
            GAME_DIALOG_BOX___Destroy(&d);
        }
    // The forced name entry (its one OK in the middle) cannot be backed out of.
    strGameDialogBox* d = GAME_DIALOG_BOX___Create(DIALOG_NAME);
    GAME_DIALOG_BOX___ON(d);
    d->iMaxLength = DIALOG_NAME_SIZE - 1;
    d->pButtons[DIALOG_OK]->bDisabled = d->pButtons[DIALOG_CANCEL]->bDisabled = 1;
    for (int iKey : {VK_PAD_DPAD_UP, VK_PAD_DPAD_UP, VK_PAD_DPAD_RIGHT, VK_PAD_STICK_DOWN, VK_PAD_DPAD_RIGHT,
                     VK_PAD_X, VK_PAD_B})
    {
        Keys({iKey});
        EXPECT_EQ(GAME_DIALOG_BOX___Update(d), DIALOG_RESULT_NONE) << iKey;
        Keys({});
        GAME_DIALOG_BOX___Update(d);
    }
    EXPECT_STREQ(d->szTypedName, "BA");
    Keys({VK_PAD_A});
    EXPECT_EQ(GAME_DIALOG_BOX___Update(d), DIALOG_RESULT_OK);
    GAME_DIALOG_BOX___Destroy(&d);
}
