// The goddess scene between levels: which level carries which comment, the immediate end
// without one and in survival, and the timings of pause, fade-in, comment and fade-out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test_log.h"

#include "data/localization.h"
#include "data/player.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "story/bogini.h"
#include "ui/particle_system.h"

namespace
{
// The fixed seed keeps random draws outside scripted tests repeatable. Particles are started
// because the comment phase emits flames.
class GoddessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_LOG___Begin();
        rInitTextures();
        rInitSprites();
        ParticleSystem___Init();
        LOCALIZATION___Init();
        BOGINI___Init();
        Player.Init();
        RANDOM___Seed(3);
    }
    void TearDown() override
    {
        BOGINI___DeInit();
        LOCALIZATION___DeInit();
        ParticleSystem___DeInit();
        rDeInitSprites();
        rDeInitTextures();
        RANDOM___ClearScript();
        Player.Init();
    }
    static void WinAdventure(int iLevel)
    {
        Player.iGameType = GAME_TYPE_ADVENTURE;
        Player.iAdventureLevel = iLevel;
    }
};

TEST_F(GoddessTest, CommentByLevel)
{
    // Levels 2, 10, 18 and 22 are two after a multiple of four yet keep fixed keys from the table.
    // Levels 1, 5, 8 and 117 have no comment.
    struct Case
    {
        int iLevel;
        const char* szKey;
    } cases[] = {{2, "comment03"},  {3, "comment05"},  {7, "comment14"},  {10, "comment01"}, {18, "comment02"},
                 {22, "comment04"}, {27, "comment06"}, {33, "comment08"}, {51, "comment07"}, {1, nullptr},
                 {5, nullptr},      {8, nullptr},      {117, nullptr}};
    for (const Case& c : cases)
    {
        const char* szKey = BOGINI___CommentKey(c.iLevel);
        if (c.szKey)
            EXPECT_STREQ(szKey, c.szKey) << c.iLevel;
        else
            EXPECT_EQ(szKey, nullptr) << c.iLevel;
    }
}

TEST_F(GoddessTest, OtherLevelsTwoAfterAMultipleOfFourDrawOneOfFive)
{
    // Levels 6, 14 and 114 are each two after a multiple of four and have no fixed key, so each
    // one draws. The draws 0, 4 and 7 give comment09, comment13 and comment11, in script order.
    const int script[] = {0, 4, 7};
    RANDOM___SetScript(script, 3);
    EXPECT_STREQ(BOGINI___CommentKey(6), "comment09");
    EXPECT_STREQ(BOGINI___CommentKey(14), "comment13");
    EXPECT_STREQ(BOGINI___CommentKey(114), "comment11");
}

TEST_F(GoddessTest, NoCommentOrSurvivalEndsAtOnce)
{
    // Level 5 has no comment, so the first update already ends the scene and the caption is a
    // single space.
    WinAdventure(5);
    BOGINI___StartRender();
    EXPECT_EQ(BOGINI___Update(0.01), BOGINI_SCENE_DONE);
    EXPECT_STREQ(BOGINI___Caption(), " ");

    Player.iGameType = GAME_TYPE_SURVIVAL;
    Player.iAdventureLevel = 2; // a comment level, but this is survival
    Player.iSurvivalLevel = 2;
    BOGINI___StartRender();
    EXPECT_EQ(BOGINI___Update(0.01), BOGINI_SCENE_DONE);
}

TEST_F(GoddessTest, SceneTimings)
{
    WinAdventure(2);
    BOGINI___StartRender();
    EXPECT_EQ(BOGINI___State(), BOGINI_PAUSE);
    // No translation file is loaded in this test, so the comment key resolves to the not-found
    // text.
    EXPECT_STREQ(BOGINI___Caption(), "ERROR: Text not found!") << "the comment's text, whatever the language has";
    // The phases are pause 1/3 s, fade-in 1 s, comment 1/0.18 ≈ 5.56 s and fade-out 1 s, so done
    // comes near 7.9 s. That is inside the 1200-step (12 s) cap.
    const double dt = 0.01;
    double t = 0.0, dFadeIn = -1, dComment = -1, dFadeOut = -1, dDone = -1;
    for (int i = 0; i < 1200 && dDone < 0; i++)
    {
        int r = BOGINI___Update(dt);
        t += dt;
        if (dFadeIn < 0 && BOGINI___State() == BOGINI_FADE_IN)
            dFadeIn = t;
        if (dComment < 0 && BOGINI___State() == BOGINI_COMMENT)
            dComment = t;
        if (dFadeOut < 0 && BOGINI___State() == BOGINI_FADE_OUT)
            dFadeOut = t;
        if (r == BOGINI_SCENE_DONE)
            dDone = t;
    }
    EXPECT_NEAR(dFadeIn, 1.0 / 3.0, 0.015);
    EXPECT_NEAR(dComment, dFadeIn + 1.0, 0.015);
    EXPECT_NEAR(dFadeOut, dComment + 1.0 / 0.18, 0.015);
    EXPECT_NEAR(dDone, dFadeOut + 1.0, 0.015);
    EXPECT_GT(PARTICLE_SYSTEM___ActiveCount(), 0) << "flames burn while the goddess speaks";
    BOGINI___StopRender();
}

// Counts the occupied slots of the global texture table, so a test can compare counts before and
// after.
int LiveTextures()
{
    int n = 0;
    for (strTexture* t : g_Textures)
        n += t != nullptr;
    return n;
}

// What the scene loads for itself goes when it is stopped, and when the game shuts down in the
// middle of the comment.
TEST_F(GoddessTest, ThePicturesGoOnEveryWayOut)
{
    const int iIdle = LiveTextures();
    WinAdventure(2);
    BOGINI___StartRender();
    EXPECT_GT(LiveTextures(), iIdle);
    BOGINI___StopRender();
    EXPECT_EQ(LiveTextures(), iIdle);

    // The module is taken down first so the baseline excludes whatever BOGINI___Init itself loads.
    BOGINI___DeInit();
    const int iWithoutModule = LiveTextures();
    BOGINI___Init();
    BOGINI___StartRender();
    // 200 steps of 0.01 s is 2 s, past the pause and fade-in (1.33 s) and inside the comment phase
    // (until about 6.9 s).
    for (int i = 0; i < 200; i++)
        BOGINI___Update(0.01);
    ASSERT_EQ(BOGINI___State(), BOGINI_COMMENT);
    BOGINI___DeInit();
    EXPECT_EQ(LiveTextures(), iWithoutModule);
}
} // namespace
