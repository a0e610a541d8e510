// The goddess's head beside the well: its first wait and later period, the level's end that
// stops new appearances, the choice of head, and the lag of the trailing sprites.
#include <gtest/gtest.h>

#include "test_log.h"

#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/bogini_in_game.h"

namespace
{
// Textures and sprites are set up before the module and torn down after it, in reverse order. The
// random script is cleared so later tests draw ordinary random numbers.
class GoddessInGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_LOG___Begin();
        rInitTextures();
        rInitSprites();
        BOGINI_IN_GAME___Init();
    }
    void TearDown() override
    {
        BOGINI_IN_GAME___DeInit();
        rDeInitSprites();
        rDeInitTextures();
        RANDOM___ClearScript();
    }
    // Seconds until the state becomes iWanted (at most dLimit).
    static double RunUntil(int iWanted, double dLimit)
    {
        // With a 0.01 s step, the returned time is accurate to about one step. If the state never
        // comes, the loop stops at dLimit and returns about dLimit, which callers test against.
        const double dt = 0.01;
        double t = 0.0;
        while (BOGINI_IN_GAME___State() != iWanted && t < dLimit)
        {
            BOGINI_IN_GAME___Update(dt);
            t += dt;
        }
        return t;
    }
};

TEST_F(GoddessInGameTest, FirstAfterThirtySecondsThenEveryNinety)
{
    // In these scripts the first draw sets the extra wait and the second picks the head. 999 adds
    // 999/30000 ≈ 0.033 s to the first 30 s wait. The third draw, 500, adds 500/90000 ≈ 0.0056 s
    // to the later 90 s wait.
    const int script[] = {999, 0, 500};
    RANDOM___SetScript(script, 3);
    BOGINI_IN_GAME___StartLevel("level_tlo1_01.bmp");
    EXPECT_NEAR(RunUntil(BOGINI_IN_GAME_RISING, 100), 30.0 + 999.0 / 30000.0, 0.02);
    // The appearance then runs rising 2 s, shown 1/0.18 ≈ 5.56 s and sinking 2 s.
    EXPECT_NEAR(RunUntil(BOGINI_IN_GAME_SHOWN, 100), 2.0, 0.02);
    EXPECT_NEAR(RunUntil(BOGINI_IN_GAME_SINKING, 100), 1.0 / 0.18, 0.02);
    EXPECT_NEAR(RunUntil(BOGINI_IN_GAME_WAITING, 100), 2.0, 0.02);
    EXPECT_NEAR(RunUntil(BOGINI_IN_GAME_RISING, 200), 90.0 + 500.0 / 90000.0, 0.02);
}

TEST_F(GoddessInGameTest, LevelEndLetsAnAppearanceFinishButStartsNoNewOne)
{
    BOGINI_IN_GAME___StartLevel("level_tlo1_01.bmp");
    RunUntil(BOGINI_IN_GAME_SHOWN, 100);
    // Global alpha falls 1.1 per second, so after 0.5 s it is 0.45 and it reaches zero after about
    // 0.91 s.
    BOGINI_IN_GAME___StartGlobalFadeOut();
    BOGINI_IN_GAME___Update(0.5);
    EXPECT_NEAR(BOGINI_IN_GAME___GlobalAlpha(), 1.0 - 1.1 * 0.5, 1e-9);
    EXPECT_LT(RunUntil(BOGINI_IN_GAME_WAITING, 100), 100) << "the appearance under way finishes";
    EXPECT_DOUBLE_EQ(BOGINI_IN_GAME___GlobalAlpha(), 0.0);
    EXPECT_GE(RunUntil(BOGINI_IN_GAME_RISING, 200), 200) << "no new appearance after the level's end";
}

TEST_F(GoddessInGameTest, ChoiceOfHead)
{
    // For the first background, draw 4 gives Hathor while 5 and 21 (10 after mod 11) give the
    // other head. The tlo3_06 background gives Hathor even at draw 10, and tlo3_09 gives the other
    // head even at draw 0. The mixed-case and _rodedize names show the background match ignores
    // case and the suffix.
    struct Case
    {
        const char* szBackground;
        int iDraw;
        int iHead;
    } cases[] = {
        {"level_tlo1_01.bmp", 4, BOGINI_IN_GAME_HATHOR_HEAD},
        {"level_tlo1_01.bmp", 5, BOGINI_IN_GAME_OTHER_HEAD},
        {"level_tlo1_01.bmp", 21, BOGINI_IN_GAME_OTHER_HEAD}, // 21 mod 11 = 10
        {"LEVEL_TLO3_06.BMP", 10, BOGINI_IN_GAME_HATHOR_HEAD},
        {"level_tlo3_06_rodedize.bmp", 10, BOGINI_IN_GAME_HATHOR_HEAD},
        {"level_tlo3_09.bmp", 0, BOGINI_IN_GAME_OTHER_HEAD},
        {"Level_Tlo3_09_Rodedize.bmp", 0, BOGINI_IN_GAME_OTHER_HEAD},
    };
    for (const Case& c : cases)
    {
        const int script[] = {0, c.iDraw};
        RANDOM___SetScript(script, 2);
        BOGINI_IN_GAME___StartLevel(c.szBackground);
        EXPECT_EQ(BOGINI_IN_GAME___Head(), c.iHead) << c.szBackground << " " << c.iDraw;
    }
}

TEST_F(GoddessInGameTest, TrailingSpritesLagBehindTheHead)
{
    // Sprite 10 moves with the head. Sprite 1 lags by 9 × 0.04 = 0.36 scaled by the expected 0.5,
    // so it sits at 0.32.
    EXPECT_DOUBLE_EQ(BOGINI_IN_GAME___SpriteFraction(10, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(BOGINI_IN_GAME___SpriteFraction(1, 0.5), 0.5 - 9 * 0.04 * 0.5);
    EXPECT_DOUBLE_EQ(BOGINI_IN_GAME___SpriteFraction(1, 0.1), 0.0) << "clamped at 0";
    EXPECT_DOUBLE_EQ(BOGINI_IN_GAME___SpriteFraction(1, 1.0), 1.0) << "all meet at the end";
}
} // namespace
