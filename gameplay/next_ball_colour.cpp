// The colour of each new ball on the pendulum.
#include "gameplay/next_ball_colour.h"

#include "engine/console.h"
#include "engine/random.h"
#include "gameplay/prowadnice.h"

namespace {

const int BRAK = -1;
const int HIGH_COLUMN = 87;            // px above the average top that make a column "tall"
const int CHANCE_OF_SPECIAL = 6;       // one in six for each kind of marked ball
const int SPECIAL_STOPPER = 0;
const int SPECIAL_BOMB = 1;
const int CHANCE_OF_HIGH = 6;
const int HIGH_WINS = 2;          // two in six: the tall column's colour stays
const int CHANCE_OF_SECOND = 100;
const int SECOND_ABOVE = 49;            // one in two: the second colour
const int CHANCE_OF_RANDOM = 115;
const int RANDOM_SHIFT = 15;           // a random colour when the draw is at most iLosowosc + 15
const int FEW_BALLS_ABOVE = 4;         // few balls: at most colours + 4 resting

// What one choice looks at: the two top resting balls of every column.
struct strVertices
{
    int iResting;                               // R
    int iTop[MAX_GUIDES][2];                    // slots, highest first, BRAK when none
    int iIlosc[BALL_COLOUR_COUNT];
    int iOrder[BALL_COLOUR_COUNT];              // colours by count, highest first
    int iWithBomb;                              // last top ball with a bomb
    int iWithStopper;                           // last top ball with the stop mark
};

// Keeps the two highest (smallest iY) resting balls of the column.
void InsertIntoTop(int top[2], int slot)
{
    int y = Kulki[slot].iY;
    if (top[0] == BRAK || y < Kulki[top[0]].iY)
    {
        top[1] = top[0];
        top[0] = slot;
    }
    else if (top[1] == BRAK || y < Kulki[top[1]].iY)
        top[1] = slot;
}

void ComputeOrder(strVertices& s)
{
    for (int c = 0; c < BALL_COLOUR_COUNT; ++c)
        s.iOrder[c] = c;
    for (int i = 0; i < BALL_COLOUR_COUNT; ++i)
    {
        int best = i;
        for (int j = i + 1; j < BALL_COLOUR_COUNT; ++j)
            if (s.iIlosc[s.iOrder[j]] > s.iIlosc[s.iOrder[best]])
                best = j;
        int t = s.iOrder[i];
        s.iOrder[i] = s.iOrder[best];
        s.iOrder[best] = t;
    }
}

void CollectVertices(strVertices& s)
{
    s.iResting = 0;
    s.iWithBomb = BRAK;
    s.iWithStopper = BRAK;
    for (auto& g : s.iTop)
        g[0] = g[1] = BRAK;
    for (int& n : s.iIlosc)
        n = 0;
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        const strKulka& k = Kulki[i];
        if (k.iStan != KULKA_ODPOCZYWA)
            continue;
        ++s.iResting;
        if (k.iProwadnica >= 0 && k.iProwadnica < MAX_GUIDES)
            InsertIntoTop(s.iTop[k.iProwadnica], i);
    }
    for (auto& g : s.iTop)
        for (int slot : g)
        {
            if (slot == BRAK)
                continue;
            const strKulka& k = Kulki[slot];
            if (LEVEL_STATE___ColourValid(k.iKolor))
                ++s.iIlosc[k.iKolor];
            if (k.bBomba)
                s.iWithBomb = slot;
            if (k.bWstrzymywacz)
                s.iWithStopper = slot;
        }
    ComputeOrder(s);
}

// The column standing more than 87 px above the average top (highest first), or BRAK.
// With no resting ball there is no average: nothing stands out.
int HighestProtrudingColumn(const strVertices& s)
{
    int iSum = 0;
    int iColumns = 0;
    for (const auto& g : s.iTop)
        if (g[0] != BRAK)
        {
            iSum += Kulki[g[0]].iY;
            ++iColumns;
        }
    if (iColumns == 0)
        return BRAK;
    int iMean = iSum / iColumns;
    int best = BRAK;
    for (int c = 0; c < MAX_GUIDES; ++c)
    {
        int slot = s.iTop[c][0];
        if (slot == BRAK || iMean - Kulki[slot].iY <= HIGH_COLUMN)
            continue;
        if (best == BRAK || Kulki[slot].iY < Kulki[best].iY)
            best = slot;
    }
    return best;
}

} // namespace

int RollBallColour()
{
    int n = GamePlayParams.iIloscKolorow;
    if (n > BALL_COLOUR_COUNT)
        n = BALL_COLOUR_COUNT;
    if (n < 1)
        return 0;
    return RANDOM___Next() % n;
}

void Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze(strKulka* k)
{
    if (!k)
        return;
    strVertices s;
    CollectVertices(s);
    int iCommonest = s.iOrder[0];
    int iSecond = s.iOrder[1];

    int d = RANDOM___Next() % CHANCE_OF_SPECIAL;
    if (d == SPECIAL_STOPPER && s.iWithStopper != BRAK)
    {
        k->iKolor = Kulki[s.iWithStopper].iKolor;
        return;
    }
    if (d == SPECIAL_BOMB && s.iWithBomb != BRAK)
    {
        k->iKolor = Kulki[s.iWithBomb].iKolor;
        return;
    }

    int iHigh = HighestProtrudingColumn(s);
    if (iHigh != BRAK)
    {
        k->iKolor = Kulki[iHigh].iKolor;
        if (RANDOM___Next() % CHANCE_OF_HIGH < HIGH_WINS)
            return;
    }

    if (RANDOM___Next() % CHANCE_OF_SECOND > SECOND_ABOVE && s.iIlosc[iSecond] > 0)
        k->iKolor = iSecond;
    else
        k->iKolor = iCommonest;

    if (s.iResting > GamePlayParams.iIloscKolorow + FEW_BALLS_ABOVE)
    {
        if (RANDOM___Next() % CHANCE_OF_RANDOM > GamePlayParams.iLosowosc + RANDOM_SHIFT)
            return;
        k->iKolor = RollBallColour();
        return;
    }
    if (s.iIlosc[iSecond] > 0)
        Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze_GdyJestMaloKulek(k);
    else
        k->iKolor = iCommonest;
}

void Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze_GdyJestMaloKulek(strKulka* k)
{
    if (!k)
        return;
    int iIlosc[BALL_COLOUR_COUNT] = {};
    int iFalling = BRAK;
    bool bHasBalls = false;
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        const strKulka& b = Kulki[i];
        if (b.iStan != KULKA_ODPOCZYWA && b.iStan != KULKA_SPADA)
            continue;
        bHasBalls = true;
        if (!LEVEL_STATE___ColourValid(b.iKolor))
            continue;
        ++iIlosc[b.iKolor];
        if (b.iStan == KULKA_SPADA)
            iFalling = b.iKolor;
    }
    if (!bHasBalls)
    {
        Console.Print("INTERNAL ERROR in Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze_GdyJestMaloKulek(): nie ma kulek??");
        return;
    }
    int iFirst = BRAK;
    for (int c = 0; c < BALL_COLOUR_COUNT; ++c)
    {
        if (iIlosc[c] == 0)
            continue;
        if (c != iFalling)
        {
            k->iKolor = c;
            return;
        }
        if (iFirst == BRAK)
            iFirst = c;
    }
    if (iFirst != BRAK)
        k->iKolor = iFirst;
}
