// A headless bot plays whole levels through the frame loop's level switch with a fixed seed
// and frame time, checking the ball table after every frame and the way each level ended.
#include <gtest/gtest.h>

#include "gameplay/special_balls.h"
#include "gameplay_bot.h"

namespace {

const int MAX_KLATEK = 30 * 60 * 20;  // 20 minutes of play at 30 frames a second

struct strPrzebieg
{
    bool bWygrana = false;
    std::vector<int> Fazy;
    int iKlatek = 0;
    int iMigawka = 0;        // the shutter when the level let go
    int iBomb = 0;           // marks placed during the level
    int iStopow = 0;
    bool bZatrzymany = false; // a stop ball halted the floor at some time
};

// Plays until the switch has moved on from the level; every frame is checked on the way.
strPrzebieg Zagraj(int iLevel, bool bSurvival, unsigned uiSeed, bool bNiedbaly = false, int iLives = 2)
{
    strPrzebieg p;
    strBot b;
    b.bNiedbaly = bNiedbaly;
    BOT___NowaGra(iLevel, bSurvival, uiSeed, iLives);
    EXPECT_EQ(BOT___Klatka(b), GAMEPLAY_NO_LEVEL);
    EXPECT_TRUE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    EXPECT_EQ(GamePlayParams.iLevel, iLevel);
    int iResult = Player.iScore;
    for (int i = 0; i < MAX_KLATEK; ++i)
    {
        bool bWygrana = RODEDIZE_GAMEPLAY___Code();
        int iKod = BOT___Klatka(b);
        if (iKod == GAMEPLAY_END)
        {
            // The award or goddess screen between levels runs until the switch decides.
            p.bWygrana = bWygrana;
            p.iMigawka = b.iMigawka;
            for (int j = 0; j < MAX_KLATEK && (LevelSwitchState == LEVEL_SWITCH_AWARDS || LevelSwitchState == LEVEL_SWITCH_GODDESS); ++j)
                BOT___Klatka(b);
            break;
        }
        EXPECT_EQ(iKod, GAMEPLAY_RUNNING);
        std::string szBlad = BOT___Niezmienniki();
        EXPECT_EQ(szBlad, "") << "frame " << b.iKlatka;
        EXPECT_GE(Player.iScore, iResult) << "frame " << b.iKlatka;
        if (!szBlad.empty() || Player.iScore < iResult)
            break;
        iResult = Player.iScore;
        p.iBomb = ile_razy_byla_bomba_na_planszy;
        p.iStopow = ile_razy_byl_wstrzymywacz_na_planszy;
        p.bZatrzymany |= bWstrzymajRuchKulekIsActive;
    }
    p.Fazy = b.Fazy;
    p.iKlatek = b.iKlatka;
    return p;
}

const std::vector<int> WYGRANA = {GRA_TRWA, SUKCES_CEGIELKI, SUKCES_OKNO, SUKCES_KONIEC};
const std::vector<int> PRZEGRANA = {GRA_TRWA, PORAZKA_MIGANIE, PORAZKA_ZANIKANIE, PORAZKA_KONIEC};

TEST(GameplayBot, AdventureLevelsPlayToTheirEndAndTheSwitchMovesOn)
{
    int iWygranych = 0, iBomb = 0, iStopow = 0;
    bool bZatrzymany = false;
    for (int iLevel : {1, 4, 52})
    {
        SCOPED_TRACE("adventure level " + std::to_string(iLevel));
        strPrzebieg p = Zagraj(iLevel, false, 20261215);
        ASSERT_EQ(p.Fazy, p.bWygrana ? WYGRANA : PRZEGRANA);
        // A won level leaves behind the closed shutter; a lost one with lives left at once.
        EXPECT_EQ(p.iMigawka == MIGAWKA_CLOSED, p.bWygrana);
        EXPECT_GT(Player.iScore, 0);
        // Won: the next level runs; lost with a life left: the same level again, one life less.
        EXPECT_TRUE(RODEDIZE_GAMEPLAY___IsLevelInitted());
        EXPECT_EQ(Player.iAdventureLevel, p.bWygrana ? iLevel + 1 : iLevel);
        EXPECT_EQ(GamePlayParams.iLevel, Player.iAdventureLevel);
        EXPECT_EQ(Player.iLives, p.bWygrana ? 2 + Player.iScore / 4000 : 1 + Player.iScore / 4000);
        printf("adventure level %d: %s after %.1f s, score %d\n", iLevel, p.bWygrana ? "won" : "lost",
               p.iKlatek / 30.0, Player.iScore);
        iWygranych += p.bWygrana;
        iBomb += p.iBomb;
        iStopow += p.iStopow;
        bZatrzymany |= p.bZatrzymany;
    }
    // Special balls turn up in real play, and one was used to halt the floor.
    EXPECT_GT(iBomb, 0);
    EXPECT_GT(iStopow, 0);
    EXPECT_TRUE(bZatrzymany);
    // The bot is good enough to win the first levels and lose a late one: both ends are played.
    EXPECT_GT(iWygranych, 0);
    EXPECT_LT(iWygranych, 3);
    RODEDIZE_GAMEPLAY___DeInitLevel();
    MIGAWKA___DeInit();
}

TEST(GameplayBot, LastLifeLostClosesTheShutterAndEndsTheGame)
{
    strPrzebieg p = Zagraj(52, false, 99, true, 0);
    ASSERT_EQ(p.Fazy, PRZEGRANA);
    // The shutter closed before the level let go, and the menus follow.
    EXPECT_EQ(p.iMigawka, MIGAWKA_CLOSED);
    EXPECT_FALSE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    EXPECT_EQ(LevelSwitchState, LEVEL_SWITCH_DECIDING);
}

TEST(GameplayBot, SurvivalLevelIsLostAndReturnsToTheMenu)
{
    // Survival refills the well for ever: a careless player loses it in reasonable time.
    strPrzebieg p = Zagraj(1, true, 20261212, true);
    ASSERT_EQ(p.Fazy, PRZEGRANA);
    // Each survival level is played once per start: the menus follow.
    EXPECT_FALSE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    EXPECT_EQ(LevelSwitchState, LEVEL_SWITCH_DECIDING);
    printf("survival level 1: lost after %.1f s\n", p.iKlatek / 30.0);
}

} // namespace
