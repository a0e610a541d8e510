// Award signs: the goal of every sign, which level wins which sign and when it cannot, the
// goal captions against broken translations, and the panel's timings after a level.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "test_log.h"

#include "data/localization.h"
#include "data/player.h"
#include "story/awards.h"

namespace
{
// Each test starts with a fresh log, loaded localization and a reset global Player. Award states
// live in Player.tAwards, so a test that wins a sign would otherwise leak it into the next one.
class AwardsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_LOG___Begin();
        LOCALIZATION___Init();
        Player.Init();
    }
    // Player is reset again after the test so the signs won here stay out of other suites that
    // read the same global.
    void TearDown() override
    {
        LOCALIZATION___DeInit();
        Player.Init();
    }
    // Writes an entry straight into the first free localization slot, bypassing any file loading.
    // Both fields go through snprintf, so a longer id or text is cut to the field's size instead
    // of overrunning it. The ASSERT_GE in this void helper ends only the helper, not the test.
    static void SetText(const char* szId, const char* szText)
    {
        int i = LOCALIZATION___FindFirstFreeSlot();
        ASSERT_GE(i, 0);
        LocalizationTexts[i].bUsed = true;
        snprintf(LocalizationTexts[i].szId, sizeof(LocalizationTexts[i].szId), "%s", szId);
        snprintf(LocalizationTexts[i].szText, sizeof(LocalizationTexts[i].szText), "%s", szText);
    }
    // Only the game type and level number are set; every other Player field keeps its Init value.
    static void FinishAdventure(int iLevel)
    {
        Player.iGameType = GAME_TYPE_ADVENTURE;
        Player.iAdventureLevel = iLevel;
    }
    // In these tests 30000 is the five-minute mark for iTime: 29999 falls just short of it and
    // 30000 reaches it.
    static void EndSurvival(int iLevel, int iTime)
    {
        Player.iGameType = GAME_TYPE_SURVIVAL;
        Player.iSurvivalLevel = iLevel;
        Player.iLevelTime = iTime;
    }
};

TEST_F(AwardsTest, EverySignHasItsGoal)
{
    // Signs 0 to 17 have adventure level goals and signs 18 to 29 have survival levels 1 to 12.
    // For example, level 16 belongs to sign 3 and survival level 3 belongs to sign 20.
    const int expected[AWARDS_COUNT] = {1,  4,  8,  16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104,
                                        112, 116, 117, 1, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12};
    for (int i = 0; i < AWARDS_COUNT; i++)
    {
        EXPECT_EQ(PROGRESS___SignGoalLevel(i), expected[i]) << "sign " << i;
        EXPECT_EQ(PROGRESS___IsSurvivalSign(i), i >= 18) << "sign " << i;
    }
    // An index outside 0..AWARDS_COUNT-1 gives goal 0 instead of reading past the table.
    EXPECT_EQ(PROGRESS___SignGoalLevel(-1), 0);
    EXPECT_EQ(PROGRESS___SignGoalLevel(AWARDS_COUNT), 0);
    // Panel rows at 155, 220 and 285, ten signs a row.
    int x, y;
    // x is 108 plus 65 per column (index mod 10) and rows are 65 apart. Sign 29 is column 9 of row
    // 2, so it sits at 693, 285.
    AWARDS___SignPosition(0, &x, &y);
    EXPECT_EQ(x, 108);
    EXPECT_EQ(y, 155);
    AWARDS___SignPosition(29, &x, &y);
    EXPECT_EQ(x, 108 + 65 * 9);
    EXPECT_EQ(y, 285);
}

TEST_F(AwardsTest, WinningALevelUncoversItsSignOnce)
{
    // Level 16 is sign 3's goal. The first call reports the win and marks the sign; later calls
    // find it no longer hidden and report nothing.
    FinishAdventure(16);
    EXPECT_TRUE(AWARDS___CzyZdobylem(true));
    EXPECT_EQ(Player.tAwards[3], AWARD_JUST_WON);
    EXPECT_FALSE(AWARDS___CzyZdobylem(true)) << "a replay wins nothing";
    AWARDS___UncoverJustWon();
    EXPECT_EQ(Player.tAwards[3], AWARD_UNCOVERED);
    EXPECT_FALSE(AWARDS___CzyZdobylem(true)) << "an uncovered sign is never won again";
    EXPECT_EQ(Player.tAwards[3], AWARD_UNCOVERED);

    // Level 17 appears nowhere in the goal table, so the call reports nothing.
    FinishAdventure(17); // no sign for this level
    EXPECT_FALSE(AWARDS___CzyZdobylem(false));
    FinishAdventure(117);
    EXPECT_TRUE(AWARDS___CzyZdobylem(false));
    EXPECT_EQ(Player.tAwards[17], AWARD_JUST_WON);
}

TEST_F(AwardsTest, SurvivalNeedsFiveMinutes)
{
    // The score is set huge to show that only the time decides the win. Survival level 3 maps to
    // sign 20.
    EndSurvival(3, 29999);
    Player.iLevelScore = 1000000;
    EXPECT_FALSE(AWARDS___CzyZdobylem(false)) << "a high score is not enough";
    EndSurvival(3, 30000);
    EXPECT_TRUE(AWARDS___CzyZdobylem(false));
    EXPECT_EQ(Player.tAwards[20], AWARD_JUST_WON);
    // Survival level 12 maps to the last sign, index 29.
    EndSurvival(12, 40000);
    EXPECT_TRUE(AWARDS___CzyZdobylem(false));
    EXPECT_EQ(Player.tAwards[29], AWARD_JUST_WON);
}

TEST_F(AwardsTest, SurvivalLevelOutOfRangeAwardsNothingAndLogs)
{
    // Levels below 1 or above 12 must leave every sign hidden and write the internal-error line to
    // the log. The log and player are reset on each pass so each level is checked against its own
    // output.
    for (int iLevel : {0, 13, -5, 1000000})
    {
        TEST_LOG___Begin();
        Player.Init();
        EndSurvival(iLevel, 60000);
        EXPECT_FALSE(AWARDS___CzyZdobylem(false)) << iLevel;
        for (int i = 0; i < AWARDS_COUNT; i++)
            EXPECT_EQ(Player.tAwards[i], AWARD_HIDDEN) << iLevel;
        EXPECT_NE(TEST_LOG___Bytes().find("INTERNAL ERROR in PROGRESS___SignForLevel(): award_idx is out of range!"),
                  std::string::npos)
            << iLevel;
    }
}

// The progress stored before the panel shows: the record's own sign and any left just won are
// uncovered, the working record is untouched, and a broken level number wins nothing quietly
// (the award test that follows reports it).
TEST_F(AwardsTest, SettledProgressUncoversTheWonSignsOfTheRecordOnly)
{
    // A local record is used so the test can show the global Player is left alone. Sign 0, already
    // marked just won, and sign 3, won by level 16, both end up uncovered.
    strPlayer p;
    p.Init();
    p.iGameType = GAME_TYPE_ADVENTURE;
    p.iAdventureLevel = 16;
    p.tAwards[0] = AWARD_JUST_WON;
    AWARDS___UncoverWonSigns(&p);
    EXPECT_EQ(p.tAwards[0], AWARD_UNCOVERED);
    EXPECT_EQ(p.tAwards[3], AWARD_UNCOVERED);
    EXPECT_EQ(Player.tAwards[3], AWARD_HIDDEN);

    p.Init();
    p.iGameType = GAME_TYPE_SURVIVAL;
    p.iSurvivalLevel = 3;
    p.iLevelTime = 29999;
    AWARDS___UncoverWonSigns(&p);
    EXPECT_EQ(p.tAwards[20], AWARD_HIDDEN) << "not quite five minutes";
    // Survival level 13 is out of range. Unlike the award test above, this path must stay silent
    // in the log. The nullptr call below must simply return.
    p.iSurvivalLevel = 13;
    p.iLevelTime = 60000;
    AWARDS___UncoverWonSigns(&p);
    for (int i = 0; i < AWARDS_COUNT; i++)
        EXPECT_EQ(p.tAwards[i], AWARD_HIDDEN) << i;
    EXPECT_EQ(TEST_LOG___Bytes().find("award_idx is out of range"), std::string::npos);
    AWARDS___UncoverWonSigns(nullptr);
}

TEST_F(AwardsTest, GoalCaptionsNeedTheirPlaceholders)
{
    // The adventure caption must hold exactly one %d and the survival caption exactly two. A
    // missing %d, an extra %d, a %s or a lone trailing % makes the caption rejected.
    struct Case
    {
        const char* szAdventure;
        const char* szSurvival;
        bool bAdventureOk, bSurvivalOk;
    } cases[] = {
        {"Finish level %d", "Last %d minutes in level %d", true, true},
        {"Finish a level", "Last minutes in level %d", false, false},
        {"Finish %d at 100%", "Last %d minutes %s %d", false, false},
        {"%d %d", "%d", false, false},
    };
    for (const Case& c : cases)
    {
        LOCALIZATION___ClearAllTexts();
        SetText("finish_level_%d_from_adventure_to_uncover_the_sign", c.szAdventure);
        SetText("play_%d_minutes_in_level_%d_from_Survival_to_uncover_the_sign", c.szSurvival);
        // The buffer is preset to "kept" so a rejected caption can be shown to leave it untouched.
        char sz[64] = "kept";
        // Sign 2's goal is level 8, and sign 20 is survival level 3 with five minutes, which give
        // the two expected strings.
        EXPECT_EQ(AWARDS___GoalCaption(2, sz, sizeof(sz)), c.bAdventureOk) << c.szAdventure;
        EXPECT_STREQ(sz, c.bAdventureOk ? "Finish level 8" : "kept");
        snprintf(sz, sizeof(sz), "kept");
        EXPECT_EQ(AWARDS___GoalCaption(20, sz, sizeof(sz)), c.bSurvivalOk) << c.szSurvival;
        EXPECT_STREQ(sz, c.bSurvivalOk ? "Last 5 minutes in level 3" : "kept");
    }
    LOCALIZATION___ClearAllTexts();
    SetText("play_%d_minutes_in_level_%d_from_Survival_to_uncover_the_sign", "Last %d minutes in level %d");
    // An 8-byte buffer holds 7 characters and the terminator, so "Last 5 minutes…" is cut to "Last
    // 5 ".
    char szSmall[8];
    EXPECT_TRUE(AWARDS___GoalCaption(20, szSmall, sizeof(szSmall))) << "long captions are cut, not overrun";
    EXPECT_STREQ(szSmall, "Last 5 ");
}

TEST_F(AwardsTest, PanelAfterALevelFliesInFlashesAndFadesOnce)
{
    FinishAdventure(1);
    ASSERT_TRUE(AWARDS___CzyZdobylem(false));
    AWARDS___Start(false);
    // The loop runs 600 steps of 0.01 s, which is 6 s. The timeline expected below is shown at
    // 1/1.5 ≈ 0.667 s, uncovered at +2 s, fading at +3.3 s and done at +0.5 s, ending near 4.47 s.
    // The remaining 1.5 s of steps check that done is not reported again.
    const double dt = 0.01;
    double t = 0.0;
    int iDoneCount = 0;
    double dUncoveredAt = -1, dFadingAt = -1, dShownAt = -1, dDoneAt = -1;
    for (int i = 0; i < 600; i++)
    {
        int r = AWARDS___Update(dt);
        t += dt;
        if (dShownAt < 0 && AWARDS___State() == AWARDS_SHOWN)
            dShownAt = t;
        if (dUncoveredAt < 0 && Player.tAwards[0] == AWARD_UNCOVERED)
            dUncoveredAt = t;
        if (dFadingAt < 0 && AWARDS___State() == AWARDS_FADING_OUT)
            dFadingAt = t;
        if (r == AWARDS_SCREEN_DONE)
        {
            iDoneCount++;
            dDoneAt = t;
        }
    }
    EXPECT_NEAR(dShownAt, 1.0 / 1.5, 0.015);
    EXPECT_NEAR(dUncoveredAt, dShownAt + 2.0, 0.015);
    EXPECT_NEAR(dFadingAt, dShownAt + 3.3, 0.015);
    EXPECT_NEAR(dDoneAt, dFadingAt + 0.5, 0.015);
    EXPECT_EQ(iDoneCount, 1) << "the end is reported exactly once";
}

TEST_F(AwardsTest, PanelInsideTheMenuStaysShown)
{
    // The menu panel gets 1000 steps, which is 10 s and well past the after-level panel's 4.47 s
    // end, yet it never reports done.
    AWARDS___Start(true);
    for (int i = 0; i < 1000; i++)
        EXPECT_NE(AWARDS___Update(0.01), AWARDS_SCREEN_DONE);
    EXPECT_EQ(AWARDS___State(), AWARDS_SHOWN);
}

// The window closed while the panel after level 1 was still flying in: the profile keeps the
// sign as just won. The menu's panel hands it over, so it shows and counts for the ending.
TEST_F(AwardsTest, ASignLeftJustWonByAnInterruptedPanelIsUncoveredInTheMenu)
{
    FinishAdventure(1);
    ASSERT_TRUE(AWARDS___CzyZdobylem(false));
    AWARDS___Start(false);
    // 0.5 s is still short of the 0.667 s fly-in, so the sign has not yet been uncovered.
    AWARDS___Update(0.5);
    ASSERT_EQ(Player.tAwards[0], AWARD_JUST_WON);
    AWARDS___Start(true);
    EXPECT_EQ(Player.tAwards[0], AWARD_UNCOVERED);
    EXPECT_FALSE(AWARDS___CzyZdobylem(false)) << "a replay of level 1 wins nothing";
}

TEST_F(AwardsTest, StoryIntroCircleAndDrop)
{
    AWARDS___StartFromStoryIntro();
    // A zero-length step updates the intro's state without moving time, so the sign start point
    // can be read.
    AWARDS___Update(0.0);
    int x, y;
    AWARDS___SignStartPoint(0, &x, &y);
    EXPECT_EQ(x, 400); // angle 0: straight below the centre
    EXPECT_EQ(y, 493);
    AWARDS___StartGoesDown();
    EXPECT_EQ(AWARDS___State(), AWARDS_DROPPING);
}
} // namespace
