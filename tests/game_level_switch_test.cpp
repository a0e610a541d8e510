// What follows a finished level: the one decision the level's end takes and the record it
// leaves once the level switch has applied it.
#include "data/player.h"
#include "data/progress.h"

#include <gtest/gtest.h>

TEST(LevelSwitch, DecisionAfterALevel)
{
    const int NONE = PROGRESS_NO_SIGN;
    struct
    {
        const char* szCase;
        int iGameType, iLevel, iUnlocked, iLives;
        bool bWon;
        bool bNextLevelAtOnce;
        int iLevelAfter, iUnlockedAfter, iLivesAfter;
        int iSign;           // the hidden sign the level wins
        bool bStoredAtOnce;  // stored the moment it ends (the panel or the goddess follows)
        int iSummaryLine;    // 0 none, 1 the next group opened, 2 the adventure finished
    } cases[] = {
        {"win 116 advances to 117", GAME_TYPE_ADVENTURE, 116, 113, 2, true, true, 117, 117, 2, 16, true, 1},
        {"win 117 ends the adventure", GAME_TYPE_ADVENTURE, 117, 117, 2, true, false, 117, 117, 2, 17, true, 2},
        {"win 4 unlocks 5", GAME_TYPE_ADVENTURE, 4, 1, 2, true, true, 5, 5, 2, 1, true, 1},
        {"win 8, the last of its group, unlocks 9", GAME_TYPE_ADVENTURE, 8, 5, 2, true, true, 9, 9, 2, 2, true, 1},
        {"win 8 again once 9 is open", GAME_TYPE_ADVENTURE, 8, 9, 2, true, true, 9, 9, 2, 2, true, 0},
        {"win 5 unlocks nothing", GAME_TYPE_ADVENTURE, 5, 5, 2, true, true, 6, 5, 2, NONE, true, 0},
        {"win 8 below the unlocked keeps it", GAME_TYPE_ADVENTURE, 8, 21, 1, true, true, 9, 21, 1, 2, true, 0},
        {"win with no life to spare goes on", GAME_TYPE_ADVENTURE, 3, 1, 0, true, true, 4, 1, 0, NONE, true, 0},
        {"loss with lives left replays", GAME_TYPE_ADVENTURE, 7, 5, 2, false, true, 7, 5, 1, NONE, false, 0},
        {"loss of a sign's level wins no sign", GAME_TYPE_ADVENTURE, 16, 13, 2, false, true, 16, 13, 1, NONE, false, 0},
        {"loss with 0 lives pulls back", GAME_TYPE_ADVENTURE, 7, 5, 0, false, false, 5, 5, -1, NONE, false, 0},
        {"loss with 0 lives inside the unlocked", GAME_TYPE_ADVENTURE, 3, 5, 0, false, false, 3, 5, -1, NONE, false, 0},
        {"loss of 117 with 0 lives", GAME_TYPE_ADVENTURE, 117, 117, 0, false, false, 117, 117, -1, NONE, false, 0},
        {"survival win goes to the menu", GAME_TYPE_SURVIVAL, 7, 1, 0, true, false, 7, 1, 0, NONE, true, 0},
        {"survival loss goes to the menu", GAME_TYPE_SURVIVAL, 7, 1, 0, false, false, 7, 1, -1, NONE, true, 0},
        {"survival 12 lost after five minutes", GAME_TYPE_SURVIVAL, 12, 1, 0, false, false, 12, 1, -1, 29, true, 0},
    };
    for (const auto& c : cases)
    {
        strPlayer p;
        p.Init();
        p.iGameType = c.iGameType;
        p.iAdventureLevel = c.iLevel;
        p.iSurvivalLevel = c.iLevel;
        p.iAdventureLevelsUnlocked = c.iUnlocked;
        p.iLives = c.iLives;
        // The level time is AWARDS_SURVIVAL_TIME only when the level equals
        // PROGRESS_SURVIVAL_LEVELS, and 0 otherwise. The row "survival 12 lost after five minutes"
        // is the one row that expects a sign from a survival level.
        p.iLevelTime = c.iLevel == PROGRESS_SURVIVAL_LEVELS ? AWARDS_SURVIVAL_TIME : 0;
        // The decision is checked on its own before it is applied, so a wrong flag shows up even
        // when the applied state happens to come out right.
        const strLevelEndResult r = PROGRESS___DecideLevelEnd(&p, c.bWon);
        EXPECT_EQ(r.bNextLevelFollows, c.bNextLevelAtOnce) << c.szCase;
        EXPECT_EQ(r.iSign, c.iSign) << c.szCase;
        EXPECT_EQ(r.bStoredAtOnce, c.bStoredAtOnce) << c.szCase;
        // iSummaryLine 1 expects only bGroupUnlocked, 2 expects only bLastLevelFinished, and 0
        // expects neither.
        EXPECT_EQ(r.bGroupUnlocked, c.iSummaryLine == 1) << c.szCase;
        EXPECT_EQ(r.bLastLevelFinished, c.iSummaryLine == 2) << c.szCase;

        PROGRESS___ApplyLevelEnd(&p, &r);
        int iLevel = c.iGameType == GAME_TYPE_ADVENTURE ? p.iAdventureLevel : p.iSurvivalLevel;
        EXPECT_EQ(iLevel, c.iLevelAfter) << c.szCase;
        EXPECT_EQ(p.iAdventureLevelsUnlocked, c.iUnlockedAfter) << c.szCase;
        EXPECT_EQ(p.iLives, c.iLivesAfter) << c.szCase;
        // Every award slot is compared: only c.iSign may be uncovered and all others must stay
        // hidden. When a row has NONE, this needs PROGRESS_NO_SIGN to match no index from 0 to
        // AWARDS_COUNT - 1.
        for (int i = 0; i < AWARDS_COUNT; i++)
            EXPECT_EQ(p.tAwards[i], i == c.iSign ? AWARD_UNCOVERED : AWARD_HIDDEN) << c.szCase << ", sign " << i;
    }
    // With a null player, the decision still returns a result, and that result holds no next
    // level.
    EXPECT_FALSE(PROGRESS___DecideLevelEnd(nullptr, true).bNextLevelFollows);
}

// A sign already uncovered is not won again, and signs a cut-short panel left just won are
// uncovered with the finished level's progress.
TEST(LevelSwitch, DecisionWinsOnlyHiddenSigns)
{
    strPlayer p;
    p.Init();
    p.iGameType = GAME_TYPE_ADVENTURE;
    p.iAdventureLevel = 16;
    p.iAdventureLevelsUnlocked = 13;
    p.tAwards[3] = AWARD_UNCOVERED;
    p.tAwards[0] = AWARD_JUST_WON;
    const strLevelEndResult r = PROGRESS___DecideLevelEnd(&p, true);
    EXPECT_EQ(r.iSign, PROGRESS_NO_SIGN);
    PROGRESS___ApplyLevelEnd(&p, &r);
    EXPECT_EQ(p.tAwards[0], AWARD_UNCOVERED);
    EXPECT_EQ(p.tAwards[3], AWARD_UNCOVERED);
}
