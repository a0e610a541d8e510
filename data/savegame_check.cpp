// Checks of the gameplay and player blocks of a save: a plain reader over the bytes and the
// ranges the gameplay accepts.
#include "data/savegame_check.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "data/player.h"
#include "engine/graphics_device.h"
#include "gameplay/prowadnice.h"
#include "gameplay/level_state.h"
#include "gameplay/special_balls.h"

namespace {

const int KOLOR_SKLADOWA_MAX = 255;
const int LINIE_PROMIENI = 6;
const int KOLORY_PROMIENI = 3;
// Balls and the pendulum stay within the well and a ball's size around it; the guards of the
// bottom row may sit up to a screen below it while the floor rises.
const double MARGINES_STUDNI = KULKA_ROZMIAR;
const double DOL_STUDNI = 2.0 * GRAPHICS_SCREEN_HEIGHT;
const double GORA_STUDNI = -KULKA_ROZMIAR;
// No level lasts a week, and no rate or countdown is longer than that.
const double NAJDLUZSZY_CZAS = 7 * 24 * 3600.0;

// Reads typed values; any read past the block's room clears bOk and returns zeros.
struct strCzytnik
{
    const char* pBuf;
    int* pPos;
    int iCap;
    bool bOk;

    void Bajty(void* pOut, int n)
    {
        memset(pOut, 0, static_cast<size_t>(n));
        if (!bOk || *pPos < 0 || static_cast<long long>(*pPos) + n >= iCap)
        {
            bOk = false;
            return;
        }
        memcpy(pOut, pBuf + *pPos, static_cast<size_t>(n));
        *pPos += n;
    }
    int32_t Int()
    {
        int32_t v;
        Bajty(&v, sizeof(v));
        return v;
    }
    double Double()
    {
        double v;
        Bajty(&v, sizeof(v));
        return v;
    }
    // A flag is stored as one byte, 0 or 1.
    void Flaga()
    {
        unsigned char c;
        Bajty(&c, 1);
        Wymagaj(c <= 1);
    }
    void IntW(int lo, int hi)
    {
        int32_t v = Int();
        Wymagaj(v >= lo && v <= hi);
    }
    void DoubleW(double lo, double hi)
    {
        double v = Double();
        Wymagaj(std::isfinite(v) && v >= lo && v <= hi);
    }
    void Wymagaj(bool b)
    {
        bOk = bOk && b;
    }
};

bool Skonczona(double v, double lo, double hi)
{
    return std::isfinite(v) && v >= lo && v <= hi;
}

bool WStudni(double x, double y)
{
    return Skonczona(x, GamePlayParams.iLewaKrawedz - MARGINES_STUDNI, GamePlayParams.iPrawaKrawedz + MARGINES_STUDNI) &&
           Skonczona(y, GORA_STUDNI, DOL_STUDNI);
}

bool FlagaBajtu(const strKulka& k, size_t uiOffset)
{
    return reinterpret_cast<const unsigned char*>(&k)[uiOffset] <= 1;
}

bool KulkaPoprawna(const strKulka& k)
{
    if (!LEVEL_STATE___KolorPoprawny(k.iKolor) || !LEVEL_STATE___StanPoprawny(k.iStan))
        return false;
    for (size_t uiOffset : {offsetof(strKulka, bWyladowala), offsetof(strKulka, bBomba),
                            offsetof(strKulka, bWstrzymywacz), offsetof(strKulka, bMiga), offsetof(strKulka, bKandydat)})
        if (!FlagaBajtu(k, uiOffset))
            return false;
    if (k.iStan == KULKA_WOLNA)
        return true; // a free slot's leftovers are never read
    const bool bWStudni = k.iStan == KULKA_SPADA || k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK;
    if (bWStudni && !PROWADNICE___Poprawna(k.iProwadnica))
        return false;
    if (k.iProwadnica != -1 && !PROWADNICE___Poprawna(k.iProwadnica))
        return false;
    if (k.bBomba && k.iTypBomby != BOMBA_OBSZAROWA && k.iTypBomby != BOMBA_POZIOMA)
        return false;
    bool bOk = WStudni(k.dX, k.dY) && WStudni(k.iX, k.iY);
    for (double d : {k.dZanikanie, k.dPojawianie, k.dPrzesuniecieX, k.dCzasBomby, k.dCzasWstrzymywacza, k.dMiganie})
        bOk = bOk && Skonczona(d, -NAJDLUZSZY_CZAS, NAJDLUZSZY_CZAS);
    for (double d : k.dParticleTimer)
        bOk = bOk && Skonczona(d, -NAJDLUZSZY_CZAS, NAJDLUZSZY_CZAS);
    return bOk;
}

void SprawdzWahadlo(strCzytnik* c)
{
    strWahadlo p;
    c->Bajty(&p, sizeof(p));
    c->Wymagaj(WStudni(p.dPivotX, p.dPivotY) && WStudni(p.dBobX, p.dBobY));
    c->Wymagaj(Skonczona(p.dDlugosc, 0.0, GRAPHICS_SCREEN_HEIGHT));
    for (double d : {p.dAmplituda, p.dPredkosc, p.dPrzyspieszenie, p.dLuk, p.dCzasProbki})
        c->Wymagaj(Skonczona(d, -NAJDLUZSZY_CZAS, NAJDLUZSZY_CZAS));
}

} // namespace

bool SAVEGAME_CHECK___Gameplay(const char* buf, int* pos, int cap)
{
    strCzytnik c = {buf, pos, cap, buf && pos};
    const double T = NAJDLUZSZY_CZAS;
    for (int i = 0; i < MAX_KULEK && c.bOk; i++)
    {
        strKulka k;
        c.Bajty(&k, sizeof(k));
        c.Wymagaj(KulkaPoprawna(k));
    }
    c.IntW(0, INT32_MAX);           // iUpdateIteration
    c.DoubleW(0.0, T);              // dGamePlayTime
    c.DoubleW(-T, T);               // dTimeToChangeLine
    c.DoubleW(0.0, T);              // dActTimeToChangeLine
    c.DoubleW(0.0, T);              // dDestTimeToChangeLine
    c.DoubleW(-T, T);               // dMusicActPlaying_Time
    c.IntW(0, 1);                   // Music_ActPlaying
    c.IntW(GRA_TRWA, SUKCES_KONIEC); // GameOver
    c.DoubleW(0.0, 1.0);            // dGameOverStateCoef
    c.IntW(0, 1);                   // bCzekamyNaNowaKulkeWiszaca
    c.DoubleW(-T, T);               // dOdliczanieDoNowejKulkiWiszacej
    c.IntW(0, INT32_MAX);           // IlePodnioslemPoziomow
    c.DoubleW(-T, T);               // dPoWahadlePos
    c.DoubleW(-T, T);               // dLecaPos
    c.IntW(0, INT32_MAX);           // ile_razy_byla_bomba_na_planszy
    c.DoubleW(-T, T);               // dTimeLeftToNextBomba
    c.IntW(0, INT32_MAX);           // ile_razy_byl_wstrzymywacz_na_planszy
    c.Flaga();                      // bWstrzymajRuchKulekIsActive
    c.DoubleW(-T, T);               // dTimeOfZatrzymanyRuchKulek
    c.DoubleW(-T, T);               // dTimeLeftToNextWstrzymywacz
    for (int i = 0; i < LINIE_PROMIENI; i++)
        c.DoubleW(-T, T);           // dOriginalSpeed
    c.DoubleW(0.0, 1.0);            // light rays' visibility
    c.Flaga();                      // light rays on
    for (int i = 0; i < KOLORY_PROMIENI; i++)
        c.IntW(0, KOLOR_SKLADOWA_MAX);
    const int32_t iKursor = c.Int(); // iMouseOverProwadnica
    c.Wymagaj(iKursor == -1 || PROWADNICE___Poprawna(iKursor));
    c.Flaga();                      // column particles started
    c.IntW(-GRAPHICS_SCREEN_HEIGHT, 2 * GRAPHICS_SCREEN_HEIGHT); // SymbolTerenY
    c.IntW(-GRAPHICS_SCREEN_HEIGHT, 2 * GRAPHICS_SCREEN_HEIGHT); // InitSymbolTerenY
    c.Int();                        // SymbolColor: any colour
    c.DoubleW(-T, T);               // explosion-sound countdown
    c.Flaga();                      // explosion sound played
    SprawdzWahadlo(&c);
    return c.bOk;
}

bool SAVEGAME_CHECK___Player(const char* buf, int* pos, int cap)
{
    strCzytnik c = {buf, pos, cap, buf && pos};
    c.IntW(0, INT32_MAX); // iLives
    c.IntW(0, INT32_MAX); // iScore
    c.IntW(0, INT32_MAX); // iLevelScore
    c.IntW(0, INT32_MAX); // iLevelTime
    return c.bOk;
}
