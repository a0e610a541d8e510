// The colour of each new ball on the pendulum.
#include "gameplay/next_ball_colour.h"

#include "engine/console.h"
#include "engine/random.h"
#include "gameplay/prowadnice.h"

namespace {

const int BRAK = -1;
const int WYSOKA_KOLUMNA = 87;         // px above the average top that make a column "tall"
const int SZANSE_SPECJALNEJ = 6;       // one in six for each kind of marked ball
const int SPECJALNA_WSTRZYMYWACZ = 0;
const int SPECJALNA_BOMBA = 1;
const int SZANSE_WYSOKIEJ = 6;
const int WYSOKA_WYGRYWA = 2;          // two in six: the tall column's colour stays
const int SZANSE_DRUGIEGO = 100;
const int DRUGI_PONAD = 49;            // one in two: the second colour
const int SZANSE_LOSOWEGO = 115;
const int LOSOWY_PRZESUNIECIE = 15;    // a random colour when the draw is at most iLosowosc + 15
const int MALO_KULEK_PONAD = 4;        // few balls: at most colours + 4 resting

// What one choice looks at: the two top resting balls of every column.
struct strWierzcholki
{
    int iOdpoczywajacych;                       // R
    int iGorne[MAX_PROWADNIC][2];               // slots, highest first, BRAK when none
    int iIlosc[BALL_COLOUR_COUNT];
    int iKolejnosc[BALL_COLOUR_COUNT];          // colours by count, highest first
    int iZBomba;                                // last top ball with a bomb
    int iZWstrzymywaczem;                       // last top ball with the stop mark
};

// Keeps the two highest (smallest iY) resting balls of the column.
void WstawDoGornych(int gorne[2], int slot)
{
    int y = Kulki[slot].iY;
    if (gorne[0] == BRAK || y < Kulki[gorne[0]].iY)
    {
        gorne[1] = gorne[0];
        gorne[0] = slot;
    }
    else if (gorne[1] == BRAK || y < Kulki[gorne[1]].iY)
        gorne[1] = slot;
}

void PoliczKolejnosc(strWierzcholki& s)
{
    for (int c = 0; c < BALL_COLOUR_COUNT; ++c)
        s.iKolejnosc[c] = c;
    for (int i = 0; i < BALL_COLOUR_COUNT; ++i)
    {
        int best = i;
        for (int j = i + 1; j < BALL_COLOUR_COUNT; ++j)
            if (s.iIlosc[s.iKolejnosc[j]] > s.iIlosc[s.iKolejnosc[best]])
                best = j;
        int t = s.iKolejnosc[i];
        s.iKolejnosc[i] = s.iKolejnosc[best];
        s.iKolejnosc[best] = t;
    }
}

void ZbierzWierzcholki(strWierzcholki& s)
{
    s.iOdpoczywajacych = 0;
    s.iZBomba = BRAK;
    s.iZWstrzymywaczem = BRAK;
    for (auto& g : s.iGorne)
        g[0] = g[1] = BRAK;
    for (int& n : s.iIlosc)
        n = 0;
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        const strKulka& k = Kulki[i];
        if (k.iStan != KULKA_ODPOCZYWA)
            continue;
        ++s.iOdpoczywajacych;
        if (k.iProwadnica >= 0 && k.iProwadnica < MAX_PROWADNIC)
            WstawDoGornych(s.iGorne[k.iProwadnica], i);
    }
    for (auto& g : s.iGorne)
        for (int slot : g)
        {
            if (slot == BRAK)
                continue;
            const strKulka& k = Kulki[slot];
            if (LEVEL_STATE___KolorPoprawny(k.iKolor))
                ++s.iIlosc[k.iKolor];
            if (k.bBomba)
                s.iZBomba = slot;
            if (k.bWstrzymywacz)
                s.iZWstrzymywaczem = slot;
        }
    PoliczKolejnosc(s);
}

// The column standing more than 87 px above the average top (highest first), or BRAK.
// With no resting ball there is no average: nothing stands out.
int NajwyzszaWystajacaKolumna(const strWierzcholki& s)
{
    int iSuma = 0;
    int iKolumn = 0;
    for (const auto& g : s.iGorne)
        if (g[0] != BRAK)
        {
            iSuma += Kulki[g[0]].iY;
            ++iKolumn;
        }
    if (iKolumn == 0)
        return BRAK;
    int iSrednia = iSuma / iKolumn;
    int best = BRAK;
    for (int c = 0; c < MAX_PROWADNIC; ++c)
    {
        int slot = s.iGorne[c][0];
        if (slot == BRAK || iSrednia - Kulki[slot].iY <= WYSOKA_KOLUMNA)
            continue;
        if (best == BRAK || Kulki[slot].iY < Kulki[best].iY)
            best = slot;
    }
    return best;
}

} // namespace

int LosujKolorKulki()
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
    strWierzcholki s;
    ZbierzWierzcholki(s);
    int iNajczestszy = s.iKolejnosc[0];
    int iDrugi = s.iKolejnosc[1];

    int d = RANDOM___Next() % SZANSE_SPECJALNEJ;
    if (d == SPECJALNA_WSTRZYMYWACZ && s.iZWstrzymywaczem != BRAK)
    {
        k->iKolor = Kulki[s.iZWstrzymywaczem].iKolor;
        return;
    }
    if (d == SPECJALNA_BOMBA && s.iZBomba != BRAK)
    {
        k->iKolor = Kulki[s.iZBomba].iKolor;
        return;
    }

    int iWysoka = NajwyzszaWystajacaKolumna(s);
    if (iWysoka != BRAK)
    {
        k->iKolor = Kulki[iWysoka].iKolor;
        if (RANDOM___Next() % SZANSE_WYSOKIEJ < WYSOKA_WYGRYWA)
            return;
    }

    if (RANDOM___Next() % SZANSE_DRUGIEGO > DRUGI_PONAD && s.iIlosc[iDrugi] > 0)
        k->iKolor = iDrugi;
    else
        k->iKolor = iNajczestszy;

    if (s.iOdpoczywajacych > GamePlayParams.iIloscKolorow + MALO_KULEK_PONAD)
    {
        if (RANDOM___Next() % SZANSE_LOSOWEGO > GamePlayParams.iLosowosc + LOSOWY_PRZESUNIECIE)
            return;
        k->iKolor = LosujKolorKulki();
        return;
    }
    if (s.iIlosc[iDrugi] > 0)
        Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze_GdyJestMaloKulek(k);
    else
        k->iKolor = iNajczestszy;
}

void Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze_GdyJestMaloKulek(strKulka* k)
{
    if (!k)
        return;
    int iIlosc[BALL_COLOUR_COUNT] = {};
    int iSpadajacy = BRAK;
    bool bSaKulki = false;
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        const strKulka& b = Kulki[i];
        if (b.iStan != KULKA_ODPOCZYWA && b.iStan != KULKA_SPADA)
            continue;
        bSaKulki = true;
        if (!LEVEL_STATE___KolorPoprawny(b.iKolor))
            continue;
        ++iIlosc[b.iKolor];
        if (b.iStan == KULKA_SPADA)
            iSpadajacy = b.iKolor;
    }
    if (!bSaKulki)
    {
        Console.Print("INTERNAL ERROR in Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze_GdyJestMaloKulek(): nie ma kulek??");
        return;
    }
    int iPierwszy = BRAK;
    for (int c = 0; c < BALL_COLOUR_COUNT; ++c)
    {
        if (iIlosc[c] == 0)
            continue;
        if (c != iSpadajacy)
        {
            k->iKolor = c;
            return;
        }
        if (iPierwszy == BRAK)
            iPierwszy = c;
    }
    if (iPierwszy != BRAK)
        k->iKolor = iPierwszy;
}
