// A save's gameplay block with a number the drawing code cannot turn into pixels (not finite,
// or far outside the well) is refused before the level reads it. Found by the save-block fuzz
// target: a ball's y of 1.2e288 reached an integer conversion in the well's drawing.
#include "data/savegame.h"
#include "gameplay/gameplay_save.h"
#include "gameplay/prowadnice.h"
#include "gameplay_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

TEST(SaveBlockValues, NumbersTheWellCannotDrawAreRefused)
{
    const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    const double INF = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        std::function<void()> spoil;
        bool bAccepted;
    } cases[] = {
        {"nothing spoilt", [] {}, true},
        {"a ball's y far below the well", [] { Kulki[3].dY = 1.1998e288; }, false},
        {"a ball's x not a number", [=] { Kulki[3].dX = NOT_A_NUMBER; }, false},
        {"a ball's pixel x far outside", [] { Kulki[3].iX = 1 << 30; }, false},
        {"a ball's fade infinite", [=] { Kulki[3].dZanikanie = INF; }, false},
        {"the pendulum's bob infinite", [=] { w.dBobX = -INF; }, false},
        {"the pendulum longer than the screen", [] { w.dDlugosc = 1e300; }, false},
        {"the game time not a number", [=] { dGamePlayTime = NOT_A_NUMBER; }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GAMEPLAY_TEST___StartLevel(5, false, 3);
        GAMEPLAY_TEST___Run(120);
        ASSERT_EQ(Kulki[3].iStan, KULKA_ODPOCZYWA);
        c.spoil();
        std::vector<char> block(SAVEGAME_BUFFER);
        int pos = 0;
        RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_SAVE, block.data(), &pos, SAVEGAME_BUFFER);
        GAMEPLAY_TEST___StartLevel(5, false, 3);
        int iCheckPos = 0;
        EXPECT_EQ(GAMEPLAY_SAVE___Check(block.data(), &iCheckPos, SAVEGAME_BUFFER), c.bAccepted);
    }
    GAMEPLAY_TEST___EndLevel();
}

// How deep a ball may lie depends on the level: its starting stack reaches from y 600 down to
// its guard row (1304 on adventure 9, 2404 on adventure 111).
TEST(SaveBlockValues, TheWellsDepthComesFromTheLevel)
{
    struct Case
    {
        int iLevel;
        int iY;
        bool bAccepted;
    } cases[] = {
        {9, 1304, true}, {9, 1304 + 2 * KULKA_SIZE, false}, {111, 2404, true}, {1, 2404, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.iLevel) + ", y " + std::to_string(c.iY));
        GAMEPLAY_TEST___StartLevel(c.iLevel, false, 3);
        EXPECT_EQ(PROWADNICE___StartGuardRowY(), c.iLevel == 9 ? 1304 : (c.iLevel == 111 ? 2404 : 952));
        Kulki[3].dY = Kulki[3].iY = c.iY;
        std::vector<char> block(SAVEGAME_BUFFER);
        int pos = 0;
        RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_SAVE, block.data(), &pos, SAVEGAME_BUFFER);
        int iCheckPos = 0;
        EXPECT_EQ(GAMEPLAY_SAVE___Check(block.data(), &iCheckPos, SAVEGAME_BUFFER), c.bAccepted);
    }
    GAMEPLAY_TEST___EndLevel();
}
