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
const double FIRST_WAIT = 2.0;                 // both first waits are at least 2 s
const double FIRST_DELAY = 3.0;                // one of them waits 3 s longer
const double BOMBA_AFTER_EXPIRY = 3.0;         // next bomb 3..8 s after an expired one
const double BOMBA_AFTER_BLAST = 4.0;          // next bomb 4..9 s after an explosion
const double STOPPER_NEXT = 7.0;               // next stop ball 7..11 s later
const int BOMBA_ROLL_MS = 5000;
const int STOPPER_ROLL_MS = 4000;
const int START_ROLL_MS = 2000;
const double MS = 1000.0;
const int BOMBA_HORIZONTAL_CHANCE = 7;            // 3 in 7 bombs blast the whole row
const int BOMBA_HORIZONTAL_BELOW = 3;
const int BOMBA_BELOW_TOP = 22;                // a bomb sits on the top ball of its column
const int STOPPER_BELOW_TOP = 67;              // a stop ball on one of the top two
const int STOPPER_BELOW_CENTRE = 88;
const double BOMBA_LINE_SHARE = 0.6;        // the bomb countdown runs above this share of the well

bool InGame(const strKulka& k)
{
    return k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_SPADA;
}

bool SlotValid(int slot)
{
    return slot >= 0 && slot < MAX_KULEK;
}

double Roll(int iRangeMs)
{
    return (RANDOM___Next() % iRangeMs) / MS;
}

// The y of the highest resting ball of every column, BRAK for an empty column.
void ColumnTops(int* pTop)
{
    for (int c = 0; c < MAX_GUIDES; ++c)
        pTop[c] = BRAK;
    for (const strKulka& k : Kulki)
    {
        if (k.iStan != KULKA_ODPOCZYWA || k.iProwadnica < 0 || k.iProwadnica >= MAX_GUIDES)
            continue;
        int& s = pTop[k.iProwadnica];
        if (s == BRAK || k.iY < s)
            s = k.iY;
    }
}

bool HasSign(const strKulka& k)
{
    return k.bBomba || k.bWstrzymywacz;
}

// Marks the candidates (resting, unmarked, not too low, within iBelowTop of the column's
// top, at most iMaxY) and returns their number.
int MarkCandidates(int iBelowTop, bool bInclusive, int iMaxY)
{
    int iTop[MAX_GUIDES];
    ColumnTops(iTop);
    int n = 0;
    for (strKulka& k : Kulki)
    {
        k.bKandydat = false;
        if (k.iStan != KULKA_ODPOCZYWA || HasSign(k) || k.iY >= CANDIDATE_MAX_Y || k.iY > iMaxY)
            continue;
        if (k.iProwadnica < 0 || k.iProwadnica >= MAX_GUIDES)
            continue;
        int iBelow = k.iY - iTop[k.iProwadnica];
        bool bNear = bInclusive ? iBelow <= iBelowTop : iBelow < iBelowTop;
        if (!bNear)
            continue;
        k.bKandydat = true;
        ++n;
    }
    return n;
}

// One of the n marked candidates, in slot order (a draw only when there is a choice).
int ChooseCandidate(int n)
{
    if (n <= 0)
        return BRAK;
    int iWhich = n > 1 ? RANDOM___Next() % n : 0;
    for (int i = 0; i < MAX_KULEK; ++i)
        if (Kulki[i].bKandydat && iWhich-- == 0)
            return i;
    return BRAK;
}

// Counts down every bomb mark; returns how many there were (one that expired now included).
int CountDownBombs(double dt)
{
    int n = 0;
    for (strKulka& k : Kulki)
    {
        if (!InGame(k) || !k.bBomba)
            continue;
        ++n;
        k.dCzasBomby -= dt;
        if (k.dCzasBomby < 0.0)
        {
            k.bBomba = false;
            k.dCzasBomby = 0.0;
            dTimeLeftToNextBomba = BOMBA_AFTER_EXPIRY + Roll(BOMBA_ROLL_MS);
            BOMBA_EFFECTS___TurnOFF();
        }
        BOMBA_EFFECTS___SetPositionNaznaczonejKulki(k.iX, k.iY);
    }
    return n;
}

void PlaceBomb()
{
    int slot = ChooseCandidate(MarkCandidates(BOMBA_BELOW_TOP, true, CANDIDATE_MAX_Y));
    if (slot == BRAK)
        return;
    strKulka& k = Kulki[slot];
    k.bBomba = true;
    k.iTypBomby = RANDOM___Next() % BOMBA_HORIZONTAL_CHANCE < BOMBA_HORIZONTAL_BELOW ? BOMBA_HORIZONTAL : BOMBA_AREA;
    k.dCzasBomby = BOMBA_LIFETIME;
    ++ile_razy_byla_bomba_na_planszy;
    BOMBA_EFFECTS___SetPositionNaznaczonejKulki(k.iX, k.iY);
    BOMBA_EFFECTS___NaznaczKulke(k.iKolor, k.iTypBomby);
}

// Counts down every stop mark; returns how many there were (one that expired now included).
int CountDownStoppers(double dt)
{
    int n = 0;
    for (strKulka& k : Kulki)
    {
        if (!InGame(k) || !k.bWstrzymywacz)
            continue;
        ++n;
        k.dCzasWstrzymywacza -= dt;
        if (k.dCzasWstrzymywacza < 0.0)
        {
            k.bWstrzymywacz = false;
            k.dCzasWstrzymywacza = 0.0;
            dTimeLeftToNextWstrzymywacz = STOPPER_NEXT + Roll(STOPPER_ROLL_MS);
            ODLICZANIE_WSTRZYMYWACZA___Reset();
        }
        ODLICZANIE_WSTRZYMYWACZA___SetPositionNaznaczonejKulki(k.iX, k.iY);
    }
    return n;
}

void PlaceStopper(int iCentre)
{
    int iMaxY = iCentre + STOPPER_BELOW_CENTRE;
    int slot = ChooseCandidate(MarkCandidates(STOPPER_BELOW_TOP, false, iMaxY));
    if (slot == BRAK)
        return;
    strKulka& k = Kulki[slot];
    k.bWstrzymywacz = true;
    k.dCzasWstrzymywacza = STOPPER_LIFETIME;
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
    dTimeLeftToNextWstrzymywacz = Roll(START_ROLL_MS) + FIRST_DELAY * a + FIRST_WAIT;
    dTimeLeftToNextBomba = Roll(START_ROLL_MS) + (a == 0 ? FIRST_DELAY : 0.0) + FIRST_WAIT;
}

void Update_Kulki_Bomba()
{
    if (GameOver != GRA_TRWA)
        return;
    if (LEVEL_STATE___IsLastAdventureLevel())
        return;
    double dt = GameState.dFrameTime;
    int top = HighestBallY(false);
    int iBomb = CountDownBombs(dt);
    double dBombLine = GamePlayParams.iLiniaY + (SCREEN_BOTTOM - GamePlayParams.iLiniaY) * BOMBA_LINE_SHARE;
    if (top >= dBombLine && dTimeLeftToNextBomba >= BOMBA_WARNING)
        return;
    if (iBomb > 0)
        return;
    dTimeLeftToNextBomba -= dt;
    if (dTimeLeftToNextBomba < BOMBA_WARNING)
        BOMBA_EFFECTS___StartPreparing();
    if (dTimeLeftToNextBomba >= 0.0)
        return;
    PlaceBomb();
}

void Update_Kulki_ZatrzymajRuch()
{
    if (GameOver != GRA_TRWA)
        return;
    double dt = GameState.dFrameTime;
    if (bWstrzymajRuchKulekIsActive)
    {
        dTimeOfZatrzymanyRuchKulek += dt;
        if (dTimeOfZatrzymanyRuchKulek > STOP_TIME)
        {
            bWstrzymajRuchKulekIsActive = false;
            dTimeOfZatrzymanyRuchKulek = 0.0;
            PROWADNICE_PARTICLES___StartMoving();
        }
        return;
    }
    int iStoppers = CountDownStoppers(dt);
    int top = HighestBallY(false);
    int iCentre = (GamePlayParams.iLiniaY + SCREEN_BOTTOM) / 2;
    if (top >= iCentre || iStoppers > 0)
        return;
    dTimeLeftToNextWstrzymywacz -= dt;
    if (dTimeLeftToNextWstrzymywacz >= 0.0)
        return;
    PlaceStopper(iCentre);
}

void WybuchBomby_START(int slot)
{
    dTimeLeftToNextBomba = BOMBA_AFTER_BLAST + Roll(BOMBA_ROLL_MS);
    if (!SlotValid(slot))
        return;
    const strKulka& k = Kulki[slot];
    BOMBA_EFFECTS___Eksplozja(k.iX, k.iY);
    RODEDIZE_GAMEPLAY___AddScore(SPECIAL_REWARD);
    GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_BOMB, SPECIAL_REWARD, k.iX, k.iY, 0);
}

void ZatrzymajRuchKulek_START(int slot)
{
    bWstrzymajRuchKulekIsActive = true;
    dTimeOfZatrzymanyRuchKulek = 0.0;
    dTimeLeftToNextWstrzymywacz = STOPPER_NEXT + Roll(STOPPER_ROLL_MS);
    if (!SlotValid(slot))
        return;
    const strKulka& k = Kulki[slot];
    ODLICZANIE_WSTRZYMYWACZA___StartCounting(STOP_TIME, k.iX, k.iY);
    RODEDIZE_GAMEPLAY___AddScore(SPECIAL_REWARD);
    GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_STOPPER, SPECIAL_REWARD, k.iX, k.iY, 0);
}
