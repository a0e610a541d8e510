// The gameplay block of a save game: its field list with each field's accepted values, and the
// copy and the check that walk it.
#include "gameplay/gameplay_save.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "audio/gameplay_music.h"
#include "data/savegame.h"
#include "data/savegame_check.h"
#include "engine/interpolation.h"
#include "gameplay/promienie_swietlne.h"
#include "gameplay/prowadnice.h"
#include "gameplay/special_balls.h"
#include "gameplay/symbol_teren.h"
#include "ui/dialog_box.h"
#include "ui/fade_control.h"

namespace {

static_assert(sizeof(bool) == 1, "flags travel as one byte");

const int COLOUR_COMPONENT_MAX = 255; // one channel of the light rays' colour

// No level lasts a week, and no time, rate or countdown is longer than that.
const double TMAX = 7 * 24 * 3600.0;
const int MUSIC_SPEED_AFTER_LOADING = 500; // ms of fade-in for the resumed level's music

template <typename T> strGameplaySaveField Numbers(const char* szName, T& v, double dMin, double dMax)
{
    typedef typename std::remove_all_extents<T>::type tElement;
    static_assert(std::is_same<tElement, int32_t>::value || std::is_same<tElement, double>::value,
                  "numbers travel as int32 or double");
    return {szName, &v, static_cast<int>(sizeof(T)), GAMEPLAY_SAVE_NUMBERS, std::is_same<tElement, double>::value,
            dMin, dMax};
}

strGameplaySaveField Flag(const char* szName, bool& b)
{
    return {szName, &b, 1, GAMEPLAY_SAVE_FLAG, false, 0.0, 1.0};
}

template <typename T> strGameplaySaveField OfKind(const char* szName, T& v, eGameplaySaveKind eKind)
{
    return {szName, &v, static_cast<int>(sizeof(T)), eKind, false, 0.0, 0.0};
}

#define NUMBERS(v, lo, hi) Numbers(#v, v, lo, hi)
#define FLAG(v) Flag(#v, v)
#define OF_KIND(v, kind) OfKind(#v, v, kind)

// The block in file order (66300 bytes). State a resumed level needs is one line here, with the
// values it may hold.
const strGameplaySaveField FIELDS[] = {
    OF_KIND(Kulki, GAMEPLAY_SAVE_BALLS),
    NUMBERS(iUpdateIteration, 0, INT32_MAX),
    NUMBERS(dGamePlayTime, 0.0, TMAX),
    NUMBERS(dTimeToChangeLine, -TMAX, TMAX),
    NUMBERS(dActTimeToChangeLine, 0.0, TMAX),
    NUMBERS(dDestTimeToChangeLine, 0.0, TMAX),
    NUMBERS(dMusicActPlaying_Time, -TMAX, TMAX),
    NUMBERS(Music_ActPlaying, 0, 1),
    NUMBERS(GameOver, GRA_TRWA, SUKCES_KONIEC),
    NUMBERS(dGameOverStateCoef, 0.0, 1.0),
    NUMBERS(bCzekamyNaNowaKulkeWiszaca, 0, 1),
    NUMBERS(dOdliczanieDoNowejKulkiWiszacej, -TMAX, TMAX),
    NUMBERS(IlePodnioslemPoziomow, 0, INT32_MAX),
    NUMBERS(dPoWahadlePos, -TMAX, TMAX),
    NUMBERS(dLecaPos, -TMAX, TMAX),
    NUMBERS(ile_razy_byla_bomba_na_planszy, 0, INT32_MAX),
    NUMBERS(dTimeLeftToNextBomba, -TMAX, TMAX),
    NUMBERS(ile_razy_byl_wstrzymywacz_na_planszy, 0, INT32_MAX),
    FLAG(bWstrzymajRuchKulekIsActive),
    NUMBERS(dTimeOfZatrzymanyRuchKulek, -TMAX, TMAX),
    NUMBERS(dTimeLeftToNextWstrzymywacz, -TMAX, TMAX),
    NUMBERS(dOriginalSpeed, -TMAX, TMAX),
    NUMBERS(PromienieSwietlne_dVisibilityCoef, 0.0, 1.0),
    FLAG(PromienieSwietlne_bActive),
    NUMBERS(PromienieSwietlne_Color, 0, COLOUR_COMPONENT_MAX),
    OF_KIND(iMouseOverProwadnica, GAMEPLAY_SAVE_COLUMN),
    FLAG(bGuidesParticlesStarted),
    OF_KIND(SymbolTerenY, GAMEPLAY_SAVE_TERRAIN_Y),
    OF_KIND(InitSymbolTerenY, GAMEPLAY_SAVE_TERRAIN_Y),
    OF_KIND(SymbolColor, GAMEPLAY_SAVE_ANY),
    NUMBERS(dExplosionSoundCountdown, -TMAX, TMAX),
    FLAG(bExplosionSoundPlayed),
    OF_KIND(w, GAMEPLAY_SAVE_PENDULUM),
};
#undef NUMBERS
#undef FLAG
#undef OF_KIND

// ---------------------------------------------------------------- the level's geometry

// Where anything of the running level can be: balls and the pendulum stay within the well and
// a ball's size around it; nothing lies lower than the guard row the level starts with (the
// floor only rises, and survival's new guard row takes the old one's starting place), and a
// ball's size of margin below it.
struct strWellBounds
{
    double dLeft, dRight, dTop, dBottom;
};

strWellBounds WellBounds()
{
    strWellBounds g;
    g.dLeft = GamePlayParams.iLewaKrawedz - KULKA_SIZE;
    g.dRight = GamePlayParams.iPrawaKrawedz + KULKA_SIZE;
    g.dTop = -KULKA_SIZE;
    g.dBottom = PROWADNICE___StartGuardRowY() + KULKA_SIZE;
    return g;
}

bool InWell(const strWellBounds& g, double x, double y)
{
    return SAVEGAME_CHECK___NumberIn(x, g.dLeft, g.dRight) && SAVEGAME_CHECK___NumberIn(y, g.dTop, g.dBottom);
}

bool ColumnOrNone(int32_t c)
{
    return c == -1 || PROWADNICE___Valid(c);
}

// ---------------------------------------------------------------- the check

template <typename T> T Read(const char* p)
{
    T v;
    memcpy(&v, p, sizeof(T));
    return v;
}

bool FlagByte(const strKulka& k, size_t uiOffset)
{
    return reinterpret_cast<const unsigned char*>(&k)[uiOffset] <= 1;
}

const size_t BALL_FLAGS[] = {offsetof(strKulka, bWyladowala), offsetof(strKulka, bBomba),
                             offsetof(strKulka, bWstrzymywacz), offsetof(strKulka, bMiga),
                             offsetof(strKulka, bKandydat)};

bool InWellColumn(int iStan)
{
    return iStan == KULKA_SPADA || iStan == KULKA_ODPOCZYWA || iStan == KULKA_STRAZNIK;
}

bool BallValid(const strKulka& k, const strWellBounds& g)
{
    if (!LEVEL_STATE___ColourValid(k.iKolor) || !LEVEL_STATE___StateValid(k.iStan))
        return false;
    for (size_t uiOffset : BALL_FLAGS)
        if (!FlagByte(k, uiOffset))
            return false;
    if (k.iStan == KULKA_WOLNA)
        return true; // a free slot's leftovers are never read
    if (InWellColumn(k.iStan) ? !PROWADNICE___Valid(k.iProwadnica) : !ColumnOrNone(k.iProwadnica))
        return false;
    if (k.bBomba && k.iTypBomby != BOMBA_AREA && k.iTypBomby != BOMBA_HORIZONTAL)
        return false;
    bool bOk = InWell(g, k.dX, k.dY) && InWell(g, k.iX, k.iY);
    for (double d : {k.dZanikanie, k.dPojawianie, k.dPrzesuniecieX, k.dCzasBomby, k.dCzasWstrzymywacza, k.dMiganie})
        bOk = bOk && SAVEGAME_CHECK___NumberIn(d, -TMAX, TMAX);
    for (double d : k.dParticleTimer)
        bOk = bOk && SAVEGAME_CHECK___NumberIn(d, -TMAX, TMAX);
    return bOk;
}

bool BallsValid(const char* p, const strWellBounds& g)
{
    for (int i = 0; i < MAX_KULEK; i++)
        if (!BallValid(Read<strKulka>(p + i * sizeof(strKulka)), g))
            return false;
    return true;
}

bool PendulumValid(const strWahadlo& p, const strWellBounds& g)
{
    bool bOk = InWell(g, p.dPivotX, p.dPivotY) && InWell(g, p.dBobX, p.dBobY) &&
               SAVEGAME_CHECK___NumberIn(p.dDlugosc, 0.0, g.dBottom);
    for (double d : {p.dAmplituda, p.dPredkosc, p.dPrzyspieszenie, p.dLuk, p.dCzasProbki})
        bOk = bOk && SAVEGAME_CHECK___NumberIn(d, -TMAX, TMAX);
    return bOk;
}

bool NumbersValid(const strGameplaySaveField& f, const char* p)
{
    const int iStep = f.bDoubles ? sizeof(double) : sizeof(int32_t);
    for (int i = 0; i + iStep <= f.iSize; i += iStep)
    {
        const double v = f.bDoubles ? Read<double>(p + i) : Read<int32_t>(p + i);
        if (!SAVEGAME_CHECK___NumberIn(v, f.dMin, f.dMax))
            return false;
    }
    return true;
}

// The terrain strip sits a ball's radius above the guard row (or is not placed yet: -1).
bool TerrainYValid(int32_t y, const strWellBounds& g)
{
    return SAVEGAME_CHECK___NumberIn(y, g.dTop - KULKA_RADIUS, g.dBottom - KULKA_RADIUS);
}

bool FieldValid(const strGameplaySaveField& f, const char* p, const strWellBounds& g)
{
    switch (f.eKind)
    {
    case GAMEPLAY_SAVE_NUMBERS:
        return NumbersValid(f, p);
    case GAMEPLAY_SAVE_FLAG:
        return static_cast<unsigned char>(*p) <= 1;
    case GAMEPLAY_SAVE_ANY:
        return true;
    case GAMEPLAY_SAVE_TERRAIN_Y:
        return TerrainYValid(Read<int32_t>(p), g);
    case GAMEPLAY_SAVE_COLUMN:
        return ColumnOrNone(Read<int32_t>(p));
    case GAMEPLAY_SAVE_BALLS:
        return BallsValid(p, g);
    case GAMEPLAY_SAVE_PENDULUM:
        return PendulumValid(Read<strWahadlo>(p), g);
    }
    return false;
}

// ---------------------------------------------------------------- copying

// A flag travels as one byte, 0 or 1, whatever a file holds.
void CopyFlag(int mode, bool* b, char* buf, int* pos, int cap)
{
    uint8_t v = *b ? 1 : 0;
    KopiujDaneSaveGame(mode, reinterpret_cast<char*>(&v), 1, buf, pos, cap);
    if (mode == SAVEGAME_READ)
        *b = v != 0;
}

void NormaliseFlag(strKulka& k, size_t uiOffset)
{
    unsigned char* p = reinterpret_cast<unsigned char*>(&k) + uiOffset;
    *p = *p != 0 ? 1 : 0;
}

// A loaded number outside its range (the block was read without the check) is held at the
// range's nearer end; one that is not a number becomes 0, or the range's nearer end.
double Held(double v, double dMin, double dMax)
{
    if (std::isnan(v))
        v = 0.0;
    return v < dMin ? dMin : (v > dMax ? dMax : v);
}

void HoldNumbers(const strGameplaySaveField& f)
{
    char* p = static_cast<char*>(f.pData);
    const int iStep = f.bDoubles ? sizeof(double) : sizeof(int32_t);
    for (int i = 0; i + iStep <= f.iSize; i += iStep)
    {
        if (f.bDoubles)
        {
            const double v = Held(Read<double>(p + i), f.dMin, f.dMax);
            memcpy(p + i, &v, sizeof(v));
        }
        else
        {
            const int32_t v = rClampToInt(Read<int32_t>(p + i), static_cast<int>(f.dMin), static_cast<int>(f.dMax));
            memcpy(p + i, &v, sizeof(v));
        }
    }
}

void HoldInWell(const strWellBounds& g, double* pX, double* pY)
{
    *pX = Held(*pX, g.dLeft, g.dRight);
    *pY = Held(*pY, g.dTop, g.dBottom);
}

void HoldTimes(std::initializer_list<double*> times)
{
    for (double* p : times)
        *p = Held(*p, -TMAX, TMAX);
}

// Every flag, state, colour and column is made safe before anything indexes with it, and every
// ball that is not a free slot (whose leftovers are never read) is held in the well.
void MakeLoadedBallsSafe(const strWellBounds& g)
{
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        strKulka& k = Kulki[i];
        k.iIndex = i;
        for (size_t uiOffset : BALL_FLAGS)
            NormaliseFlag(k, uiOffset);
        if (!LEVEL_STATE___ColourValid(k.iKolor))
            k.iKolor = 0;
        k.iKlatka = ((k.iKlatka % 1024) + 1024) % 1024;
        if (k.iTypBomby != BOMBA_AREA && k.iTypBomby != BOMBA_HORIZONTAL)
            k.iTypBomby = BOMBA_AREA;
        if (!LEVEL_STATE___StateValid(k.iStan) || (InWellColumn(k.iStan) && !PROWADNICE___Valid(k.iProwadnica)))
            Init_Kulka_Oczekiwanie(i);
        else if (!PROWADNICE___Valid(k.iProwadnica))
            k.iProwadnica = -1;
        if (k.iStan == KULKA_WOLNA)
            continue;
        HoldInWell(g, &k.dX, &k.dY);
        k.iX = rClampToInt(k.iX, static_cast<int>(g.dLeft), static_cast<int>(g.dRight));
        k.iY = rClampToInt(k.iY, static_cast<int>(g.dTop), static_cast<int>(g.dBottom));
        HoldTimes({&k.dZanikanie, &k.dPojawianie, &k.dPrzesuniecieX, &k.dCzasBomby, &k.dCzasWstrzymywacza, &k.dMiganie});
        for (double& d : k.dParticleTimer)
            d = Held(d, -TMAX, TMAX);
    }
}

void MakeLoadedPendulumSafe(const strWellBounds& g)
{
    HoldInWell(g, &w.dPivotX, &w.dPivotY);
    HoldInWell(g, &w.dBobX, &w.dBobY);
    w.dDlugosc = Held(w.dDlugosc, 0.0, g.dBottom);
    HoldTimes({&w.dAmplituda, &w.dPredkosc, &w.dPrzyspieszenie, &w.dLuk, &w.dCzasProbki});
}

// A loaded block is data from a file, even when it was read without the check: every field is
// held within the values the check accepts (a phase out of range means play), so nothing the
// level draws or indexes with can run wild.
void MakeLoadedStateSafe()
{
    const strWellBounds g = WellBounds();
    if (GameOver < GRA_TRWA || GameOver > SUKCES_KONIEC)
        GameOver = GRA_TRWA;
    for (const strGameplaySaveField& f : FIELDS)
    {
        int32_t* pInt = static_cast<int32_t*>(f.pData);
        switch (f.eKind)
        {
        case GAMEPLAY_SAVE_NUMBERS:
            HoldNumbers(f);
            break;
        case GAMEPLAY_SAVE_TERRAIN_Y:
            *pInt = rClampToInt(*pInt, static_cast<int>(g.dTop) - KULKA_RADIUS,
                                static_cast<int>(g.dBottom) - KULKA_RADIUS);
            break;
        case GAMEPLAY_SAVE_COLUMN:
            *pInt = ColumnOrNone(*pInt) ? *pInt : -1;
            break;
        case GAMEPLAY_SAVE_BALLS:
            MakeLoadedBallsSafe(g);
            break;
        case GAMEPLAY_SAVE_PENDULUM:
            MakeLoadedPendulumSafe(g);
            break;
        case GAMEPLAY_SAVE_FLAG:
        case GAMEPLAY_SAVE_ANY:
            break;
        }
    }
}

// The resumed level waits, dark, behind the ready dialog.
void AfterLoad()
{
    MakeLoadedStateSafe();
    FadeControl___SetVisibilityCoef(pGamePlayFade, 1.0);
    iShutterFrameCountdown = 1;
    GAME_DIALOG_BOX___ON(pDialogBox_AreYouReady);
    GAMEPLAY_MUSIC___StartWithFadeIn(MUSIC_SPEED_AFTER_LOADING);
}

} // namespace

const strGameplaySaveField* GAMEPLAY_SAVE___Fields(int* piCount)
{
    if (piCount)
        *piCount = static_cast<int>(sizeof(FIELDS) / sizeof(FIELDS[0]));
    return FIELDS;
}

bool GAMEPLAY_SAVE___Check(const char* buf, int* pos, int cap)
{
    strSaveReader r;
    r.Init(buf, pos, cap);
    const strWellBounds g = WellBounds();
    for (const strGameplaySaveField& f : FIELDS)
    {
        const char* p = r.Take(f.iSize);
        r.Require(p && FieldValid(f, p, g));
    }
    return r.bOk;
}

void RODEDIZE_GAMEPLAY___SaveGame(int mode, char* buf, int* pos, int size)
{
    if (!buf || !pos)
        return;
    for (const strGameplaySaveField& f : FIELDS)
    {
        if (f.eKind == GAMEPLAY_SAVE_FLAG)
            CopyFlag(mode, static_cast<bool*>(f.pData), buf, pos, size);
        else
            KopiujDaneSaveGame(mode, static_cast<char*>(f.pData), f.iSize, buf, pos, size);
    }
    if (mode == SAVEGAME_READ)
        AfterLoad();
}
