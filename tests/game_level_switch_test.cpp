#include "data/player.h"
#include "game/game.h"

#include <gtest/gtest.h>

TEST(LevelSwitch, DecisionAfterALevel)
{
    struct
    {
        const char* szCase;
        int iGameType, iLevel, iUnlocked, iLives;
        bool bWon;
        bool bNextLevelAtOnce;
        int iLevelAfter, iUnlockedAfter, iLivesAfter;
    } cases[] = {
        {"win 116 advances to 117", GAME_TYPE_ADVENTURE, 116, 113, 2, true, true, 117, 117, 2},
        {"win 117 ends the adventure", GAME_TYPE_ADVENTURE, 117, 117, 2, true, false, 117, 117, 2},
        {"win 4 unlocks 5", GAME_TYPE_ADVENTURE, 4, 1, 2, true, true, 5, 5, 2},
        {"win 5 unlocks nothing", GAME_TYPE_ADVENTURE, 5, 5, 2, true, true, 6, 5, 2},
        {"win 8 below the unlocked keeps it", GAME_TYPE_ADVENTURE, 8, 21, 1, true, true, 9, 21, 1},
        {"loss with lives left replays", GAME_TYPE_ADVENTURE, 7, 5, 2, false, true, 7, 5, 1},
        {"loss with 0 lives pulls back", GAME_TYPE_ADVENTURE, 7, 5, 0, false, false, 5, 5, -1},
        {"loss with 0 lives inside the unlocked", GAME_TYPE_ADVENTURE, 3, 5, 0, false, false, 3, 5, -1},
        {"survival win goes to the menu", GAME_TYPE_SURVIVAL, 7, 1, 0, true, false, 7, 1, 0},
        {"survival loss goes to the menu", GAME_TYPE_SURVIVAL, 7, 1, 0, false, false, 7, 1, -1},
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
        EXPECT_EQ(GAME___DecideAfterLevel(&p, c.bWon), c.bNextLevelAtOnce) << c.szCase;
        int iLevel = c.iGameType == GAME_TYPE_ADVENTURE ? p.iAdventureLevel : p.iSurvivalLevel;
        EXPECT_EQ(iLevel, c.iLevelAfter) << c.szCase;
        EXPECT_EQ(p.iAdventureLevelsUnlocked, c.iUnlockedAfter) << c.szCase;
        EXPECT_EQ(p.iLives, c.iLivesAfter) << c.szCase;
    }
    EXPECT_FALSE(GAME___DecideAfterLevel(nullptr, true));
}
