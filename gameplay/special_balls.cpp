// Special balls: bombs and stop balls, their countdowns, placement, expiry and effects.
#include "gameplay/special_balls.h"

#include "engine/engine.h"
#include "engine/random.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice.h"
#include "gameplay/level_score.h"
#include "gameplay/prowadnice_particles.h"
#include "gameplay/rising_floor.h"
#include "gameplay/gameplay_texts.h"

double dTimeLeftToNextBomba = 0.0;
int ile_razy_byla_bomba_na_planszy = 0;
double dTimeLeftToNextWstrzymywacz = 0.0;
int ile_razy_byl_wstrzymywacz_na_planszy = 0;
bool bWstrzymajRuchKulekIsActive = false;
double dTimeOfZatrzymanyRuchKulek = 0.0;

namespace {

const int BRAK = -1;
const double PIERWSZE_CZEKANIE = 2.0;          // both first waits are at least 2 s
const double PIERWSZE_OPOZNIENIE = 3.0;        // one of them waits 3 s longer
const double BOMBA_PO_WYGASNIECIU = 3.0;       // next bomb 3..8 s after an expired one
const double BOMBA_PO_WYBUCHU = 4.0;           // next bomb 4..9 s after an explosion
const double WSTRZYMYWACZ_NASTEPNY = 7.0;      // next stop ball 7..11 s later
const int BOMBA_LOSOWANIE_MS = 5000;
const int WSTRZYMYWACZ_LOSOWANIE_MS = 4000;
const int START_LOSOWANIE_MS = 2000;
const double MS = 1000.0;
const int BOMBA_POZIOMA_SZANSE = 7;            // 3 in 7 bombs blast the whole row
const int BOMBA_POZIOMA_PONIZEJ = 3;
const int BOMBA_POD_SZCZYTEM = 22;             // a bomb sits on the top ball of its column
const int WSTRZYMYWACZ_POD_SZCZYTEM = 67;      // a stop ball on one of the top two
const int WSTRZYMYWACZ_PONIZEJ_SRODKA = 88;
const double BOMBA_LINIA_UDZIAL = 0.6;        // the bomb countdown runs above this share of the well

bool WGrze(const strKulka& k)
{
    return k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_SPADA;
}

bool SlotPoprawny(int slot)
{
    return slot >= 0 && slot < MAX_KULEK;
}

double Losuj(int iZakresMs)
{
    return (RANDOM___Next() % iZakresMs) / MS;
}

// The y of the highest resting ball of every column, BRAK for an empty column.
void SzczytyKolumn(int* pSzczyt)
{
    for (int c = 0; c < MAX_PROWADNIC; ++c)
        pSzczyt[c] = BRAK;
    for (const strKulka& k : Kulki)
    {
        if (k.iStan != KULKA_ODPOCZYWA || k.iProwadnica < 0 || k.iProwadnica >= MAX_PROWADNIC)
            continue;
        int& s = pSzczyt[k.iProwadnica];
        if (s == BRAK || k.iY < s)
            s = k.iY;
    }
}

bool MaZnak(const strKulka& k)
{
    return k.bBomba || k.bWstrzymywacz;
}

// Marks the candidates (resting, unmarked, not too low, within iPodSzczytem of the column's
// top, at most iMaxY) and returns their number.
int OznaczKandydatow(int iPodSzczytem, bool bWlacznie, int iMaxY)
{
    int iSzczyt[MAX_PROWADNIC];
    SzczytyKolumn(iSzczyt);
    int n = 0;
    for (strKulka& k : Kulki)
    {
        k.bKandydat = false;
        if (k.iStan != KULKA_ODPOCZYWA || MaZnak(k) || k.iY >= KANDYDAT_MAX_Y || k.iY > iMaxY)
            continue;
        if (k.iProwadnica < 0 || k.iProwadnica >= MAX_PROWADNIC)
            continue;
        int iPonizej = k.iY - iSzczyt[k.iProwadnica];
        bool bBlisko = bWlacznie ? iPonizej <= iPodSzczytem : iPonizej < iPodSzczytem;
        if (!bBlisko)
            continue;
        k.bKandydat = true;
        ++n;
    }
    return n;
}

// One of the n marked candidates, in slot order (a draw only when there is a choice).
int WybierzKandydata(int n)
{
    if (n <= 0)
        return BRAK;
    int iKtory = n > 1 ? RANDOM___Next() % n : 0;
    for (int i = 0; i < MAX_KULEK; ++i)
        if (Kulki[i].bKandydat && iKtory-- == 0)
            return i;
    return BRAK;
}

// Counts down every bomb mark; returns how many there were (one that expired now included).
int OdliczBomby(double dt)
{
    int n = 0;
    for (strKulka& k : Kulki)
    {
        if (!WGrze(k) || !k.bBomba)
            continue;
        ++n;
        k.dCzasBomby -= dt;
        if (k.dCzasBomby < 0.0)
        {
            k.bBomba = false;
            k.dCzasBomby = 0.0;
            dTimeLeftToNextBomba = BOMBA_PO_WYGASNIECIU + Losuj(BOMBA_LOSOWANIE_MS);
            BOMBA_EFFECTS___TurnOFF();
        }
        BOMBA_EFFECTS___SetPositionNaznaczonejKulki(k.iX, k.iY);
    }
    return n;
}

void PolozBombe()
{
    int slot = WybierzKandydata(OznaczKandydatow(BOMBA_POD_SZCZYTEM, true, KANDYDAT_MAX_Y));
    if (slot == BRAK)
        return;
    strKulka& k = Kulki[slot];
    k.bBomba = true;
    k.iTypBomby = RANDOM___Next() % BOMBA_POZIOMA_SZANSE < BOMBA_POZIOMA_PONIZEJ ? BOMBA_POZIOMA : BOMBA_OBSZAROWA;
    k.dCzasBomby = BOMBA_CZAS_ZYCIA;
    ++ile_razy_byla_bomba_na_planszy;
    BOMBA_EFFECTS___SetPositionNaznaczonejKulki(k.iX, k.iY);
    BOMBA_EFFECTS___NaznaczKulke(k.iKolor, k.iTypBomby);
}

// Counts down every stop mark; returns how many there were (one that expired now included).
int OdliczWstrzymywacze(double dt)
{
    int n = 0;
    for (strKulka& k : Kulki)
    {
        if (!WGrze(k) || !k.bWstrzymywacz)
            continue;
        ++n;
        k.dCzasWstrzymywacza -= dt;
        if (k.dCzasWstrzymywacza < 0.0)
        {
            k.bWstrzymywacz = false;
            k.dCzasWstrzymywacza = 0.0;
            dTimeLeftToNextWstrzymywacz = WSTRZYMYWACZ_NASTEPNY + Losuj(WSTRZYMYWACZ_LOSOWANIE_MS);
            ODLICZANIE_WSTRZYMYWACZA___Reset();
        }
        ODLICZANIE_WSTRZYMYWACZA___SetPositionNaznaczonejKulki(k.iX, k.iY);
    }
    return n;
}

void PolozWstrzymywacz(int iSrodek)
{
    int iMaxY = iSrodek + WSTRZYMYWACZ_PONIZEJ_SRODKA;
    int slot = WybierzKandydata(OznaczKandydatow(WSTRZYMYWACZ_POD_SZCZYTEM, false, iMaxY));
    if (slot == BRAK)
        return;
    strKulka& k = Kulki[slot];
    k.bWstrzymywacz = true;
    k.dCzasWstrzymywacza = WSTRZYMYWACZ_CZAS_ZYCIA;
    ++ile_razy_byl_wstrzymywacz_na_planszy;
    ODLICZANIE_WSTRZYMYWACZA___NaznaczKulke(k.iX, k.iY, k.iKolor, true);
}

} // namespace

void Init_Kulki_Bomba_i_Wstrzymywacz()
{
    int a = RANDOM___Next() % 2;
    ile_razy_byla_bomba_na_planszy = 0;
    ile_razy_byl_wstrzymywacz_na_planszy = 0;
    bWstrzymajRuchKulekIsActive = false;
    dTimeOfZatrzymanyRuchKulek = 0.0;
    dTimeLeftToNextWstrzymywacz = Losuj(START_LOSOWANIE_MS) + PIERWSZE_OPOZNIENIE * a + PIERWSZE_CZEKANIE;
    dTimeLeftToNextBomba = Losuj(START_LOSOWANIE_MS) + (a == 0 ? PIERWSZE_OPOZNIENIE : 0.0) + PIERWSZE_CZEKANIE;
}

void Update_Kulki_Bomba()
{
    if (GameOver != GRA_TRWA)
        return;
    if (LEVEL_STATE___IsLastAdventureLevel())
        return;
    double dt = GameState.dFrameTime;
    int top = NajwyzszaKulkaY(false);
    int iBomb = OdliczBomby(dt);
    double dLiniaBomby = GamePlayParams.iLiniaY + (DNO_EKRANU - GamePlayParams.iLiniaY) * BOMBA_LINIA_UDZIAL;
    if (top >= dLiniaBomby && dTimeLeftToNextBomba >= BOMBA_OSTRZEZENIE)
        return;
    if (iBomb > 0)
        return;
    dTimeLeftToNextBomba -= dt;
    if (dTimeLeftToNextBomba < BOMBA_OSTRZEZENIE)
        BOMBA_EFFECTS___StartPreparing();
    if (dTimeLeftToNextBomba >= 0.0)
        return;
    PolozBombe();
}

void Update_Kulki_ZatrzymajRuch()
{
    if (GameOver != GRA_TRWA)
        return;
    double dt = GameState.dFrameTime;
    if (bWstrzymajRuchKulekIsActive)
    {
        dTimeOfZatrzymanyRuchKulek += dt;
        if (dTimeOfZatrzymanyRuchKulek > ZATRZYMANIE_CZAS)
        {
            bWstrzymajRuchKulekIsActive = false;
            dTimeOfZatrzymanyRuchKulek = 0.0;
            PROWADNICE_PARTICLES___StartMoving();
        }
        return;
    }
    int iWstrzymywaczy = OdliczWstrzymywacze(dt);
    int top = NajwyzszaKulkaY(false);
    int iSrodek = (GamePlayParams.iLiniaY + DNO_EKRANU) / 2;
    if (top >= iSrodek || iWstrzymywaczy > 0)
        return;
    dTimeLeftToNextWstrzymywacz -= dt;
    if (dTimeLeftToNextWstrzymywacz >= 0.0)
        return;
    PolozWstrzymywacz(iSrodek);
}

void WybuchBomby_START(int slot)
{
    dTimeLeftToNextBomba = BOMBA_PO_WYBUCHU + Losuj(BOMBA_LOSOWANIE_MS);
    if (!SlotPoprawny(slot))
        return;
    const strKulka& k = Kulki[slot];
    BOMBA_EFFECTS___Eksplozja(k.iX, k.iY);
    RODEDIZE_GAMEPLAY___AddScore(SPECJALNA_NAGRODA);
    GAMEPLAY_TEXTS___Dodaj(GAMEPLAY_TEXT_BOMBA, SPECJALNA_NAGRODA, k.iX, k.iY, 0);
}

void ZatrzymajRuchKulek_START(int slot)
{
    bWstrzymajRuchKulekIsActive = true;
    dTimeOfZatrzymanyRuchKulek = 0.0;
    dTimeLeftToNextWstrzymywacz = WSTRZYMYWACZ_NASTEPNY + Losuj(WSTRZYMYWACZ_LOSOWANIE_MS);
    if (!SlotPoprawny(slot))
        return;
    const strKulka& k = Kulki[slot];
    ODLICZANIE_WSTRZYMYWACZA___StartCounting(ZATRZYMANIE_CZAS, k.iX, k.iY);
    RODEDIZE_GAMEPLAY___AddScore(SPECJALNA_NAGRODA);
    GAMEPLAY_TEXTS___Dodaj(GAMEPLAY_TEXT_WSTRZYMYWACZ, SPECJALNA_NAGRODA, k.iX, k.iY, 0);
}
