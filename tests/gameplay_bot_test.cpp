// A headless bot plays whole levels through the frame loop's level switch with a fixed seed
// and frame time, checking the ball table after every frame and the way each level ended.
#include <gtest/gtest.h>

#include "gameplay/special_balls.h"
#include "gameplay_bot.h"

namespace {

const int MAX_FRAMES = 30 * 60 * 20;  // 20 minutes of play at 30 frames a second

struct strPass
{
    bool bWon = false;
    std::vector<int> Phase;
    int iFrames = 0;
    int iShutter = 0;        // the shutter when the level let go
    int iBomb = 0;           // marks placed during the level
    int iStops = 0;
    bool bStopped = false; // a stop ball halted the floor at some time
};

// Plays until the switch has moved on from the level; every frame is checked on the way.
strPass Play(int iLevel, bool bSurvival, unsigned uiSeed, bool bCareless = false, int iLives = 2)
{
    strPass p;
    strBot b;
    b.bCareless = bCareless;
    BOT___NewGame(iLevel, bSurvival, uiSeed, iLives);
    EXPECT_EQ(BOT___Frame(b), GAMEPLAY_NO_LEVEL);
    EXPECT_TRUE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    EXPECT_EQ(GamePlayParams.iLevel, iLevel);
    int iResult = Player.iScore;
    for (int i = 0; i < MAX_FRAMES; ++i)
    {
        bool bWon = RODEDIZE_GAMEPLAY___Code();
        int iCode = BOT___Frame(b);
        if (iCode == GAMEPLAY_END)
        {
            // The award or goddess screen between levels runs until the switch decides.
            p.bWon = bWon;
            p.iShutter = b.iShutter;
            for (int j = 0;
                 j < MAX_FRAMES && (LevelSwitchState == LEVEL_SWITCH_AWARDS || LevelSwitchState == LEVEL_SWITCH_GODDESS); ++j)
                BOT___Frame(b);
            break;
        }
        EXPECT_EQ(iCode, GAMEPLAY_RUNNING);
        std::string szError = BOT___Invariants();
        EXPECT_EQ(szError, "") << "frame " << b.iKlatka;
        EXPECT_GE(Player.iScore, iResult) << "frame " << b.iKlatka;
        if (!szError.empty() || Player.iScore < iResult)
            break;
        iResult = Player.iScore;
        p.iBomb = ile_razy_byla_bomba_na_planszy;
        p.iStops = ile_razy_byl_wstrzymywacz_na_planszy;
        p.bStopped |= bWstrzymajRuchKulekIsActive;
    }
    p.Phase = b.Phase;
    p.iFrames = b.iKlatka;
    return p;
}

const std::vector<int> WON = {GRA_TRWA, SUKCES_CEGIELKI, SUKCES_OKNO, SUKCES_KONIEC};
const std::vector<int> LOST = {GRA_TRWA, PORAZKA_MIGANIE, PORAZKA_ZANIKANIE, PORAZKA_KONIEC};

TEST(GameplayBot, AdventureLevelsPlayToTheirEndAndTheSwitchMovesOn)
{
    int iWins = 0, iBomb = 0, iStops = 0;
    bool bStopped = false;
    for (int iLevel : {1, 4, 52})
    {
        SCOPED_TRACE("adventure level " + std::to_string(iLevel));
        strPass p = Play(iLevel, false, 20261215);
        ASSERT_EQ(p.Phase, p.bWon ? WON : LOST);
        // A won level leaves behind the closed shutter; a lost one with lives left at once.
        EXPECT_EQ(p.iShutter == MIGAWKA_CLOSED, p.bWon);
        EXPECT_GT(Player.iScore, 0);
        // Won: the next level runs; lost with a life left: the same level again, one life less.
        EXPECT_TRUE(RODEDIZE_GAMEPLAY___IsLevelInitted());
        EXPECT_EQ(Player.iAdventureLevel, p.bWon ? iLevel + 1 : iLevel);
        EXPECT_EQ(GamePlayParams.iLevel, Player.iAdventureLevel);
        EXPECT_EQ(Player.iLives, p.bWon ? 2 + Player.iScore / 4000 : 1 + Player.iScore / 4000);
        printf("adventure level %d: %s after %.1f s, score %d\n", iLevel, p.bWon ? "won" : "lost",
               p.iFrames / 30.0, Player.iScore);
        iWins += p.bWon;
        iBomb += p.iBomb;
        iStops += p.iStops;
        bStopped |= p.bStopped;
    }
    // Special balls turn up in real play, and one was used to halt the floor.
    EXPECT_GT(iBomb, 0);
    EXPECT_GT(iStops, 0);
    EXPECT_TRUE(bStopped);
    // The bot is good enough to win the first levels and lose a late one: both ends are played.
    EXPECT_GT(iWins, 0);
    EXPECT_LT(iWins, 3);
    RODEDIZE_GAMEPLAY___DeInitLevel();
    MIGAWKA___DeInit();
}

TEST(GameplayBot, LastLifeLostClosesTheShutterAndEndsTheGame)
{
    strPass p = Play(52, false, 99, true, 0);
    ASSERT_EQ(p.Phase, LOST);
    // The shutter closed before the level let go, and the menus follow.
    EXPECT_EQ(p.iShutter, MIGAWKA_CLOSED);
    EXPECT_FALSE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    EXPECT_EQ(LevelSwitchState, LEVEL_SWITCH_DECIDING);
}

TEST(GameplayBot, SurvivalLevelIsLostAndReturnsToTheMenu)
{
    // Survival refills the well for ever: a careless player loses it in reasonable time.
    strPass p = Play(1, true, 20261212, true);
    ASSERT_EQ(p.Phase, LOST);
    // Each survival level is played once per start: the menus follow.
    EXPECT_FALSE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    EXPECT_EQ(LevelSwitchState, LEVEL_SWITCH_DECIDING);
    printf("survival level 1: lost after %.1f s\n", p.iFrames / 30.0);
}

} // namespace
