// Bombs and stop balls: first waits, when the countdowns run, where marks go, expiry and firing.
#include "gameplay_well_fixture.h"

#include "gameplay/bomba_effects.h"
#include "gameplay/level_end.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "platform/events.h"
#include "platform/gamepad.h"

namespace {

class Specials : public GameplayWell
{
protected:
    static constexpr double BOMB_LINE = LINE_Y + (600 - LINE_Y) * 0.6; // 408
    static constexpr int CENTRE = (LINE_Y + 600) / 2;                    // 360

    int Bomby() const
    {
        int n = 0;
        for (const strKulka& k : Kulki)
            n += k.bBomba;
        return n;
    }
    int Stoppers() const
    {
        int n = 0;
        for (const strKulka& k : Kulki)
            n += k.bWstrzymywacz;
        return n;
    }
};

TEST_F(Specials, FirstWaitsOneOfThemThreeSecondsLonger)
{
    struct Case
    {
        std::vector<int> los;
        double dStopper, dBomb;
    };
    for (const Case& p : {Case{{0, 500, 1500}, 2.5, 6.5}, Case{{1, 0, 1999}, 5.0, 3.999}})
    {
        Roll(p.los);
        Init_Kulki_Bomba_i_Wstrzymywacz();
        EXPECT_EQ(Rolls(), 3u);
        EXPECT_DOUBLE_EQ(dTimeLeftToNextWstrzymywacz, p.dStopper);
        EXPECT_DOUBLE_EQ(dTimeLeftToNextBomba, p.dBomb);
        EXPECT_EQ(ile_razy_byla_bomba_na_planszy, 0);
        EXPECT_FALSE(bWstrzymajRuchKulekIsActive);
    }
}

TEST_F(Specials, BombCountdownRunsOnlyWhileTheStackIsHighOrTheWarningBegan)
{
    GameState.dFrameTime = 0.25;
    Stack(0, 12, {1, 2, 3});  // top at 462: below the bomb line
    dTimeLeftToNextBomba = 5.0;
    Update_Kulki_Bomba();
    EXPECT_DOUBLE_EQ(dTimeLeftToNextBomba, 5.0);
    dTimeLeftToNextBomba = 1.4;  // the warning has begun: it goes on even with a low stack
    Update_Kulki_Bomba();
    EXPECT_DOUBLE_EQ(dTimeLeftToNextBomba, 1.15);

    dTimeLeftToNextBomba = 5.0;
    Stack(1, 12, {1, 2, 3, 4});  // top at 418: still below the line
    Update_Kulki_Bomba();
    EXPECT_DOUBLE_EQ(dTimeLeftToNextBomba, 5.0);
    Kulka(1, 400, 5);  // above the line
    Update_Kulki_Bomba();
    EXPECT_DOUBLE_EQ(dTimeLeftToNextBomba, 4.75);
}

TEST_F(Specials, BombGoesOnTheTopBallOfAColumn)
{
    GameState.dFrameTime = 0.02;
    std::vector<int> a = Stack(0, 12, {0, 1, 2, 3, 4}); // top at 374
    std::vector<int> b = Stack(1, 12, {0, 1, 2});       // top at 462
    Kulka(2, 560, 5);                                    // a top ball too low for a mark
    dTimeLeftToNextBomba = 0.01;
    Roll({1, 2});  // the second candidate in slot order; 2 < 3: a horizontal bomb
    Update_Kulki_Bomba();
    EXPECT_EQ(Rolls(), 2u);
    ASSERT_TRUE(Kulki[b.back()].bBomba);
    EXPECT_EQ(Kulki[b.back()].iTypBomby, BOMBA_HORIZONTAL);
    EXPECT_DOUBLE_EQ(Kulki[b.back()].dCzasBomby, BOMBA_LIFETIME);
    EXPECT_EQ(Bomby(), 1);
    EXPECT_EQ(ile_razy_byla_bomba_na_planszy, 1);

    // Never a second bomb while one is on the board.
    dTimeLeftToNextBomba = -1.0;
    Update_Kulki_Bomba();
    EXPECT_EQ(Bomby(), 1);
    EXPECT_DOUBLE_EQ(dTimeLeftToNextBomba, -1.0);
}

TEST_F(Specials, UnusedBombExpiresAfterNineSeconds)
{
    Stack(0, 12, {0, 1, 2, 3, 4});
    int s = Stack(1, 12, {0, 1, 2}).back();
    Kulki[s].bBomba = true;
    Kulki[s].dCzasBomby = BOMBA_LIFETIME;
    GameState.dFrameTime = 0.5;
    for (int i = 0; i < 18; ++i)
        Update_Kulki_Bomba();
    EXPECT_TRUE(Kulki[s].bBomba);
    Roll({2500});
    Update_Kulki_Bomba();
    EXPECT_FALSE(Kulki[s].bBomba);
    EXPECT_EQ(Kulki[s].iStan, KULKA_ODPOCZYWA);
    // The next one comes 3 to 8 s later; the countdown does not run in the update of expiry.
    EXPECT_DOUBLE_EQ(dTimeLeftToNextBomba, 5.5);
}

TEST_F(Specials, NoBombsOnTheLastAdventureLevel)
{
    GamePlayParams.iLevel = 117;
    Stack(0, 12, {0, 1, 2, 3, 4, 5});
    dTimeLeftToNextBomba = -1.0;
    dTimeLeftToNextWstrzymywacz = -1.0;
    Roll({0, 0});
    Update_Kulki_Bomba();
    Update_Kulki_ZatrzymajRuch();
    EXPECT_EQ(Bomby(), 0);
    EXPECT_EQ(Stoppers(), 1);
}

TEST_F(Specials, StopBallMayTakeTheSecondBallButNeverAMarkedOne)
{
    GameState.dFrameTime = 0.02;
    std::vector<int> a = Stack(0, 12, {0, 1, 2, 3, 4, 5}); // top at 330, above the middle
    Stack(1, 12, {0, 1, 2});                               // top at 462: too low
    dTimeLeftToNextWstrzymywacz = 0.01;
    Roll({0});  // candidates: the second (374) and the top (330) of column 0, in slot order
    Update_Kulki_ZatrzymajRuch();
    EXPECT_TRUE(Kulki[a[4]].bWstrzymywacz);
    EXPECT_DOUBLE_EQ(Kulki[a[4]].dCzasWstrzymywacza, STOPPER_LIFETIME);
    EXPECT_EQ(ile_razy_byl_wstrzymywacz_na_planszy, 1);

    // With the only candidate carrying a bomb, no stop mark is placed.
    SetUp();
    a = Stack(0, 12, {0, 1, 2, 3, 4, 5});
    Kulki[a[4]].bBomba = true;
    Kulki[a[5]].bBomba = true;
    dTimeLeftToNextWstrzymywacz = 0.01;
    Update_Kulki_ZatrzymajRuch();
    EXPECT_EQ(Stoppers(), 0);
}

TEST_F(Specials, StopCountdownWaitsForAHighStackAndForTheHaltToEnd)
{
    GameState.dFrameTime = 0.1;
    Stack(0, 12, {0, 1, 2, 3, 4});  // top at 374: not above the middle
    dTimeLeftToNextWstrzymywacz = 1.0;
    Update_Kulki_ZatrzymajRuch();
    EXPECT_DOUBLE_EQ(dTimeLeftToNextWstrzymywacz, 1.0);
    Kulka(1, CENTRE - 1, 3);
    Update_Kulki_ZatrzymajRuch();
    EXPECT_DOUBLE_EQ(dTimeLeftToNextWstrzymywacz, 0.9);

    bWstrzymajRuchKulekIsActive = true;
    dTimeLeftToNextWstrzymywacz = -1.0;
    Update_Kulki_ZatrzymajRuch();
    EXPECT_EQ(Stoppers(), 0);
    EXPECT_DOUBLE_EQ(dTimeLeftToNextWstrzymywacz, -1.0);
    EXPECT_NEAR(dTimeOfZatrzymanyRuchKulek, 0.1, 1e-12);
}

TEST_F(Specials, UnusedStopMarkExpiresAfterTenSeconds)
{
    int s = Stack(0, 12, {0, 1, 2, 3, 4, 5}).back();
    Kulki[s].bWstrzymywacz = true;
    Kulki[s].dCzasWstrzymywacza = 0.05;
    GameState.dFrameTime = 0.1;
    Roll({3999});
    Update_Kulki_ZatrzymajRuch();
    EXPECT_FALSE(Kulki[s].bWstrzymywacz);
    EXPECT_DOUBLE_EQ(dTimeLeftToNextWstrzymywacz, 10.999);
}

TEST_F(Specials, FiringScoresAndShowsOnlyForAValidSlot)
{
    int s = Kulka(0, 400, 2);
    Roll({1000, 1000, 1000, 1000});
    WybuchBomby_START(s);
    EXPECT_DOUBLE_EQ(dTimeLeftToNextBomba, 5.0);
    ZatrzymajRuchKulek_START(s);
    EXPECT_DOUBLE_EQ(dTimeLeftToNextWstrzymywacz, 8.0);
    EXPECT_TRUE(bWstrzymajRuchKulekIsActive);
    EXPECT_EQ(Player.iLevelScore, 2 * SPECIAL_REWARD);
    EXPECT_EQ(Ile(GAMEPLAY_TEXT_BOMB), 1);
    EXPECT_EQ(Ile(GAMEPLAY_TEXT_STOPPER), 1);

    WybuchBomby_START(-1);
    ZatrzymajRuchKulek_START(MAX_KULEK);
    EXPECT_EQ(Player.iLevelScore, 2 * SPECIAL_REWARD);
    EXPECT_EQ(Ile(GAMEPLAY_TEXT_BOMB), 1);
    EXPECT_EQ(Rolls(), 4u);
}

TEST_F(Specials, NothingHappensOutsidePlay)
{
    Stack(0, 12, {0, 1, 2, 3, 4, 5});
    dTimeLeftToNextBomba = -1.0;
    dTimeLeftToNextWstrzymywacz = -1.0;
    GameOver = SUKCES_CEGIELKI;
    Update_Kulki_Bomba();
    Update_Kulki_ZatrzymajRuch();
    EXPECT_EQ(Bomby() + Stoppers(), 0);
}

TEST_F(Specials, EffectsAreToldWhatHappens)
{
    BOMBA_EFFECTS___Init();
    BOMBA_EFFECTS___Reset(0, 800, LINE_Y);
    ODLICZANIE_WSTRZYMYWACZA___Reset();
    GameState.dFrameTime = 0.1;
    std::vector<int> a = Stack(0, 12, {0, 1, 2, 3, 4, 5});
    dTimeLeftToNextBomba = 1.55;
    dTimeLeftToNextWstrzymywacz = 50.0;
    Update_Kulki_Bomba();
    EXPECT_EQ(BOMBA_EFFECTS___State(), BOMBA_EFFECTS_WARNING);  // the last 1.5 s warn
    Roll({0, 0});
    for (int i = 0; i < 15 && BOMBA_EFFECTS___State() == BOMBA_EFFECTS_WARNING; ++i)
        Update_Kulki_Bomba();
    EXPECT_EQ(BOMBA_EFFECTS___State(), BOMBA_EFFECTS_MARKING);
    // The mark expires unused: the effect goes off.
    Kulki[a.back()].dCzasBomby = 0.05;
    Update_Kulki_Bomba();
    EXPECT_EQ(BOMBA_EFFECTS___State(), BOMBA_EFFECTS_OFF);
    // A bomb going off shakes the pad, here the virtual one once it is plugged in.
    PLATFORM_GAMEPAD___Start();
    ASSERT_TRUE(PLATFORM_GAMEPAD___AttachVirtual());
    PLATFORM_EVENTS___Pump(nullptr);
    ASSERT_EQ(PLATFORM_GAMEPAD___Count(), 1);
    WybuchBomby_START(a[0]);
    EXPECT_EQ(BOMBA_EFFECTS___State(), BOMBA_EFFECTS_EXPLOSION);
    EXPECT_EQ(PLATFORM_GAMEPAD___VirtualRumbles(), 1);
    PLATFORM_GAMEPAD___Stop();

    dTimeLeftToNextWstrzymywacz = 0.05;
    Roll({0});
    Update_Kulki_ZatrzymajRuch();
    EXPECT_EQ(ODLICZANIE_WSTRZYMYWACZA___State(), ODLICZANIE_MARKED);
    ZatrzymajRuchKulek_START(a[4]);
    EXPECT_EQ(ODLICZANIE_WSTRZYMYWACZA___State(), ODLICZANIE_TRAIL);
    // A won level ends the count and any bomb warning.
    for (int s : a)
        Kulki[s].Init();
    Sentinels(600);
    BOMBA_EFFECTS___StartPreparing();
    Update_GameOver();
    EXPECT_EQ(GameOver, SUKCES_CEGIELKI);
    EXPECT_EQ(ODLICZANIE_WSTRZYMYWACZA___State(), ODLICZANIE_FADING);
    EXPECT_EQ(BOMBA_EFFECTS___State(), BOMBA_EFFECTS_OFF);
    BOMBA_EFFECTS___DeInit();
}

} // namespace
