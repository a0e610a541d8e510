#include "gameplay/prowadnice.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "gameplay/match_detection.h"
#include "gameplay/symbol_teren.h"
#include "gameplay_test_util.h"
#include "place_ball.h"

namespace {

// An empty well of n columns for the level's parameters.
void EmptyWell(int n, int iLevel = 1, bool bEndless = false)
{
    LevelsParams(iLevel, bEndless, &GamePlayParams);
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        Kulki[i].iIndex = i;
        Init_Kulka_Oczekiwanie(i);
    }
    PROWADNICE___Init();
    TEST_CLEANUP___AtTestEnd(PROWADNICE___DeInit);
    PROWADNICE___UstawKulkiNaProwadnicach(n, GUIDE_GAP, 0);
    ZACZYNACZE___Init();
    dPoWahadlePos = dLecaPos = 0.0;
}

// Runs both fall passes until nothing falls (at most n frames of dt).
void Settle(double dt = 1.0 / 60.0, int n = 600)
{
    for (int i = 0; i < n && GAMEPLAY_TEST___Count(KULKA_SPADA) > 0; ++i)
        PROWADNICE___Falling(dt, nullptr, nullptr);
}

std::vector<const strKulka*> Column(int c, int iStan)
{
    std::vector<const strKulka*> v;
    for (const strKulka& k : Kulki)
        if (k.iProwadnica == c && k.iStan == iStan)
            v.push_back(&k);
    return v;
}

} // namespace

TEST(Columns, CentredOnTheMiddleOfTheScreen)
{
    const struct
    {
        int n;
        std::vector<int> x;
    } cases[] = {
        {4, {331, 377, 423, 469}},
        {5, {308, 354, 400, 446, 492}},
        {9, {216, 262, 308, 354, 400, 446, 492, 538, 584}},
        {12, {147, 193, 239, 285, 331, 377, 423, 469, 515, 561, 607, 653}},
    };
    for (const auto& c : cases)
    {
        EmptyWell(c.n);
        ASSERT_EQ(iNumProwadnic, c.n);
        for (int i = 0; i < c.n; ++i)
            EXPECT_EQ(Prowadnice[i], c.x[i]) << c.n << " columns, column " << i;
    }
}

TEST(Columns, FillLeavesOneGuardPerColumnOnOneBottomRow)
{
    // Adventure level 1: 9 columns of 83 / 9 = 9 balls.
    EmptyWell(9);
    PROWADNICE___UstawKulkiNaProwadnicach(9, GUIDE_GAP, 9);
    EXPECT_EQ(GAMEPLAY_TEST___Count(KULKA_ODPOCZYWA), 72);
    EXPECT_EQ(GAMEPLAY_TEST___Count(KULKA_STRAZNIK), 9);
    for (int c = 0; c < 9; ++c)
    {
        const auto balls = Column(c, KULKA_ODPOCZYWA);
        const auto guards = Column(c, KULKA_STRAZNIK);
        ASSERT_EQ(balls.size(), 8u);
        ASSERT_EQ(guards.size(), 1u);
        for (size_t j = 0; j < balls.size(); ++j)
        {
            EXPECT_EQ(balls[j]->iY, 600 + 44 * static_cast<int>(j));
            EXPECT_EQ(balls[j]->iX, Prowadnice[c]);
            EXPECT_TRUE(balls[j]->bWyladowala);
            EXPECT_LT(balls[j]->iKolor, GamePlayParams.iIloscKolorow);
            EXPECT_EQ(balls[j]->iKlatka % 8, 0);
            EXPECT_LT(balls[j]->iKlatka, 256);
        }
        EXPECT_EQ(guards[0]->iY, 952);
        EXPECT_EQ(guards[0]->iKolor, 0);
    }
    EXPECT_EQ(SYMBOL_TEREN___GetY(), 930);
}

TEST(Columns, StartingBallsStopAt280)
{
    EmptyWell(12);
    TEST_LOG___Begin();
    PROWADNICE___UstawKulkiNaProwadnicach(12, GUIDE_GAP, 25);
    EXPECT_NE(TEST_LOG___Bytes().find("INTERNAL ERROR: i>=(MAX_KULEK-2), za malo miejsca na kulki!"), std::string::npos);
    EXPECT_EQ(MAX_KULEK - GAMEPLAY_TEST___Count(KULKA_WOLNA), 280);
    EXPECT_EQ(Kulki[279].iProwadnica, 11);
    EXPECT_EQ(Kulki[280].iStan, KULKA_WOLNA);
    // The cut column still ends in a guard, on the same row as all the others.
    EXPECT_EQ(GAMEPLAY_TEST___Count(KULKA_STRAZNIK), 12);
    EXPECT_EQ(Kulki[279].iStan, KULKA_STRAZNIK);
    for (const strKulka& k : Kulki)
    {
        if (k.iStan == KULKA_STRAZNIK)
        {
            EXPECT_EQ(k.iY, 600 + 24 * 44);
        }
    }
}

TEST(Columns, Level117HasSingleBallColumns)
{
    GAMEPLAY_TEST___StartLevel(117, false);
    ASSERT_EQ(iNumProwadnic, 12);
    for (int c = 0; c < 12; ++c)
    {
        const bool bSingle = c >= 3 && c <= 8;
        EXPECT_EQ(Column(c, KULKA_ODPOCZYWA).size(), bSingle ? 0u : 20u) << c;
        EXPECT_EQ(Column(c, KULKA_STRAZNIK).size(), 1u) << c;
    }
    GAMEPLAY_TEST___EndLevel();
}

TEST(Falling, ADroppedBallLandsOnTheBallBelow)
{
    EmptyWell(5);
    PutBall(0, 2, 544, KULKA_STRAZNIK);
    PutBall(1, 2, 500, KULKA_ODPOCZYWA);
    strKulka& b = PutBall(2, 2, 100, KULKA_SPADA, false);

    // 920 px/s until it lands.
    PROWADNICE___Falling(0.1, nullptr, nullptr);
    EXPECT_EQ(b.iY, 192);
    bool bFast = false, bSlow = false;
    PROWADNICE___Falling(0.3, &bFast, &bSlow);
    EXPECT_EQ(b.iY, 456);
    EXPECT_EQ(b.iStan, KULKA_ODPOCZYWA);
    EXPECT_TRUE(b.bWyladowala);
    EXPECT_TRUE(bFast);
    EXPECT_FALSE(bSlow);
    // Its first landing starts a match search from it...
    ASSERT_EQ(iNumZaczynaczy, 1);
    EXPECT_EQ(Zaczynacze[0], 2);

    // ...a later one, after the ball below vanished, does not.
    ZACZYNACZE___Init();
    Init_Kulka_Oczekiwanie(1);
    Update_Kulka_Odpoczynek(&b);
    ASSERT_EQ(b.iStan, KULKA_SPADA);
    Settle();
    EXPECT_EQ(b.iY, 500);
    EXPECT_EQ(iNumZaczynaczy, 0);
}

TEST(Falling, ABallOverAGapFallsAt320AndLands44Above)
{
    // A column of three; the middle one vanished.
    EmptyWell(5);
    PutBall(0, 1, 544, KULKA_STRAZNIK);
    PutBall(1, 1, 500, KULKA_ODPOCZYWA);
    strKulka& top = PutBall(3, 1, 412, KULKA_ODPOCZYWA);
    Update_Kulka_Odpoczynek(&Kulki[1]);
    EXPECT_EQ(Kulki[1].iStan, KULKA_ODPOCZYWA);
    Update_Kulka_Odpoczynek(&top);
    ASSERT_EQ(top.iStan, KULKA_SPADA);

    PROWADNICE___Falling(0.1, nullptr, nullptr);
    EXPECT_EQ(top.iY, 444);
    bool bFast = false, bSlow = false;
    PROWADNICE___Falling(0.1, &bFast, &bSlow);
    EXPECT_EQ(top.iY, 456);
    EXPECT_EQ(top.iStan, KULKA_ODPOCZYWA);
    EXPECT_TRUE(bSlow);
    EXPECT_FALSE(bFast);
}

TEST(Falling, AStackFallsTogetherLowestFirst)
{
    // Three balls resting on each other with a gap beneath; slots in top-to-bottom order so
    // only the pass order by height keeps them from stopping on each other.
    EmptyWell(5);
    PutBall(0, 0, 544, KULKA_STRAZNIK);
    PutBall(1, 0, 300, KULKA_ODPOCZYWA);
    PutBall(2, 0, 344, KULKA_ODPOCZYWA);
    PutBall(3, 0, 388, KULKA_ODPOCZYWA);
    Update_Kulka_Odpoczynek(&Kulki[3]);
    ASSERT_EQ(GAMEPLAY_TEST___Count(KULKA_SPADA), 3);
    for (int i = 0; i < 10; ++i)
    {
        PROWADNICE___Falling(1.0 / 60.0, nullptr, nullptr);
        EXPECT_EQ(GAMEPLAY_TEST___Count(KULKA_SPADA), 3) << i;
        EXPECT_EQ(Kulki[2].iY - Kulki[1].iY, 44);
        EXPECT_EQ(Kulki[3].iY - Kulki[2].iY, 44);
    }
    Settle();
    EXPECT_EQ(Kulki[3].iY, 500);
    EXPECT_EQ(Kulki[2].iY, 456);
    EXPECT_EQ(Kulki[1].iY, 412);
}

TEST(Falling, ADroppedBallRidesAFallingStackUntilItRests)
{
    EmptyWell(5);
    PutBall(0, 3, 544, KULKA_STRAZNIK);
    strKulka& falling = PutBall(1, 3, 300, KULKA_SPADA);
    strKulka& dropped = PutBall(2, 3, 250, KULKA_SPADA, false);
    PROWADNICE___Falling(1.0 / 60.0, nullptr, nullptr);
    EXPECT_EQ(dropped.iStan, KULKA_SPADA);
    EXPECT_TRUE(dropped.bWyladowala);
    EXPECT_EQ(falling.iY - dropped.iY, 44);
    // The search starts from the dropped ball as it lands on the stack, not from the stack.
    ASSERT_EQ(iNumZaczynaczy, 1);
    EXPECT_EQ(Zaczynacze[0], 2);
    Settle();
    EXPECT_EQ(falling.iY, 500);
    EXPECT_EQ(dropped.iY, 456);
    EXPECT_EQ(dropped.iStan, KULKA_ODPOCZYWA);
}

TEST(Falling, FramesShorterThanAPixelCarryTheFraction)
{
    EmptyWell(5);
    PutBall(0, 0, 544, KULKA_STRAZNIK);
    strKulka& b = PutBall(1, 0, 100, KULKA_SPADA, false);
    const double dt = 0.9 / SPEED_AFTER_PENDULUM;
    PROWADNICE___Falling(dt, nullptr, nullptr);
    EXPECT_EQ(b.iY, 100);
    PROWADNICE___Falling(dt, nullptr, nullptr);
    EXPECT_EQ(b.iY, 101);
}

TEST(Falling, TheSortOrdersSlotsByHeight)
{
    EmptyWell(5);
    PutBall(7, 0, 10, KULKA_ODPOCZYWA);
    PutBall(3, 0, 900, KULKA_STRAZNIK);
    PutBall(5, 1, 400, KULKA_SPADA);
    int order[MAX_KULEK];
    for (int i = 0; i < MAX_KULEK; ++i)
        order[i] = i;
    Sortuj_Kulki_Wzgledem_Ygrek(order, MAX_KULEK);
    EXPECT_EQ(order[0], 3);
    EXPECT_EQ(order[1], 5);
    for (int i = 1; i < MAX_KULEK; ++i)
        EXPECT_GE(Kulki[order[i - 1]].iY, Kulki[order[i]].iY);

    TEST_LOG___Begin();
    order[4] = MAX_KULEK + 3;
    Sortuj_Kulki_Wzgledem_Ygrek(order, MAX_KULEK);
    EXPECT_NE(TEST_LOG___Bytes().find("Sortuj_Kulki_Wzgledem_Ygrek(): idx is out of range!"), std::string::npos);
}

// The slow pass once sorted all slots; now it orders only the balls it moves. On every well the
// balls must come out in the order the whole-well sort gave them: heights alike, and within
// each column (the only place one ball's move can matter to another) the same slots.
TEST(Falling, OnlyTheMovingBallsAreOrderedAsTheWholeWellWas)
{
    struct strPlace
    {
        int iSlot, iColumn, iY, iStan;
        bool bWyladowala;
    };
    const std::vector<std::vector<strPlace>> well = {
        // nothing falls
        {{0, 0, 544, KULKA_STRAZNIK, true}, {1, 0, 500, KULKA_ODPOCZYWA, true}},
        // a column falling together above a rest, and a dropped ball before its first landing
        {{2, 1, 544, KULKA_STRAZNIK, true}, {9, 1, 300, KULKA_SPADA, true}, {4, 1, 254, KULKA_SPADA, true},
         {30, 1, 208, KULKA_SPADA, true}, {5, 2, 100, KULKA_SPADA, false}, {6, 2, 500, KULKA_ODPOCZYWA, true}},
        // balls of one height in different columns, slots in both orders
        {{40, 0, 200, KULKA_SPADA, true}, {3, 1, 200, KULKA_SPADA, true}, {17, 2, 200, KULKA_SPADA, true},
         {8, 3, 154, KULKA_SPADA, true}, {100, 3, 200, KULKA_SPADA, true}, {329, 4, 420, KULKA_SPADA, true}},
    };
    auto Order = [](std::vector<int>& v) {
        int order[MAX_KULEK];
        for (int i = 0; i < MAX_KULEK; ++i)
            order[i] = i;
        Sortuj_Kulki_Wzgledem_Ygrek(order, MAX_KULEK);
        v.clear();
        for (int s : order)
            if (Kulki[s].iStan == KULKA_SPADA && Kulki[s].bWyladowala)
                v.push_back(s);
    };
    auto ByColumns = [](const int* p, size_t n) {
        std::vector<std::vector<int>> v(MAX_GUIDES);
        for (size_t i = 0; i < n; ++i)
            v[Kulki[p[i]].iProwadnica].push_back(p[i]);
        return v;
    };
    for (size_t c = 0; c < well.size(); ++c)
    {
        SCOPED_TRACE(c);
        EmptyWell(5);
        for (const strPlace& m : well[c])
            PutBall(m.iSlot, m.iColumn, m.iY, m.iStan, m.bWyladowala);
        std::vector<int> old;
        Order(old);
        const int n = PROWADNICE___FallOrder();
        ASSERT_EQ(n, static_cast<int>(old.size()));
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(Kulki[kolejnosc_przetwarzania[i]].iY, Kulki[old[i]].iY) << i;
        EXPECT_EQ(ByColumns(kolejnosc_przetwarzania, n), ByColumns(old.data(), old.size()));
    }
}

TEST(Columns, TheMarkerShowsWhereTheBallWillFall)
{
    const struct
    {
        int iLevel;
        std::vector<uint32_t> colours;
    } cases[] = {
        {1, {0x0A909090, 0x10A0A0A0}},
        {4, {0x0A909090, 0x10A0A0A0, 0x18FF0000, 0x20FF0000}},
        {20, {0x0A909090, 0x10A0A0A0, 0x28FF0000, 0x30FF0000}},
    };
    for (const auto& c : cases)
    {
        GAMEPLAY_TEST___StartLevel(c.iLevel, false);
        GAMEPLAY_TEST___Run(3);
        ASSERT_TRUE(PROWADNICE___Valid(iMouseOverProwadnica)) << c.iLevel;
        rClearAllSprites();
        PROWADNICE___Render();
        ASSERT_EQ(g_iNumSprites, static_cast<int>(c.colours.size())) << c.iLevel;
        for (int i = 0; i < g_iNumSprites; ++i)
        {
            const strDrawSpriteParams& s = g_Sprites[i];
            EXPECT_EQ(s.dwColor, c.colours[i]) << c.iLevel;
            EXPECT_EQ(s.iX + s.iWidth / 2, Prowadnice[iMouseOverProwadnica]) << c.iLevel;
            EXPECT_EQ(s.iHeight, 600);
        }
        // Nothing once the level is decided.
        GameOver = PORAZKA_MIGANIE;
        rClearAllSprites();
        PROWADNICE___Render();
        EXPECT_EQ(g_iNumSprites, 0);
        GAMEPLAY_TEST___EndLevel();
    }
    rClearAllSprites();
}

TEST(Falling, TheRestingTestOfTheWholeWellKeepsColumnsApart)
{
    // Column 1 has a gap under its top two; column 2 is full at the gap's height, and column 3
    // is full. Only column 1's upper pair may start to fall, and it falls onto its own column.
    EmptyWell(5);
    for (int c = 1; c <= 3; ++c)
        PutBall(c, c, 544, KULKA_STRAZNIK);
    PutBall(10, 1, 412, KULKA_ODPOCZYWA);
    PutBall(11, 1, 368, KULKA_ODPOCZYWA);
    PutBall(12, 2, 500, KULKA_ODPOCZYWA);
    PutBall(13, 2, 456, KULKA_ODPOCZYWA);
    PutBall(14, 3, 500, KULKA_ODPOCZYWA);
    PROWADNICE___RestCheck();
    EXPECT_EQ(Column(1, KULKA_SPADA).size(), 2u);
    EXPECT_EQ(GAMEPLAY_TEST___Count(KULKA_SPADA), 2);

    Settle();
    EXPECT_EQ(Kulki[10].iY, 500);
    EXPECT_EQ(Kulki[11].iY, 456);
    EXPECT_EQ(Kulki[12].iY, 500);
    EXPECT_EQ(Kulki[14].iY, 500);
    PROWADNICE___RestCheck();
    EXPECT_EQ(GAMEPLAY_TEST___Count(KULKA_SPADA), 0);
}
