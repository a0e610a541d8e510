// The columns of the well and the movement of falling balls. Balls move in whole pixels at two
// fixed speeds; a falling ball lands within 45 px (centre to centre) of the ball below it, so
// stacked balls end up 44 px apart.
#include "gameplay/prowadnice.h"

#include <cmath>
#include <cstdlib>

#include "data/player.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/string_utils.h"
#include "engine/texture.h"
#include "gameplay/next_ball_colour.h"
#include "gameplay/symbol_teren.h"
#include "gameplay/zaczynacze.h"

int Prowadnice[MAX_GUIDES];
int iNumProwadnic = 0;
int iMouseOverProwadnica = -1;
int kolejnosc_przetwarzania[MAX_KULEK];

static const int WELL_CENTRE_X = 400;
static const int LANDING_REACH = 45;        // a falling ball stops closer than this
static const int FURTHEST_DISTANCE = 800;
static const double SLIDE_SPEED = 12.0;  // the glide into the centre line takes ~1/12 s
static const int SINGLE_FROM = 3, SINGLE_TO = 8;
static const int MARKER_RENDER_ORDER = 20;

// The column marker: grey strips, and red ones on pendulum levels (stronger on the background
// where the faint red would vanish).
struct strMarkerBar
{
    int iSzerokosc;
    uint32_t dwColour;
};
static const strMarkerBar GREY_MARKER[2] = {{36, 0x0A909090}, {32, 0x10A0A0A0}};
static const strMarkerBar RED_MARKER[2] = {{36, 0x18FF0000}, {34, 0x20FF0000}};
static const strMarkerBar STRONG_RED_MARKER[2] = {{36, 0x28FF0000}, {34, 0x30FF0000}};
static const char* const STRONG_MARKER_BACKGROUND = "level_tlo3_05_rodedize.bmp";

static strTexture* g_pMarker = nullptr;

// The column the keys or pad aim at on a mouse level (-1: they have not aimed since the mouse).
struct strCelKlawiszy
{
    int iProwadnica;
    strInputRepeat Lewo, Prawo;
    void Init()
    {
        iProwadnica = -1;
        Lewo.Init();
        Prawo.Init();
    }
};
static strCelKlawiszy g_Klawisze;

void PROWADNICE___Init()
{
    iMouseOverProwadnica = -1;
    iNumProwadnic = 0;
    g_Klawisze.Init();
    for (int& x : Prowadnice)
        x = 0;
    if (g_pMarker)
        return;
    g_pMarker = rCreateBlankTexture(2, 2);
    rSetRenderOrderIndex(g_pMarker, MARKER_RENDER_ORDER);
    rUpdateTexture(g_pMarker);
}

void PROWADNICE___DeInit() { rDestroyTexture(&g_pMarker); }

bool PROWADNICE___Valid(int c) { return c >= 0 && c < iNumProwadnic && c < MAX_GUIDES; }

int PROWADNICE___Nearest(double x)
{
    int iNearest = -1;
    int iSmallest = FURTHEST_DISTANCE;
    for (int c = 0; c < iNumProwadnic; ++c)
    {
        const int iDistance = static_cast<int>(fabs(Prowadnice[c] - x));
        if (iDistance < iSmallest)
        {
            iSmallest = iDistance;
            iNearest = c;
        }
    }
    return iNearest;
}

// ---------------------------------------------------------------- filling the well

static void PROWADNICE_SetPositions(int n, int p)
{
    int x = (n % 2 == 1) ? WELL_CENTRE_X - ((n - 1) / 2) * p : WELL_CENTRE_X - p / 2 - ((n - 2) / 2) * p;
    for (int c = 0; c < n; ++c, x += p)
        Prowadnice[c] = x;
    iNumProwadnic = n;
}

static void PROWADNICE_PlaceBall(strKulka& k, int c, int y)
{
    k.iX = Prowadnice[c];
    k.iY = y;
    k.dX = k.iX;
    k.dY = k.iY;
    k.iStan = KULKA_ODPOCZYWA;
    k.iKolor = RollBallColour();
    k.iProwadnica = c;
    k.bWyladowala = true;
    k.iKlatka = 8 * (RANDOM___Next() % 1024) % 256;
}

static bool PROWADNICE_SingleBall(int c)
{
    return LEVEL_STATE___IsLastAdventureLevel() && c >= SINGLE_FROM && c <= SINGLE_TO;
}

// Places up to iBalls balls downward from y 600 starting at slot *pSlot; returns the last one.
static int PROWADNICE_FillColumn(int c, int iBalls, int* pSlot)
{
    int iLast = -1;
    int y = PROWADNICE_FIRST_ROW_Y;
    for (int j = 0; j < iBalls; ++j, y += KULKA_GAP_Y)
    {
        if (*pSlot > MAX_KULEK_AT_START - 1)
        {
            Console.Print("INTERNAL ERROR: i>=(MAX_KULEK-2), za malo miejsca na kulki!");
            break;
        }
        iLast = *pSlot;
        PROWADNICE_PlaceBall(Kulki[iLast], c, y);
        ++*pSlot;
    }
    return iLast;
}

void PROWADNICE___UstawKulkiNaProwadnicach(int iIlosc, int iGap, int iBallsPerGuide)
{
    if (iIlosc < 0 || iIlosc > MAX_GUIDES)
    {
        Console.Printf("INTERNAL ERROR in PROWADNICE___UstawKulkiNaProwadnicach(): %d columns is out of range!", iIlosc);
        iIlosc = iIlosc < 0 ? 0 : MAX_GUIDES;
    }
    PROWADNICE_SetPositions(iIlosc, iGap);
    for (strKulka& k : Kulki)
        k.iKolor = 0;

    int iSlot = 0;
    int iSentinelY = -1;
    for (int c = 0; c < iIlosc; ++c)
    {
        const int iBalls = PROWADNICE_SingleBall(c) ? 1 : iBallsPerGuide;
        const int iSentinel = PROWADNICE_FillColumn(c, iBalls, &iSlot);
        if (iSentinel < 0)
            continue;
        // The lowest ball of each column is a guard; all guards share the first one's row.
        strKulka& g = Kulki[iSentinel];
        g.iStan = KULKA_STRAZNIK;
        g.iKolor = 0;
        if (iSentinelY < 0)
        {
            iSentinelY = g.iY;
            SYMBOL_TEREN___SetY(iSentinelY - KULKA_RADIUS);
        }
        g.iY = iSentinelY;
        g.dY = iSentinelY;
    }
}

static const int MAX_KULEK_PER_GUIDE = 255;
static const int BALLS_PER_GUIDE_SURVIVAL = 6;
static const int BALLS_PER_GUIDE_FAST_GAME = 3;

// Balls each column gets at the start (the lowest of them becomes the guard).
static int BallsPerGuide(int iProwadnic)
{
    int iBalls = GamePlayParams.iIloscKulek;
    if (iBalls > MAX_KULEK_PER_GUIDE)
        iBalls = MAX_KULEK_PER_GUIDE;
    if (iBalls < 0)
        iBalls = 0;
    int iPerGuide = iBalls / iProwadnic;
    if (GamePlayParams.bEndless)
        iPerGuide = BALLS_PER_GUIDE_SURVIVAL;
    if (rStricmp(Player.szName, "brisk") == 0 || rStricmp(Player.szName, "brisk-roam") == 0)
        iPerGuide = BALLS_PER_GUIDE_FAST_GAME;
    return iPerGuide;
}

static int GuideCount()
{
    const int iProwadnic = GamePlayParams.iSzerokoscStudni / GUIDE_GAP;
    return iProwadnic < 2 ? 2 : iProwadnic;
}

void PROWADNICE___FillWellForLevel()
{
    const int iProwadnic = GuideCount();
    PROWADNICE___UstawKulkiNaProwadnicach(iProwadnic, GUIDE_GAP, BallsPerGuide(iProwadnic));
}

int PROWADNICE___StartGuardRowY()
{
    const int iBalls = BallsPerGuide(GuideCount());
    return PROWADNICE_FIRST_ROW_Y + (iBalls > 1 ? iBalls - 1 : 0) * KULKA_GAP_Y;
}

// ---------------------------------------------------------------- the column under the ball

static void PROWADNICE_Slide(double dt)
{
    for (strKulka& k : Kulki)
    {
        if (k.iStan != KULKA_SPADA || !PROWADNICE___Valid(k.iProwadnica))
            continue;
        const int iCentre = Prowadnice[k.iProwadnica];
        if (k.iX == iCentre)
            continue;
        if (k.dPrzesuniecieX >= 1.0)
            k.iX = iCentre;
        else
            k.iX += static_cast<int>((iCentre - k.iX) * k.dPrzesuniecieX);
        k.dX = k.iX;
        k.dPrzesuniecieX += dt * SLIDE_SPEED;
    }
}

// Left and Right (the pad's D-pad or stick) step the aim a column at a time, held to repeat; the
// first step starts from the pointer's column. The mouse takes the aim back when it moves.
static void PROWADNICE_CelKlawiszy(double dt)
{
    const bool bLewo = rInputRepeats(&g_Klawisze.Lewo, INPUT_LEFT, dt);
    const bool bPrawo = rInputRepeats(&g_Klawisze.Prawo, INPUT_RIGHT, dt);
    if (!rInputDrivenByKeys() || iNumProwadnic <= 0)
    {
        g_Klawisze.iProwadnica = -1;
        return;
    }
    if (!bLewo && !bPrawo)
        return;
    int p = g_Klawisze.iProwadnica >= 0 ? g_Klawisze.iProwadnica : PROWADNICE___Nearest(rMousePosX);
    p += (bPrawo ? 1 : 0) - (bLewo ? 1 : 0);
    g_Klawisze.iProwadnica = p < 0 ? 0 : (p >= iNumProwadnic ? iNumProwadnic - 1 : p);
}

int PROWADNICE___CelX()
{
    if (rInputDrivenByKeys() && PROWADNICE___Valid(g_Klawisze.iProwadnica))
        return Prowadnice[g_Klawisze.iProwadnica];
    return rMousePosX;
}

void PROWADNICE___Update()
{
    if (!GamePlayParams.bRodedizeLevel)
        PROWADNICE_CelKlawiszy(GameState.dFrameTime);
    const double x = GamePlayParams.bRodedizeLevel ? w.dBobX : static_cast<double>(PROWADNICE___CelX());
    iMouseOverProwadnica = PROWADNICE___Nearest(x);
    PROWADNICE_Slide(GameState.dFrameTime);
}

static void PROWADNICE_DrawBars(const strMarkerBar* pBars, int x)
{
    for (int i = 0; i < 2; ++i)
        rDrawSpriteRect(g_pMarker, x - pBars[i].iSzerokosc / 2, 0, pBars[i].iSzerokosc, GRAPHICS_SCREEN_HEIGHT,
                        pBars[i].dwColour);
}

void PROWADNICE___Render()
{
    if (GameOver != GRA_TRWA || !g_pMarker || !PROWADNICE___Valid(iMouseOverProwadnica))
        return;
    const int x = Prowadnice[iMouseOverProwadnica];
    PROWADNICE_DrawBars(GREY_MARKER, x);
    if (!GamePlayParams.bRodedizeLevel)
        return;
    const bool bStrong = rStricmp(GamePlayParams.szPlikTla, STRONG_MARKER_BACKGROUND) == 0;
    PROWADNICE_DrawBars(bStrong ? STRONG_RED_MARKER : RED_MARKER, x);
}

// ---------------------------------------------------------------- falling and landing

static bool PROWADNICE_Supports(const strKulka& k)
{
    return k.iStan == KULKA_SPADA || k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK;
}

// The balls that can hold others, by column, in slot order. Built at the start of a pass over the
// well: during the resting test and the fall passes no ball changes column or starts or stops
// being able to hold others (they only move and switch between falling and resting), so the
// index stays true for the whole pass and each lookup scans one column instead of every slot.
struct strColumnIndex
{
    bool bActive;
    int iStart[MAX_GUIDES + 1];  // column c's slots are iSlots[iStart[c] .. iStart[c + 1])
    int iSlots[MAX_KULEK];
    void Init()
    {
        bActive = false;
        for (int& i : iStart)
            i = 0;
    }
};
static strColumnIndex g_Index;

static void PROWADNICE_ComputeIndex()
{
    g_Index.Init();
    for (const strKulka& k : Kulki)
        if (PROWADNICE_Supports(k) && PROWADNICE___Valid(k.iProwadnica))
            ++g_Index.iStart[k.iProwadnica + 1];
    for (int c = 0; c < MAX_GUIDES; ++c)
        g_Index.iStart[c + 1] += g_Index.iStart[c];
    int iInsert[MAX_GUIDES];
    for (int c = 0; c < MAX_GUIDES; ++c)
        iInsert[c] = g_Index.iStart[c];
    for (int i = 0; i < MAX_KULEK; ++i)
        if (PROWADNICE_Supports(Kulki[i]) && PROWADNICE___Valid(Kulki[i].iProwadnica))
            g_Index.iSlots[iInsert[Kulki[i].iProwadnica]++] = i;
}

// Keeps the index for a whole pass; outside a pass every lookup counts it afresh.
static void PROWADNICE_BeginPass()
{
    PROWADNICE_ComputeIndex();
    g_Index.bActive = true;
}

static void PROWADNICE_FinishPass() { g_Index.bActive = false; }

// Slots of the balls of column c that could hold others; returns how many.
static int PROWADNICE_ColumnSlots(int c, const int** ppSlots)
{
    if (!g_Index.bActive)
        PROWADNICE_ComputeIndex();
    if (!PROWADNICE___Valid(c))
        return 0;
    *ppSlots = g_Index.iSlots + g_Index.iStart[c];
    return g_Index.iStart[c + 1] - g_Index.iStart[c];
}

// The nearest ball below b in its column that can hold it, or null; the lowest slot wins a tie.
static strKulka* PROWADNICE_BallBelow(const strKulka* b)
{
    strKulka* pNearest = nullptr;
    const int* pSlots = nullptr;
    const int iCount = PROWADNICE_ColumnSlots(b->iProwadnica, &pSlots);
    for (int i = 0; i < iCount; ++i)
    {
        strKulka& k = Kulki[pSlots[i]];
        if (&k == b || k.iProwadnica != b->iProwadnica || !PROWADNICE_Supports(k) || k.iY <= b->iY)
            continue;
        if (!pNearest || k.iY < pNearest->iY)
            pNearest = &k;
    }
    return pNearest;
}

void Update_Kulka_Ruch_Po_Y(strKulka* b, int n)
{
    if (!b || b->iStan != KULKA_SPADA || !PROWADNICE___Valid(b->iProwadnica))
        return;
    if (n < 0)
    {
        Console.Print("INTERNAL ERROR in Update_Kulka_Ruch_Po_Y(): integer_move_y<0");
        return;
    }
    const int iCel = b->iY + n;
    const strKulka* pLock = PROWADNICE_BallBelow(b);
    int iLanding = -1;
    if (pLock)
        for (int y = b->iY; y <= iCel; ++y)
            if (pLock->iY - y < LANDING_REACH)
            {
                iLanding = y;
                break;
            }
    if (iLanding < 0)
    {
        b->iY = iCel;
        b->dY = b->iY;
        return;
    }
    b->iY = iLanding;
    b->dY = b->iY;
    // Riding on a falling ball keeps it falling; only something at rest stops it.
    if (pLock->iStan != KULKA_SPADA)
        b->iStan = KULKA_ODPOCZYWA;
    if (!b->bWyladowala)
        ZACZYNACZE___ZTejKulkiZacznijSzukanieTrojek(b->iIndex);
    b->bWyladowala = true;
}

void Update_Kulka_Odpoczynek(strKulka* b)
{
    if (!b || !PROWADNICE___Valid(b->iProwadnica))
        return;
    b->iX = Prowadnice[b->iProwadnica];
    b->dX = b->iX;
    const strKulka* pBelow = PROWADNICE_BallBelow(b);
    if (!pBelow || pBelow->iY - b->iY <= KULKA_GAP_Y)
        return;
    b->iStan = KULKA_SPADA;
    const int* pSlots = nullptr;
    const int iCount = PROWADNICE_ColumnSlots(b->iProwadnica, &pSlots);
    for (int i = 0; i < iCount; ++i)
    {
        strKulka& k = Kulki[pSlots[i]];
        if (k.iStan == KULKA_ODPOCZYWA && k.iProwadnica == b->iProwadnica && k.iY < b->iY)
            k.iStan = KULKA_SPADA;
    }
}

void PROWADNICE___RestCheck()
{
    PROWADNICE_BeginPass();
    for (strKulka& k : Kulki)
        if (k.iStan == KULKA_ODPOCZYWA)
            Update_Kulka_Odpoczynek(&k);
    PROWADNICE_FinishPass();
}

void Sortuj_Kulki_Wzgledem_Ygrek(int* order, int n)
{
    if (!order || n < 0)
        return;
    if (n > MAX_KULEK)
    {
        Console.Printf("INTERNAL ERROR in Sortuj_Kulki_Wzgledem_Ygrek(): %d entries, at most %d!", n, MAX_KULEK);
        return;
    }
    for (int i = 0; i < n; ++i)
    {
        int iLowest = i;
        for (int j = i + 1; j < n; ++j)
        {
            if (order[j] < 0 || order[j] >= MAX_KULEK || order[iLowest] < 0 || order[iLowest] >= MAX_KULEK)
            {
                Console.Print("INTERNAL ERROR in Sortuj_Kulki_Wzgledem_Ygrek(): idx is out of range!");
                return;
            }
            if (Kulki[order[j]].iY > Kulki[order[iLowest]].iY)
                iLowest = j;
        }
        const int t = order[i];
        order[i] = order[iLowest];
        order[iLowest] = t;
    }
}

static bool PROWADNICE_FallsAfterLanding(const strKulka& k)
{
    return k.iStan == KULKA_SPADA && k.bWyladowala;
}

int PROWADNICE___FallOrder()
{
    // Only the balls the slow pass moves are ordered: a pass stops balls but never starts one,
    // so nothing outside this list could need a place in it. Balls of one height stand in
    // different columns and never meet, so their order among themselves changes nothing.
    int iCount = 0;
    for (int i = 0; i < MAX_KULEK; ++i)
        if (PROWADNICE_FallsAfterLanding(Kulki[i]))
            kolejnosc_przetwarzania[iCount++] = i;
    Sortuj_Kulki_Wzgledem_Ygrek(kolejnosc_przetwarzania, iCount);
    return iCount;
}

// Whole pixels to move this update at the given speed; the fraction is kept for the next one.
static int PROWADNICE_Pixels(double* pAccumulator, double dt, double dPredkosc)
{
    *pAccumulator += dt * dPredkosc;
    const int n = static_cast<int>(floor(*pAccumulator));
    if (n > 0)
        *pAccumulator -= n;
    return n;
}

// Moves one falling ball; true when it stopped falling.
static bool PROWADNICE_Shift(strKulka& k, int n)
{
    Update_Kulka_Ruch_Po_Y(&k, n);
    return k.iStan != KULKA_SPADA;
}

void PROWADNICE___Falling(double dt, bool* pFastCollision, bool* pSlowCollision)
{
    bool bFast = false, bSlow = false;
    PROWADNICE_BeginPass();
    const int nFast = PROWADNICE_Pixels(&dPoWahadlePos, dt, SPEED_AFTER_PENDULUM);
    if (nFast > 0)
        for (strKulka& k : Kulki)
            if (k.iStan == KULKA_SPADA && !k.bWyladowala && PROWADNICE_Shift(k, nFast))
                bFast = true;

    // Lowest on screen first, so a whole column can fall together.
    const int nSlow = PROWADNICE_Pixels(&dLecaPos, dt, FALL_SPEED);
    const int iCount = nSlow > 0 ? PROWADNICE___FallOrder() : 0;
    for (int i = 0; i < iCount; ++i)
    {
        const int s = kolejnosc_przetwarzania[i];
        if (s < 0 || s >= MAX_KULEK)
        {
            Console.Printf("INTERNAL ERROR in Update_Kulki(): %d is out of range!", s);
            continue;
        }
        if (PROWADNICE_FallsAfterLanding(Kulki[s]) && PROWADNICE_Shift(Kulki[s], nSlow))
            bSlow = true;
    }
    PROWADNICE_FinishPass();
    if (pFastCollision)
        *pFastCollision = bFast;
    if (pSlowCollision)
        *pSlowCollision = bSlow;
}
