// Matching: which balls form a group, what a group scores and what it sets off.
#include "gameplay_well_fixture.h"

#include <map>
#include <set>
#include <utility>

namespace {

class Matching : public GameplayWell
{
protected:
    // Registers the starters and runs one search; returns the size of the last group.
    int Find(std::initializer_list<int> starters, bool* pFound = nullptr)
    {
        for (int s : starters)
            ZACZYNACZE___ZTejKulkiZacznijSzukanieTrojek(s);
        bool bFound = false;
        int n = 0;
        Sprawdz_Dotykanie_Trojek(&bFound, &n);
        if (pFound)
            *pFound = bFound;
        return n;
    }
};

TEST_F(Matching, LShapeOfThreeVanishesButDiagonalsDoNot)
{
    int a = Kulka(1, Line(10), 2);
    int b = Kulka(1, Line(9), 2);
    int c = Kulka(2, Line(9), 2);
    int d1 = Kulka(3, Line(10), 4);
    int d2 = Kulka(4, Line(9), 4);
    int d3 = Kulka(2, Line(11), 4);  // the three of colour 4 touch only at corners

    bool bFound = false;
    EXPECT_EQ(Find({c, d1}, &bFound), 3);
    EXPECT_TRUE(bFound);
    for (int s : {a, b, c})
        EXPECT_EQ(Kulki[s].iStan, KULKA_ZANIKA) << s;
    for (int s : {d1, d2, d3})
        EXPECT_EQ(Kulki[s].iStan, KULKA_ODPOCZYWA) << s;
    EXPECT_EQ(Player.iLevelScore, 3);
    EXPECT_EQ(Ile(GAMEPLAY_TEXT_POINTS), 0);
    EXPECT_EQ(iNumZaczynaczy, 0);
}

TEST_F(Matching, GroupPointsAndBonusText)
{
    struct Case
    {
        int n;
        int iPoints;
        int iText; // the bonus shown, 0: no points text
    };
    for (Case p : {Case{3, 3, 0}, {4, 9, 5}, {5, 15, 10}, {6, 21, 15}})
    {
        SetUp();
        std::vector<int> colours(p.n, 1);
        std::vector<int> slots = Stack(0, 12, colours);
        EXPECT_EQ(Find({slots.back()}), p.n);
        EXPECT_EQ(Player.iLevelScore, p.iPoints) << p.n;
        const strGamePlayText* t = Text(GAMEPLAY_TEXT_POINTS);
        if (p.iText == 0)
        {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Params.iValue, p.iText);
        // The text rises from the group's first ball: the starter.
        EXPECT_EQ(t->Params.iX, Kulki[slots.back()].iX);
        EXPECT_EQ(t->Params.iY, Kulki[slots.back()].iY);
    }
}

TEST_F(Matching, DroppedBallJoinsTwoGroupsThatVanishOnce)
{
    Kulka(0, Line(10), 3);
    Kulka(1, Line(10), 3);
    int centre = Kulka(2, Line(10), 3);
    Kulka(3, Line(10), 3);
    int right = Kulka(4, Line(10), 3);
    // A second starter inside the same group has vanished with it and is skipped.
    EXPECT_EQ(Find({centre, right}), 5);
    EXPECT_EQ(CountInState(KULKA_ZANIKA), 5);
    EXPECT_EQ(Player.iLevelScore, 15);
    EXPECT_EQ(Ile(GAMEPLAY_TEXT_POINTS), 1);
}

TEST_F(Matching, OnlyStartersSearchAndOnlyInPlay)
{
    std::vector<int> slots = Stack(0, 12, {2, 2, 2});
    // A complete group that no landing registered stays: no chain reactions.
    EXPECT_EQ(Find({}), 0);
    EXPECT_EQ(CountInState(KULKA_ZANIKA), 0);

    GameOver = PORAZKA_MIGANIE;
    EXPECT_EQ(Find({slots[0]}), 0);
    EXPECT_EQ(CountInState(KULKA_ZANIKA), 0);
}

TEST_F(Matching, BallsBelowTheGridNeverJoin)
{
    // Centres at 880 and below are outside the grid; 600..879 (below the screen) are inside.
    int low = Kulka(0, 890, 1);
    Kulka(0, 846, 1);
    int s = Kulka(1, 846, 1);
    EXPECT_EQ(Find({s}), 0);
    EXPECT_EQ(Kulki[low].iStan, KULKA_ODPOCZYWA);

    Kulka(2, 846, 1);
    EXPECT_EQ(Find({s}), 3);
    EXPECT_EQ(Kulki[low].iStan, KULKA_ODPOCZYWA);
}

class Blasts : public Matching
{
protected:
    // A 5 x 5 block of rows 8..12; colour 5 only in the column-2 group around the bomb at row 10.
    void Block()
    {
        for (int r = 8; r <= 12; ++r)
            for (int c = 0; c < 5; ++c)
            {
                bool bGroup = c == 2 && r >= 9 && r <= 11;
                cells[{c, r}] = Kulka(c, Line(r), bGroup ? 5 : (c + r) % 5);
            }
    }
    std::set<std::pair<int, int>> Vanished()
    {
        std::set<std::pair<int, int>> result;
        for (auto& [cell, slot] : cells)
            if (Kulki[slot].iStan == KULKA_ZANIKA)
                result.insert(cell);
        return result;
    }
    std::map<std::pair<int, int>, int> cells;
};

TEST_F(Blasts, AreaAndRowBombsClearTheirCells)
{
    // The 3 x 3 block around the bomb at (2, 10) and the four cells two steps away.
    std::set<std::pair<int, int>> area = {{1, 9}, {2, 9}, {3, 9}, {1, 10}, {2, 10}, {3, 10}, {1, 11},
                                            {2, 11}, {3, 11}, {0, 10}, {4, 10}, {2, 8}, {2, 12}};
    ASSERT_EQ(area.size(), 13u);
    std::set<std::pair<int, int>> line = {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {2, 9}, {2, 11}};

    struct Case
    {
        int iTyp;
        std::set<std::pair<int, int>> expected;
    };
    for (const Case& p : {Case{BOMBA_AREA, area}, Case{BOMBA_HORIZONTAL, line}})
    {
        SetUp();
        cells.clear();
        Block();
        strKulka& bomba = Kulki[cells[{2, 10}]];
        bomba.bBomba = true;
        bomba.iTypBomby = p.iTyp;
        EXPECT_EQ(Find({cells[{2, 9}]}), 3);
        EXPECT_EQ(Vanished(), p.expected) << "bomb kind " << p.iTyp;
        EXPECT_EQ(Player.iLevelScore, static_cast<int>(p.expected.size()) + SPECIAL_REWARD);
        const strGamePlayText* t = Text(GAMEPLAY_TEXT_BOMB);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Params.iX, bomba.iX);
        EXPECT_FALSE(bWstrzymajRuchKulekIsActive);
    }
}

TEST_F(Blasts, StopMarkFiresFromTheGroupAndFromTheBlast)
{
    for (bool bInGroup : {true, false})
    {
        SetUp();
        cells.clear();
        Block();
        Kulki[cells[{2, 10}]].bBomba = !bInGroup;
        // In the group itself, or a ball of another colour inside the area bomb's blast.
        int iStop = bInGroup ? cells[{2, 11}] : cells[{3, 11}];
        Kulki[iStop].bWstrzymywacz = true;
        Find({cells[{2, 9}]});
        EXPECT_TRUE(bWstrzymajRuchKulekIsActive) << bInGroup;
        EXPECT_EQ(Kulki[iStop].iStan, KULKA_ZANIKA);
        EXPECT_EQ(Ile(GAMEPLAY_TEXT_STOPPER), 1);
    }
}

TEST_F(Matching, VanishingTouchesOnlyBallsInPlay)
{
    int s = Kulka(0, Line(10), 1);
    Zanikaj_Kulke(&Kulki[s]);
    Zanikaj_Kulke(&Kulki[s]);
    int g = Kulka(1, Line(12), 0, KULKA_STRAZNIK);
    Zanikaj_Kulke(&Kulki[g]);
    Zanikaj_Kulke(nullptr);
    EXPECT_EQ(Kulki[s].iStan, KULKA_ZANIKA);
    EXPECT_EQ(Kulki[g].iStan, KULKA_STRAZNIK);
    EXPECT_EQ(Player.iLevelScore, 1);
}

TEST(MatchQueue, KeepsWhatItHandedOutAndRefusesOverflow)
{
    Init_Kolejka();
    EXPECT_TRUE(CzyKolejkaJestPusta());
    for (int i = 0; i < MAX_KOLEJKI + 3; ++i)
        DodajNaKoniecKolejki(i);
    EXPECT_EQ(KoniecKolejki, MAX_KOLEJKI - 1);
    for (int i = 0; i < MAX_KOLEJKI; ++i)
        EXPECT_EQ(WezZPoczatkuKolejki(), i);
    EXPECT_TRUE(CzyKolejkaJestPusta());
    EXPECT_EQ(PoczatekKolejki, MAX_KOLEJKI);
    // Taking past the end of a full queue must not read outside it.
    EXPECT_EQ(WezZPoczatkuKolejki(), -1);
}

} // namespace
