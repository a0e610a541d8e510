// The rising floor: its rate, the one-pixel rise, the stop ball's halt and survival's new rows.
#include "gameplay_well_fixture.h"

#include "gameplay/levels_params.h"
#include "gameplay/rising_floor.h"

namespace {

// SetUp gives every case the same rate bounds of 0.05 to 0.3 seconds per pixel. The current and
// target rates start at the minimum and the step timer starts at zero.
class Floor : public GameplayWell
{
protected:
    void SetUp() override
    {
        GameplayWell::SetUp();
        GamePlayParams.dTimeToChangeLineMin = 0.05;
        GamePlayParams.dTimeToChangeLineMax = 0.3;
        dTimeToChangeLine = 0.0;
        dActTimeToChangeLine = 0.05;
        dDestTimeToChangeLine = 0.05;
    }
    // Cel clears every ball and puts one in column 0 at y top, unless top is at or below
    // SCREEN_BOTTOM, which leaves the well empty. It then sets the game time and the mode, reruns
    // the intensity update and returns only the new target rate.
    double Cel(int top, double t, bool bSurvival)
    {
        GamePlayParams.bEndless = bSurvival;
        for (int i = 0; i < MAX_KULEK; ++i)
            Kulki[i].Init();
        if (top < SCREEN_BOTTOM)
            Kulka(0, top, 1);
        dGamePlayTime = t;
        Update_GamePlay_Intensywnosc();
        return dDestTimeToChangeLine;
    }
};

TEST_F(Floor, IntensityFollowsTheStackAndTime)
{
    struct Case
    {
        int top;
        double t;
        bool bSurvival;
        double dTarget;
    };
    // At t 0 the cases fit min + (max − min) × (600 − top) / 480; for example, top 360 gives 0.05
    // + 0.25 × 0.5 = 0.175. Adventure then scales by 0.9 + 0.1 × (1 − t / 168), held at 0.9 after
    // 168 s. Survival scales by 0.85 + 0.15 × (1 − t / 168).
    const Case cases[] = {
        {LINE_Y, 0.0, false, 0.3},               // the stack at the line: slowest
        {LINE_Y - 50, 0.0, false, 0.3},          // above the line counts as at the line
        {360, 0.0, false, 0.175},                // half full
        {500, 0.0, false, 0.05 + 0.25 * 100.0 / 480.0},
        {521, 10.0, false, 0.01},                // nearly empty: fill up fast
        {600, 10.0, false, 0.01},                // empty
        {LINE_Y, 168.0, false, 0.27},            // after 168 s adventure is 10 % faster
        {LINE_Y, 500.0, false, 0.27},
        {LINE_Y, 84.0, false, 0.3 * 0.95},
        {LINE_Y, 0.0, true, 0.3},
        {LINE_Y, 84.0, true, 0.3 * 0.925},
        {LINE_Y, 168.0, true, 0.3 * 0.85},      // survival 15 %
    };
    for (const Case& p : cases)
        EXPECT_NEAR(Cel(p.top, p.t, p.bSurvival), p.dTarget, 1e-9) << p.top << " " << p.t;
}

TEST_F(Floor, FastStartUntilTheStartLine)
{
    // In the first 3 s a stack below iStartY sets both rates to 0.01 at once.
    dActTimeToChangeLine = 0.2;
    // With a stack at 540 one second in, the fast start sets both the target and the current rate
    // to 0.01.
    EXPECT_DOUBLE_EQ(Cel(540, 1.0, false), 0.01);
    EXPECT_DOUBLE_EQ(dActTimeToChangeLine, 0.01);
    // Above iStartY, or after 3 s, only the target moves; the current rate follows slowly.
    auto timeFactor = [](double t) { return 0.9 + 0.1 * (1.0 - t / 168.0); };
    // The stack at 480 is above iStartY, so the target is (0.05 + 0.25 × 120 / 480) × 0.999405 ≈
    // 0.11243. The current rate keeps its 0.01 from the fast start.
    EXPECT_NEAR(Cel(480, 1.0, false), (0.05 + 0.25 * 120.0 / 480.0) * timeFactor(1.0), 1e-9);
    EXPECT_DOUBLE_EQ(dActTimeToChangeLine, 0.01);
    // At exactly t 3 the fast start is already over, even with the stack low at 510.
    EXPECT_NEAR(Cel(510, 3.0, false), (0.05 + 0.25 * 90.0 / 480.0) * timeFactor(3.0), 1e-9);
}

TEST_F(Floor, AdventureLevelOneAtTheLine)
{
    LevelsParams(1, false, &GamePlayParams);
    ASSERT_EQ(GamePlayParams.iLevel, 1);
    // Level 1's own parameters give a target of 0.255122 at the line, and 90 % of that after 168
    // s.
    EXPECT_NEAR(Cel(GamePlayParams.iLiniaY, 0.0, false), 0.255122, 1e-6);
    EXPECT_NEAR(Cel(GamePlayParams.iLiniaY, 168.0, false), 0.9 * 0.255122, 1e-6);
}

TEST_F(Floor, RisesOnePixelAtATimeAtTheCurrentRate)
{
    int k = Kulka(0, 400, 1);
    int s = Kulka(1, 300, 2, KULKA_SPADA);
    int g = Kulka(0, 444, 0, KULKA_STRAZNIK);
    int h = Kulka(2, 50, 3, KULKA_WISI);
    int z = Kulka(3, 400, 3, KULKA_ZANIKA);
    // At 0.125 s per pixel and 0.03125 s frames, it takes four frames to make one pixel.
    dActTimeToChangeLine = dDestTimeToChangeLine = 0.125;
    GameState.dFrameTime = 0.03125;
    for (int i = 0; i < 3; ++i)
        Update_Podnies_Poziom();
    EXPECT_EQ(Kulki[k].iY, 400);
    EXPECT_EQ(Kulki[k].iKlatka % 8, 4);  // the rotation creeps on between pixel steps
    Update_Podnies_Poziom();
    // On the fourth frame the resting, falling and guard balls move up by one pixel. The hanging
    // and the vanishing ball stay where they are, the risen-pixel counter counts 1, and the
    // terrain symbol moves up with them.
    EXPECT_EQ(Kulki[k].iY, 399);
    EXPECT_EQ(Kulki[s].iY, 299);
    EXPECT_EQ(Kulki[g].iY, 443);
    EXPECT_EQ(Kulki[h].iY, 50);
    EXPECT_EQ(Kulki[z].iY, 400);
    EXPECT_EQ(IlePodnioslemPoziomow, 1);
    EXPECT_EQ(SymbolTerenY, 559);
    // A long frame still moves one pixel only.
    GameState.dFrameTime = 0.1;
    dActTimeToChangeLine = dDestTimeToChangeLine = 0.01;
    // A frame worth ten pixels still moves one pixel. The timer drops to zero rather than keeping
    // the leftover time.
    Update_Podnies_Poziom();
    EXPECT_EQ(Kulki[k].iY, 398);
    EXPECT_DOUBLE_EQ(dTimeToChangeLine, 0.0);
}

TEST_F(Floor, CurrentRateMovesTowardsTheTargetSlowly)
{
    dActTimeToChangeLine = 0.01;
    dDestTimeToChangeLine = 0.3;
    GameState.dFrameTime = 0.1;
    Update_Podnies_Poziom();
    // The current rate moves 0.005 in a 0.1 s frame, so it changes by 0.05 per second. The next
    // call stops at the target 0.3 instead of going past it.
    EXPECT_NEAR(dActTimeToChangeLine, 0.015, 1e-12);
    dActTimeToChangeLine = 0.299;
    Update_Podnies_Poziom();
    EXPECT_DOUBLE_EQ(dActTimeToChangeLine, 0.3);
}

TEST_F(Floor, StopBallHaltsTheRiseForEightSeconds)
{
    int k = Kulka(0, 400, 1);
    dActTimeToChangeLine = 0.05;
    dDestTimeToChangeLine = 0.2;
    ZatrzymajRuchKulek_START(k);
    GameState.dFrameTime = 0.05;
    // 158 frames of 0.05 s make 7.9 s, still inside the stop. The ball stays at 400 and the
    // current rate does not move towards its 0.2 target. Five more frames pass 8 s, and the stop
    // ends.
    for (int i = 0; i < 158; ++i)
    {
        Update_Kulki_ZatrzymajRuch();
        Update_Podnies_Poziom();
    }
    EXPECT_TRUE(bWstrzymajRuchKulekIsActive);
    EXPECT_EQ(Kulki[k].iY, 400);
    EXPECT_DOUBLE_EQ(dActTimeToChangeLine, 0.05);
    for (int i = 0; i < 5; ++i)
    {
        Update_Kulki_ZatrzymajRuch();
        Update_Podnies_Poziom();
    }
    EXPECT_FALSE(bWstrzymajRuchKulekIsActive);
    EXPECT_LT(Kulki[k].iY, 400);
}

TEST_F(Floor, SurvivalGuardRowBecomesBallsAfter44Pixels)
{
    GamePlayParams.bEndless = 1;
    Kulka(0, 500, 1);
    Sentinels(600);
    // The terrain stands 44 pixels above its starting y, matching the 44 risen pixels the swap
    // needs.
    SymbolTerenY = 578 - 44;
    InitSymbolTerenY = 578;

    IlePodnioslemPoziomow = 43;
    // At 43 risen pixels nothing is exchanged.
    Swap_Sentinels_For_Balls();
    EXPECT_EQ(CountInState(KULKA_STRAZNIK), COLUMNS);

    IlePodnioslemPoziomow = 44;
    // The colours rolled are 0 to 4, so the old guard of column c turns into a resting ball of
    // colour c. That is why the loop below can check iKolor against the column.
    Roll({0, 1, 2, 3, 4});
    Swap_Sentinels_For_Balls();
    EXPECT_EQ(Rolls(), static_cast<uint64_t>(COLUMNS));
    EXPECT_EQ(CountInState(KULKA_STRAZNIK), COLUMNS);
    // COLUMNS + 1 resting balls: one per column from the old guard row, plus the ball placed at
    // 500.
    EXPECT_EQ(CountInState(KULKA_ODPOCZYWA), COLUMNS + 1);
    for (int c = 0; c < COLUMNS; ++c)
    {
        int iNew = -1, iOld = -1;
        for (int i = 0; i < MAX_KULEK; ++i)
            if (Kulki[i].iProwadnica == c && Kulki[i].iY >= 600)
                (Kulki[i].iStan == KULKA_STRAZNIK ? iNew : iOld) = i;
        ASSERT_GE(iNew, 0);
        ASSERT_GE(iOld, 0);
        // Each new guard sits at 600 + 44 = 644, on its column's x.
        EXPECT_EQ(Kulki[iNew].iY, 644);
        EXPECT_EQ(Kulki[iNew].iX, Prowadnice[c]);
        EXPECT_EQ(Kulki[iOld].iStan, KULKA_ODPOCZYWA);
        EXPECT_EQ(Kulki[iOld].iKolor, c);
    }
    // After the exchange the counter goes back to zero and the terrain returns to its starting y.
    EXPECT_EQ(IlePodnioslemPoziomow, 0);
    EXPECT_EQ(SymbolTerenY, 578);

    // Adventure wells never refill.
    GamePlayParams.bEndless = 0;
    IlePodnioslemPoziomow = 44;
    Swap_Sentinels_For_Balls();
    EXPECT_EQ(IlePodnioslemPoziomow, 44);
}

TEST_F(Floor, SurvivalExchangeWaitsForFreeSlots)
{
    GamePlayParams.bEndless = 1;
    Sentinels(600);
    // Every free slot is filled, so the new guard row has nowhere to go. The counter stays at 44
    // and the old guards stay in place.
    for (int i = 0; i < MAX_KULEK; ++i)
        if (Kulki[i].iStan == KULKA_WOLNA)
            Kulka(0, 300, 1, KULKA_ZANIKA);
    IlePodnioslemPoziomow = 44;
    Swap_Sentinels_For_Balls();
    EXPECT_EQ(IlePodnioslemPoziomow, 44);
    EXPECT_EQ(CountInState(KULKA_STRAZNIK), COLUMNS);
}

TEST_F(Floor, TerrainReportsProgress)
{
    struct Case
    {
        int iStart, y;
        double dProgress;
        bool bArrived;
    };
    // Progress fits (start − y) / (start − 580), limited to 1. For example, 600 to 590 gives 10 /
    // 20 = 0.5, and 930 to 755 gives 175 / 350 = 0.5. A start already at 580 counts as fully
    // arrived.
    for (Case p : {Case{600, 600, 0.0, false}, {600, 590, 0.5, false}, {600, 581, 0.95, false},
                        {600, 580, 1.0, true}, {580, 580, 1.0, true}, {930, 755, 0.5, false}})
    {
        SYMBOL_TEREN___Init(&GamePlayParams);
        SYMBOL_TEREN___SetY(p.iStart);
        SYMBOL_TEREN___SetY(p.y);
        // bArrived starts out opposite to the expected value, so the check proves that Progress
        // writes it.
        bool bArrived = !p.bArrived;
        EXPECT_NEAR(SYMBOL_TEREN___Progress(&bArrived), p.dProgress, 1e-12) << p.iStart << " " << p.y;
        EXPECT_EQ(bArrived, p.bArrived);
    }
    // ResetToDown moves the terrain symbol to y 930.
    SYMBOL_TEREN___ResetToDown();
    EXPECT_EQ(SymbolTerenY, 930);
}

} // namespace
