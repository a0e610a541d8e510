// The colour of the next ball: exactly which draws are made and what they decide.
#include "gameplay_well_fixture.h"

#include <functional>
#include <string>

#include "gameplay/next_ball_colour.h"

namespace {

// Board helpers for the colour choice; Choose scripts the draws through Roll and returns the
// colour decided for the last slot of Kulki.
class NextColour : public GameplayWell
{
public:
    // Fifteen resting balls with even tops. Top two per column give colour 0 four times,
    // 1 three times, 2 twice, 3 once; colour 4 lies only deeper down.
    void Many()
    {
        // Colours are listed bottom to top, so each column's last two are its top two.
        Stack(0, 12, {4, 0, 0});
        Stack(1, 12, {4, 1, 0});
        Stack(2, 12, {4, 1, 1});
        Stack(3, 12, {4, 2, 0});
        Stack(4, 12, {4, 3, 2});
    }
    // Index of the column's resting ball with the smallest iY, or -1 when the column has none.
    int Top(int column)
    {
        int best = -1;
        for (int i = 0; i < MAX_KULEK; ++i)
            if (Kulki[i].iStan == KULKA_ODPOCZYWA && Kulki[i].iProwadnica == column &&
                (best < 0 || Kulki[i].iY < Kulki[best].iY))
                best = i;
        return best;
    }
    int Choose(std::vector<int> los)
    {
        Roll(std::move(los));
        strKulka& k = Kulki[MAX_KULEK - 1];
        // Set to -1 first, so a colour left from an earlier case can't pass for the decision.
        k.iKolor = -1;
        Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze(&k);
        return k.iKolor;
    }
};

TEST_F(NextColour, DrawsAndChoices)
{
    struct Case
    {
        std::string name;
        std::function<void(NextColour&)> board;
        std::vector<int> los;
        int iKolor;
        int iRolls;
    };
    // In the first three cases the second draw, 50 or 49, picks between the second colour and the
    // most common; the longer script then reaches colour 4, which no top ball has.
    const std::vector<Case> cases = {
        {"usable second colour", [](NextColour& t) { t.Many(); }, {5, 50, 114}, 1, 3},
        {"usable most common colour", [](NextColour& t) { t.Many(); }, {5, 49, 114}, 0, 3},
        {"purely random colour", [](NextColour& t) { t.Many(); }, {5, 49, 16, 10}, 4, 4},
        {"stop ball matched",
         [](NextColour& t) {
             t.Many();
             // Column 2's top ball, colour 1, becomes a stop ball; a first draw of 0 matches it,
             // and the choice ends after one draw.
             Kulki[t.Top(2)].bWstrzymywacz = true;
         },
         {0}, 1, 1},
        {"bomb chance without a bomb goes on",
         [](NextColour& t) {
             t.Many();
             Kulki[t.Top(2)].bWstrzymywacz = true;
         },
         {1, 49, 114}, 0, 3},
        {"bomb matched",
         [](NextColour& t) {
             t.Many();
             // Column 4's top ball, colour 2, carries a bomb; a first draw of 1 takes it at once.
             Kulki[t.Top(4)].bBomba = true;
         },
         {1}, 2, 1},
        {"tallest column relieved",
         [](NextColour& t) {
             t.Many();
             // Three colour-5 balls raise column 3 well above the others.
             t.Stack(3, 9, {5, 5, 5});
         },
         {5, 0}, 5, 2},
        // The tall column's colour is overruled; colours 0 and 1 tie and 0 comes first.
        {"tallest column overruled",
         [](NextColour& t) {
             t.Many();
             t.Stack(3, 9, {5, 5, 5});
         },
         {5, 2, 50, 114}, 1, 4},
        {"few balls: a colour on the board other than the dropped one",
         [](NextColour& t) {
             t.Stack(0, 12, {2, 1});
             t.Kulka(1, t.Line(12), 3);
             t.Kulka(2, t.Line(12), 1);
             t.Kulka(3, t.Line(5), 1, KULKA_SPADA);
         },
         {5, 49}, 2, 2},
        {"few balls of one colour", [](NextColour& t) { t.Stack(0, 12, {3, 3}); }, {5, 50}, 3, 2},
        {"no resting ball at all", [](NextColour&) {}, {5, 49}, 0, 2},
    };
    for (const Case& p : cases)
    {
        // SetUp runs again, so each case starts from a fresh fixture.
        SetUp();
        p.board(*this);
        EXPECT_EQ(Choose(p.los), p.iKolor) << p.name;
        EXPECT_EQ(Rolls(), static_cast<uint64_t>(p.iRolls)) << p.name;
    }
}

TEST_F(NextColour, NoTallColumnMeansNoDrawForIt)
{
    Many();
    // Column 3 stands only 70 px above the average top.
    Stack(3, 9, {5, 5});
    // These are the same draws as the plain most-common case; three taken means no extra draw was
    // spent on column 3.
    Choose({5, 49, 114});
    EXPECT_EQ(Rolls(), 3u);
}

TEST_F(NextColour, FewBallsRoutineWithEmptyWellKeepsTheColour)
{
    strKulka& k = Kulki[0];
    k.iKolor = 4;
    // With no resting ball the colour stays 4; the call with nullptr below must simply return.
    Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze_GdyJestMaloKulek(&k);
    EXPECT_EQ(k.iKolor, 4);
    Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze(nullptr);
}

TEST_F(NextColour, RandomColourStaysInsideTheLevelsColours)
{
    for (int n : {1, 3, 6})
    {
        GamePlayParams.iIloscKolorow = n;
        for (int i = 0; i < 50; ++i)
        {
            int c = RollBallColour();
            EXPECT_GE(c, 0);
            EXPECT_LT(c, n);
        }
    }
    // With no colours the result is 0 and no draw is taken.
    GamePlayParams.iIloscKolorow = 0;
    uint64_t before = RANDOM___DrawCount();
    EXPECT_EQ(RollBallColour(), 0);
    EXPECT_EQ(RANDOM___DrawCount(), before);
}

} // namespace
