/*
 * Drives a game button frame by frame: WIDGET_TEST___Frame sets a pointer position and left-button
 * state, GAMEBUTTON___Update reads them, and the test checks the button's state, slider value,
 * check state or highlight. Scripts run back to back on one button, so each starts from the press
 * and focus the last one left. Caption splitting is checked on its own, reading the log per case.
 */
#include "ui/game_button.h"

#include <gtest/gtest.h>

#include <string>

#include "test_log.h"
#include "widget_test_util.h"

namespace {

// One frame of a script; in the expectations below, 0 is idle, 1 hovered, 2 pressed and 3 the
// single frame of a click.
struct strStep
{
    int x, y;
    bool bDown;
    int iState; // expected after the update
};

void RunScript(strGameButton* b, const std::vector<strStep>& steps)
{
    // A script must hold at least one step, since its first position seeds the input.
    WIDGET_TEST___Reset(steps[0].x, steps[0].y);
    for (size_t i = 0; i < steps.size(); ++i)
    {
        WIDGET_TEST___Frame(steps[i].x, steps[i].y, steps[i].bDown);
        GAMEBUTTON___Update(b);
        EXPECT_EQ(b->iState, steps[i].iState) << "frame " << i;
    }
}

} // namespace

TEST(GameButton, ClickIsPressedAndReleasedInside)
{
    strGameButton* b = WIDGET_TEST___MakeButton();
    ASSERT_NE(b, nullptr);
    // Hover, press, hold, release inside: exactly one frame of state 3.
    RunScript(b, {{200, 130, false, 1}, {200, 130, true, 2}, {210, 135, true, 2}, {210, 135, false, 3},
                  {210, 135, false, 1}});
    // Released outside: no click, and the press is forgotten.
    RunScript(b, {{200, 130, true, 2}, {400, 130, true, 0}, {400, 130, false, 0}, {200, 130, false, 1}});
    // The release outside cleared the press, so the later release inside cannot turn into a click.
    EXPECT_EQ(b->bPressedInside, 0);
    // Pressed outside, released inside: no click.
    RunScript(b, {{50, 50, true, 0}, {200, 130, true, 0}, {200, 130, false, 1}});
    GAMEBUTTON___Destroy(&b);
    EXPECT_EQ(b, nullptr);
}

TEST(GameButton, WithoutFocusAPressBegunInsideStillCompletes)
{
    strGameButton* b = WIDGET_TEST___MakeButton();
    RunScript(b, {{200, 130, false, 1}, {200, 130, true, 2}});
    // Focus goes while the button is held; the held press still ends in a click, then the button
    // drops to 0.
    GAMEBUTTON___SetFocus(b, false);
    RunScript(b, {{200, 130, true, 2}, {200, 130, false, 3}, {200, 130, false, 0}});
    // No new press starts without focus.
    RunScript(b, {{200, 130, true, 0}, {200, 130, false, 0}});
    GAMEBUTTON___Destroy(&b);
}

// Screens may set a button's visibility every frame: setting what it already is keeps a press
// begun on it (the click arrives), while hiding and showing it again forgets the press.
TEST(GameButton, SettingTheSameVisibilityKeepsAPressAndAChangeForgetsIt)
{
    strGameButton* b = WIDGET_TEST___MakeButton();
    WIDGET_TEST___Reset(200, 130);
    const struct
    {
        bool bDown;
        bool bHideFirst; // hidden and shown again before the update
        bool bClicked;
    } frames[] = {{true, false, false}, {true, false, false}, {false, false, true},
                  {true, false, false}, {true, true, false},  {false, false, false}};
    // Frames 0 to 2 press, hold and release with unchanged visibility and click on frame 2; hiding
    // and showing on frame 4 drops the held press, so frame 5 does not click.
    for (size_t i = 0; i < sizeof(frames) / sizeof(frames[0]); ++i)
    {
        WIDGET_TEST___Frame(200, 130, frames[i].bDown);
        if (frames[i].bHideFirst)
            GAMEBUTTON___SetVisiblity(b, false);
        GAMEBUTTON___SetVisiblity(b, true);
        GAMEBUTTON___Update(b);
        EXPECT_EQ(b->iState == GAMEBUTTON_CLICKED, frames[i].bClicked) << "frame " << i;
    }
    GAMEBUTTON___Destroy(&b);
}

TEST(GameButton, SliderFollowsTheHeldMouseOutsideItsRectangle)
{
    strGameButton* b = WIDGET_TEST___MakeButton(GAMEBUTTON_SLIDER);
    RunScript(b, {{200, 130, false, 1}, {200, 130, true, 2}});
    EXPECT_NEAR(b->dSliderValue, 100.0 / 201.0, 1e-9);
    // Past either end the value is clamped: 700 gives 1.0 and 0 gives 0.0, while the button stays
    // pressed.
    RunScript(b, {{200, 130, true, 2}, {700, 400, true, 2}});
    EXPECT_EQ(b->dSliderValue, 1.0);
    RunScript(b, {{700, 400, true, 2}, {0, 0, true, 2}});
    EXPECT_EQ(b->dSliderValue, 0.0);
    // Released: the value stays where it was.
    RunScript(b, {{0, 0, true, 2}, {0, 0, false, 0}, {250, 130, false, 1}});
    EXPECT_EQ(b->dSliderValue, 0.0);
    GAMEBUTTON___Destroy(&b);
}

TEST(GameButton, CheckBoxTogglesOnEachClick)
{
    strGameButton* b = WIDGET_TEST___MakeButton(GAMEBUTTON_PUSH, true);
    EXPECT_EQ(GAMEBUTTON___GetCheckButtonState(b), 0);
    RunScript(b, {{200, 130, true, 2}, {200, 130, false, 3}});
    EXPECT_EQ(GAMEBUTTON___GetCheckButtonState(b), 1);
    RunScript(b, {{200, 130, true, 2}, {200, 130, false, 3}});
    EXPECT_EQ(GAMEBUTTON___GetCheckButtonState(b), 0);
    EXPECT_EQ(GAMEBUTTON___GetCheckButtonState(nullptr), 0);
    GAMEBUTTON___Destroy(&b);
}

TEST(GameButton, GlowRisesAndFalls)
{
    strGameButton* b = WIDGET_TEST___MakeButton();
    // At a frame time of 1/50 s the glow reaches 0.5 after one frame and 1.0 after two; with the
    // pointer away and 1/20 s, one frame takes it from 1.0 to 0.
    WIDGET_TEST___Reset(200, 130, 1.0 / 50.0);
    WIDGET_TEST___Frame(200, 130, false);
    GAMEBUTTON___Update(b);
    EXPECT_DOUBLE_EQ(b->dHighlight, 0.5);
    WIDGET_TEST___Frame(200, 130, false);
    GAMEBUTTON___Update(b);
    EXPECT_EQ(b->dHighlight, 1.0);
    WIDGET_TEST___Frame(10, 10, false);
    GameState.dFrameTime = 1.0 / 20.0;
    GAMEBUTTON___Update(b);
    EXPECT_EQ(b->dHighlight, 0.0);
    GAMEBUTTON___Destroy(&b);
}

TEST(GameButton, CaptionSplitsIntoAtMostFiveBoundedLines)
{
    struct
    {
        std::string sText;
        int iLines;
        std::string sLast; // text of the last line
        const char* szLog; // expected overflow message, or null
    } cases[] = {
        {"one", 1, "one", nullptr},
        {"one^two^three", 3, "three", nullptr},
        {"a^b^c^d^e^f", 5, "e", "nr_linii>=GAMEBUTTON_MAX_LINII_TEXTU"},
        {std::string(149, 'x'), 1, std::string(149, 'x'), nullptr},
        {std::string(150, 'x'), 1, std::string(150, 'x'), "nr_linii>=GAMEBUTTON_MAX_CHARACTERS"},
        {"ab^" + std::string(200, 'y'), 2, std::string(150, 'y'), "nr_linii>=GAMEBUTTON_MAX_CHARACTERS"},
    };
    // A ^ starts a new line; a sixth line is dropped, a line of 150 characters is kept but logged,
    // and a longer one is cut to 150 and logged.
    for (const auto& c : cases)
    {
        // The log restarts for each case, so an overflow message from one case cannot satisfy the
        // next.
        TEST_LOG___Begin();
        char szLines[GAMEBUTTON_MAX_LINII_TEXTU][GAMEBUTTON_MAX_CHARACTERS + 1];
        int n = GAMEBUTTON___SplitCaption(c.sText.c_str(), szLines);
        EXPECT_EQ(n, c.iLines) << c.sText;
        EXPECT_EQ(std::string(szLines[n - 1]), c.sLast) << c.sText;
        std::string sLog = TEST_LOG___Bytes();
        if (c.szLog)
            EXPECT_NE(sLog.find(std::string("FATAL INTERNAL ERROR in GAMEBUTTON___MakeMultiLineText(): ") + c.szLog),
                      std::string::npos)
                << c.sText;
        else
            EXPECT_EQ(sLog.find("FATAL"), std::string::npos) << c.sText;
    }
}
