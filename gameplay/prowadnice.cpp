// The columns of the well and the movement of falling balls. Balls move in whole pixels at two
// fixed speeds; a falling ball lands within 45 px (centre to centre) of the ball below it, so
// stacked balls end up 44 px apart.
#include "gameplay/prowadnice.h"

#include <cmath>
#include <cstdlib>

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

int Prowadnice[MAX_PROWADNIC];
int iNumProwadnic = 0;
int iMouseOverProwadnica = -1;
int kolejnosc_przetwarzania[MAX_KULEK];

static const int STUDNIA_SRODEK_X = 400;
static const int ZASIEG_LADOWANIA = 45;        // a falling ball stops closer than this
static const int NAJDALSZA_ODLEGLOSC = 800;
static const double SZYBKOSC_WSUWANIA = 12.0;  // the glide into the centre line takes ~1/12 s
static const int POJEDYNCZE_OD = 3, POJEDYNCZE_DO = 8;
static const int ZNACZNIK_RENDER_ORDER = 20;

// The column marker: grey strips, and red ones on pendulum levels (stronger on the background
// where the faint red would vanish).
struct strPasekZnacznika
{
    int iSzerokosc;
    uint32_t dwKolor;
};
static const strPasekZnacznika ZNACZNIK_SZARY[2] = {{36, 0x0A909090}, {32, 0x10A0A0A0}};
static const strPasekZnacznika ZNACZNIK_CZERWONY[2] = {{36, 0x18FF0000}, {34, 0x20FF0000}};
static const strPasekZnacznika ZNACZNIK_CZERWONY_MOCNY[2] = {{36, 0x28FF0000}, {34, 0x30FF0000}};
static const char* const TLO_MOCNEGO_ZNACZNIKA = "level_tlo3_05_rodedize.bmp";

static strTexture* g_pZnacznik = nullptr;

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
    if (g_pZnacznik)
        return;
    g_pZnacznik = rCreateBlankTexture(2, 2);
    rSetRenderOrderIndex(g_pZnacznik, ZNACZNIK_RENDER_ORDER);
    rUpdateTexture(g_pZnacznik);
}

void PROWADNICE___DeInit() { rDestroyTexture(&g_pZnacznik); }

bool PROWADNICE___Poprawna(int c) { return c >= 0 && c < iNumProwadnic && c < MAX_PROWADNIC; }

int PROWADNICE___Najblizsza(double x)
{
    int iNajblizsza = -1;
    int iNajmniejsza = NAJDALSZA_ODLEGLOSC;
    for (int c = 0; c < iNumProwadnic; ++c)
    {
        const int iOdleglosc = static_cast<int>(fabs(Prowadnice[c] - x));
        if (iOdleglosc < iNajmniejsza)
        {
            iNajmniejsza = iOdleglosc;
            iNajblizsza = c;
        }
    }
    return iNajblizsza;
}

// ---------------------------------------------------------------- filling the well

static void PROWADNICE_UstawPozycje(int n, int p)
{
    int x = (n % 2 == 1) ? STUDNIA_SRODEK_X - ((n - 1) / 2) * p : STUDNIA_SRODEK_X - p / 2 - ((n - 2) / 2) * p;
    for (int c = 0; c < n; ++c, x += p)
        Prowadnice[c] = x;
    iNumProwadnic = n;
}

static void PROWADNICE_PolozKulke(strKulka& k, int c, int y)
{
    k.iX = Prowadnice[c];
    k.iY = y;
    k.dX = k.iX;
    k.dY = k.iY;
    k.iStan = KULKA_ODPOCZYWA;
    k.iKolor = LosujKolorKulki();
    k.iProwadnica = c;
    k.bWyladowala = true;
    k.iKlatka = 8 * (RANDOM___Next() % 1024) % 256;
}

static bool PROWADNICE_PojedynczaKulka(int c)
{
    return LEVEL_STATE___IsLastAdventureLevel() && c >= POJEDYNCZE_OD && c <= POJEDYNCZE_DO;
}

// Places up to iKulek balls downward from y 600 starting at slot *pSlot; returns the last one.
static int PROWADNICE_WypelnijKolumne(int c, int iKulek, int* pSlot)
{
    int iOstatnia = -1;
    int y = PROWADNICE_PIERWSZY_RZAD_Y;
    for (int j = 0; j < iKulek; ++j, y += KULKA_ODSTEP_Y)
    {
        if (*pSlot > MAX_KULEK_NA_START - 1)
        {
            Console.Print("INTERNAL ERROR: i>=(MAX_KULEK-2), za malo miejsca na kulki!");
            break;
        }
        iOstatnia = *pSlot;
        PROWADNICE_PolozKulke(Kulki[iOstatnia], c, y);
        ++*pSlot;
    }
    return iOstatnia;
}

void PROWADNICE___UstawKulkiNaProwadnicach(int iIlosc, int iOdstep, int iKulekNaProwadnice)
{
    if (iIlosc < 0 || iIlosc > MAX_PROWADNIC)
    {
        Console.Printf("INTERNAL ERROR in PROWADNICE___UstawKulkiNaProwadnicach(): %d columns is out of range!", iIlosc);
        iIlosc = iIlosc < 0 ? 0 : MAX_PROWADNIC;
    }
    PROWADNICE_UstawPozycje(iIlosc, iOdstep);
    for (strKulka& k : Kulki)
        k.iKolor = 0;

    int iSlot = 0;
    int iStraznikY = -1;
    for (int c = 0; c < iIlosc; ++c)
    {
        const int iKulek = PROWADNICE_PojedynczaKulka(c) ? 1 : iKulekNaProwadnice;
        const int iStraznik = PROWADNICE_WypelnijKolumne(c, iKulek, &iSlot);
        if (iStraznik < 0)
            continue;
        // The lowest ball of each column is a guard; all guards share the first one's row.
        strKulka& g = Kulki[iStraznik];
        g.iStan = KULKA_STRAZNIK;
        g.iKolor = 0;
        if (iStraznikY < 0)
        {
            iStraznikY = g.iY;
            SYMBOL_TEREN___SetY(iStraznikY - KULKA_PROMIEN);
        }
        g.iY = iStraznikY;
        g.dY = iStraznikY;
    }
}

// ---------------------------------------------------------------- the column under the ball

static void PROWADNICE_Wsuwanie(double dt)
{
    for (strKulka& k : Kulki)
    {
        if (k.iStan != KULKA_SPADA || !PROWADNICE___Poprawna(k.iProwadnica))
            continue;
        const int iSrodek = Prowadnice[k.iProwadnica];
        if (k.iX == iSrodek)
            continue;
        if (k.dPrzesuniecieX >= 1.0)
            k.iX = iSrodek;
        else
            k.iX += static_cast<int>((iSrodek - k.iX) * k.dPrzesuniecieX);
        k.dX = k.iX;
        k.dPrzesuniecieX += dt * SZYBKOSC_WSUWANIA;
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
    int p = g_Klawisze.iProwadnica >= 0 ? g_Klawisze.iProwadnica : PROWADNICE___Najblizsza(rMousePosX);
    p += (bPrawo ? 1 : 0) - (bLewo ? 1 : 0);
    g_Klawisze.iProwadnica = p < 0 ? 0 : (p >= iNumProwadnic ? iNumProwadnic - 1 : p);
}

int PROWADNICE___CelX()
{
    if (rInputDrivenByKeys() && PROWADNICE___Poprawna(g_Klawisze.iProwadnica))
        return Prowadnice[g_Klawisze.iProwadnica];
    return rMousePosX;
}

void PROWADNICE___Update()
{
    if (!GamePlayParams.bRodedizeLevel)
        PROWADNICE_CelKlawiszy(GameState.dFrameTime);
    const double x = GamePlayParams.bRodedizeLevel ? w.dBobX : static_cast<double>(PROWADNICE___CelX());
    iMouseOverProwadnica = PROWADNICE___Najblizsza(x);
    PROWADNICE_Wsuwanie(GameState.dFrameTime);
}

static void PROWADNICE_RysujPaski(const strPasekZnacznika* pPaski, int x)
{
    for (int i = 0; i < 2; ++i)
    {
        strDrawSpriteParams p;
        p.Init();
        p.pTexture = g_pZnacznik;
        p.iX = x - pPaski[i].iSzerokosc / 2;
        p.iY = 0;
        p.iWidth = pPaski[i].iSzerokosc;
        p.iHeight = GRAPHICS_SCREEN_HEIGHT;
        p.dwColor = pPaski[i].dwKolor;
        rDrawSprite(&p);
    }
}

void PROWADNICE___Render()
{
    if (GameOver != GRA_TRWA || !g_pZnacznik || !PROWADNICE___Poprawna(iMouseOverProwadnica))
        return;
    const int x = Prowadnice[iMouseOverProwadnica];
    PROWADNICE_RysujPaski(ZNACZNIK_SZARY, x);
    if (!GamePlayParams.bRodedizeLevel)
        return;
    const bool bMocny = rStricmp(GamePlayParams.szPlikTla, TLO_MOCNEGO_ZNACZNIKA) == 0;
    PROWADNICE_RysujPaski(bMocny ? ZNACZNIK_CZERWONY_MOCNY : ZNACZNIK_CZERWONY, x);
}

// ---------------------------------------------------------------- falling and landing

static bool PROWADNICE_Podpiera(const strKulka& k)
{
    return k.iStan == KULKA_SPADA || k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK;
}

// The balls that can hold others, by column, in slot order. Built at the start of a pass over the
// well: during the resting test and the fall passes no ball changes column or starts or stops
// being able to hold others (they only move and switch between falling and resting), so the
// index stays true for the whole pass and each lookup scans one column instead of every slot.
struct strIndeksKolumn
{
    bool bAktywny;
    int iPoczatek[MAX_PROWADNIC + 1];  // column c's slots are iSloty[iPoczatek[c] .. iPoczatek[c + 1])
    int iSloty[MAX_KULEK];
    void Init()
    {
        bAktywny = false;
        for (int& i : iPoczatek)
            i = 0;
    }
};
static strIndeksKolumn g_Indeks;

static void PROWADNICE_PoliczIndeks()
{
    g_Indeks.Init();
    for (const strKulka& k : Kulki)
        if (PROWADNICE_Podpiera(k) && PROWADNICE___Poprawna(k.iProwadnica))
            ++g_Indeks.iPoczatek[k.iProwadnica + 1];
    for (int c = 0; c < MAX_PROWADNIC; ++c)
        g_Indeks.iPoczatek[c + 1] += g_Indeks.iPoczatek[c];
    int iWstaw[MAX_PROWADNIC];
    for (int c = 0; c < MAX_PROWADNIC; ++c)
        iWstaw[c] = g_Indeks.iPoczatek[c];
    for (int i = 0; i < MAX_KULEK; ++i)
        if (PROWADNICE_Podpiera(Kulki[i]) && PROWADNICE___Poprawna(Kulki[i].iProwadnica))
            g_Indeks.iSloty[iWstaw[Kulki[i].iProwadnica]++] = i;
}

// Keeps the index for a whole pass; outside a pass every lookup counts it afresh.
static void PROWADNICE_ZacznijPrzebieg()
{
    PROWADNICE_PoliczIndeks();
    g_Indeks.bAktywny = true;
}

static void PROWADNICE_ZakonczPrzebieg() { g_Indeks.bAktywny = false; }

// Slots of the balls of column c that could hold others; returns how many.
static int PROWADNICE_SlotyKolumny(int c, const int** ppSloty)
{
    if (!g_Indeks.bAktywny)
        PROWADNICE_PoliczIndeks();
    if (!PROWADNICE___Poprawna(c))
        return 0;
    *ppSloty = g_Indeks.iSloty + g_Indeks.iPoczatek[c];
    return g_Indeks.iPoczatek[c + 1] - g_Indeks.iPoczatek[c];
}

// The nearest ball below b in its column that can hold it, or null; the lowest slot wins a tie.
static strKulka* PROWADNICE_KulkaPonizej(const strKulka* b)
{
    strKulka* pNajblizsza = nullptr;
    const int* pSloty = nullptr;
    const int iCount = PROWADNICE_SlotyKolumny(b->iProwadnica, &pSloty);
    for (int i = 0; i < iCount; ++i)
    {
        strKulka& k = Kulki[pSloty[i]];
        if (&k == b || k.iProwadnica != b->iProwadnica || !PROWADNICE_Podpiera(k) || k.iY <= b->iY)
            continue;
        if (!pNajblizsza || k.iY < pNajblizsza->iY)
            pNajblizsza = &k;
    }
    return pNajblizsza;
}

void Update_Kulka_Ruch_Po_Y(strKulka* b, int n)
{
    if (!b || b->iStan != KULKA_SPADA || !PROWADNICE___Poprawna(b->iProwadnica))
        return;
    if (n < 0)
    {
        Console.Print("INTERNAL ERROR in Update_Kulka_Ruch_Po_Y(): integer_move_y<0");
        return;
    }
    const int iCel = b->iY + n;
    const strKulka* pBlokada = PROWADNICE_KulkaPonizej(b);
    int iLadowanie = -1;
    if (pBlokada)
        for (int y = b->iY; y <= iCel; ++y)
            if (pBlokada->iY - y < ZASIEG_LADOWANIA)
            {
                iLadowanie = y;
                break;
            }
    if (iLadowanie < 0)
    {
        b->iY = iCel;
        b->dY = b->iY;
        return;
    }
    b->iY = iLadowanie;
    b->dY = b->iY;
    // Riding on a falling ball keeps it falling; only something at rest stops it.
    if (pBlokada->iStan != KULKA_SPADA)
        b->iStan = KULKA_ODPOCZYWA;
    if (!b->bWyladowala)
        ZACZYNACZE___ZTejKulkiZacznijSzukanieTrojek(b->iIndex);
    b->bWyladowala = true;
}

void Update_Kulka_Odpoczynek(strKulka* b)
{
    if (!b || !PROWADNICE___Poprawna(b->iProwadnica))
        return;
    b->iX = Prowadnice[b->iProwadnica];
    b->dX = b->iX;
    const strKulka* pPonizej = PROWADNICE_KulkaPonizej(b);
    if (!pPonizej || pPonizej->iY - b->iY <= KULKA_ODSTEP_Y)
        return;
    b->iStan = KULKA_SPADA;
    const int* pSloty = nullptr;
    const int iCount = PROWADNICE_SlotyKolumny(b->iProwadnica, &pSloty);
    for (int i = 0; i < iCount; ++i)
    {
        strKulka& k = Kulki[pSloty[i]];
        if (k.iStan == KULKA_ODPOCZYWA && k.iProwadnica == b->iProwadnica && k.iY < b->iY)
            k.iStan = KULKA_SPADA;
    }
}

void PROWADNICE___TestOdpoczynku()
{
    PROWADNICE_ZacznijPrzebieg();
    for (strKulka& k : Kulki)
        if (k.iStan == KULKA_ODPOCZYWA)
            Update_Kulka_Odpoczynek(&k);
    PROWADNICE_ZakonczPrzebieg();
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
        int iNajnizsza = i;
        for (int j = i + 1; j < n; ++j)
        {
            if (order[j] < 0 || order[j] >= MAX_KULEK || order[iNajnizsza] < 0 || order[iNajnizsza] >= MAX_KULEK)
            {
                Console.Print("INTERNAL ERROR in Sortuj_Kulki_Wzgledem_Ygrek(): idx is out of range!");
                return;
            }
            if (Kulki[order[j]].iY > Kulki[order[iNajnizsza]].iY)
                iNajnizsza = j;
        }
        const int t = order[i];
        order[i] = order[iNajnizsza];
        order[iNajnizsza] = t;
    }
}

static bool PROWADNICE_SpadaPoLadowaniu(const strKulka& k)
{
    return k.iStan == KULKA_SPADA && k.bWyladowala;
}

int PROWADNICE___KolejnoscSpadania()
{
    // Only the balls the slow pass moves are ordered: a pass stops balls but never starts one,
    // so nothing outside this list could need a place in it. Balls of one height stand in
    // different columns and never meet, so their order among themselves changes nothing.
    int iCount = 0;
    for (int i = 0; i < MAX_KULEK; ++i)
        if (PROWADNICE_SpadaPoLadowaniu(Kulki[i]))
            kolejnosc_przetwarzania[iCount++] = i;
    Sortuj_Kulki_Wzgledem_Ygrek(kolejnosc_przetwarzania, iCount);
    return iCount;
}

// Whole pixels to move this update at the given speed; the fraction is kept for the next one.
static int PROWADNICE_Piksele(double* pAkumulator, double dt, double dPredkosc)
{
    *pAkumulator += dt * dPredkosc;
    const int n = static_cast<int>(floor(*pAkumulator));
    if (n > 0)
        *pAkumulator -= n;
    return n;
}

// Moves one falling ball; true when it stopped falling.
static bool PROWADNICE_Przesun(strKulka& k, int n)
{
    Update_Kulka_Ruch_Po_Y(&k, n);
    return k.iStan != KULKA_SPADA;
}

void PROWADNICE___Spadanie(double dt, bool* pSzybkaKolizja, bool* pWolnaKolizja)
{
    bool bSzybka = false, bWolna = false;
    PROWADNICE_ZacznijPrzebieg();
    const int nSzybko = PROWADNICE_Piksele(&dPoWahadlePos, dt, PREDKOSC_PO_WAHADLE);
    if (nSzybko > 0)
        for (strKulka& k : Kulki)
            if (k.iStan == KULKA_SPADA && !k.bWyladowala && PROWADNICE_Przesun(k, nSzybko))
                bSzybka = true;

    // Lowest on screen first, so a whole column can fall together.
    const int nWolno = PROWADNICE_Piksele(&dLecaPos, dt, PREDKOSC_SPADANIA);
    const int iCount = nWolno > 0 ? PROWADNICE___KolejnoscSpadania() : 0;
    for (int i = 0; i < iCount; ++i)
    {
        const int s = kolejnosc_przetwarzania[i];
        if (s < 0 || s >= MAX_KULEK)
        {
            Console.Printf("INTERNAL ERROR in Update_Kulki(): %d is out of range!", s);
            continue;
        }
        if (PROWADNICE_SpadaPoLadowaniu(Kulki[s]) && PROWADNICE_Przesun(Kulki[s], nWolno))
            bWolna = true;
    }
    PROWADNICE_ZakonczPrzebieg();
    if (pSzybkaKolizja)
        *pSzybkaKolizja = bSzybka;
    if (pWolnaKolizja)
        *pWolnaKolizja = bWolna;
}
