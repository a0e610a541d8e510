/*
 * Drives the shutter by hand, each Update followed by a Render as in the frame loop, and checks
 * three things. A start on a shutter already in that state changes nothing, and a finished check
 * turns true only after a render. Each closing step lowers MIGAWKA_COEF more than the last, and a
 * pause holds it. A closed shutter draws eight transformed blades around the centre.
 */
#include "gameplay/migawka.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "widget_test_util.h"

namespace {

// Runs the shutter frame by frame (update, then draw) until it reaches the state; the number
// of frames it took.
int RunUntil(int iState, double dt, int iMaxFrames = 1000)
{
    int n = 0;
    // The frame cap stops a shutter that never reaches the state; the count then comes back as
    // iMaxFrames.
    while (MigawkaState != iState && n < iMaxFrames)
    {
        MIGAWKA___Update(dt);
        MIGAWKA___Render();
        ++n;
    }
    rClearAllSprites();
    return n;
}

} // namespace

TEST(Migawka, OpeningTakesItsTimeAndIsFinishedOnlyOnceDrawn)
{
    MIGAWKA___Init();
    MIGAWKA___StartOpening(); // already open: nothing happens
    EXPECT_EQ(MigawkaState, MIGAWKA_OPEN);
    MIGAWKA___StartClosing();
    RunUntil(MIGAWKA_CLOSED, 0.01);
    MIGAWKA___StartClosing(); // already closed: nothing happens
    EXPECT_EQ(MigawkaState, MIGAWKA_CLOSED);
    MIGAWKA___Render();
    EXPECT_TRUE(MIGAWKA___IsClosingFinished());

    MIGAWKA___StartOpening();
    int n = 0;
    while (MigawkaState == MIGAWKA_OPENING && n < 1000)
    {
        MIGAWKA___Update(0.01);
        ++n;
        // The state can turn OPEN inside Update, but the opening counts as finished only after the
        // following Render.
        if (MigawkaState == MIGAWKA_OPEN)
        {
            EXPECT_FALSE(MIGAWKA___IsOpeningFinished()); // not drawn open yet
        }
        MIGAWKA___Render();
    }
    // 1 / 0.7625 s = 1.31 s of frame time.
    EXPECT_EQ(n, 132);
    EXPECT_TRUE(MIGAWKA___IsOpeningFinished());
    rClearAllSprites();
    MIGAWKA___DeInit();
}

TEST(Migawka, ClosingAcceleratesAndAPauseFreezesIt)
{
    MIGAWKA___Init();
    MIGAWKA___StartClosing();
    MIGAWKA___Update(0.1);
    // If the coefficient starts at 1.0, dFirst is how far the first 0.1 s step lowered it; the
    // second, equal step must lower it further.
    const double dFirst = 1.0 - MIGAWKA_COEF;
    double dBefore = MIGAWKA_COEF;
    MIGAWKA___Update(0.1);
    EXPECT_GT(dBefore - MIGAWKA_COEF, dFirst);

    MIGAWKA___Pause();
    dBefore = MIGAWKA_COEF;
    for (int i = 0; i < 10; ++i)
        MIGAWKA___Update(0.1);
    EXPECT_EQ(MIGAWKA_COEF, dBefore);
    MIGAWKA___Resume();
    EXPECT_EQ(MigawkaState, MIGAWKA_CLOSING);
    MIGAWKA___Update(0.1);
    EXPECT_LT(MIGAWKA_COEF, dBefore);
    MIGAWKA___DeInit();
}

TEST(Migawka, EightBladesCoverTheMiddleWhenClosed)
{
    WIDGET_TEST___LoadPacks();
    MIGAWKA___Init();
    MIGAWKA___StartClosing();
    RunUntil(MIGAWKA_CLOSED, 0.05);
    MIGAWKA___Update(0.01);
    rClearAllSprites();
    MIGAWKA___Render();
    ASSERT_EQ(g_iNumSprites, 8);
    // Closed, each blade's corner lies 100 px from the centre.
    for (int i = 0; i < 8; ++i)
    {
        // Offsets from (400, 300); a tolerance of 300 on the squared distance allows about 1.5 px
        // either side of 100.
        const double dx = g_Sprites[i].iX - 400, dy = g_Sprites[i].iY - 300;
        EXPECT_NEAR(dx * dx + dy * dy, 100.0 * 100.0, 300.0) << i;
        EXPECT_TRUE(g_Sprites[i].bTransform);
    }
    rClearAllSprites();
    MIGAWKA___DeInit();
    WIDGET_TEST___FreePacks();
}
