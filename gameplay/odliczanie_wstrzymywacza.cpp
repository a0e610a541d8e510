// Stop countdown display.
#include "gameplay/odliczanie_wstrzymywacza.h"

#include <cmath>

#include "engine/interpolation.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"
#include "gameplay/effects_save.h"
#include "gameplay/level_state.h"
#include "ui/generated_textures.h"
#include "ui/interface_common_resources.h"
#include "ui/particle_system.h"

namespace {

const char* const PLIK_WSKAZNIKA = "wstrzymywacz_render.bmp";
const char* const PLIK_POSWIATY = "kulki_alpha.bmp";
const int RENDER_ORDER_WSKAZNIKA = 31;
const int RENDER_ORDER_PASKA = 32;
const int RENDER_ORDER_ISKRY = 33;
const int RENDER_ORDER_POSWIATY = 29;
const int RENDER_ORDER_PIERSCIENI = 25;
const int ISKRA_ROZMIAR = 64;
const double PELNY_KAT = 2.0 * M_PI;
// The gauge at the left edge: its centre, and the bar from the bottom up.
const int WSKAZNIK_X = 65, WSKAZNIK_Y = 300;
const int PASEK_X = 54, PASEK_SZEROKOSC = 22, PASEK_DOL = 395, PASEK_WYSOKOSC = 187;
const uint32_t KOLOR_WSKAZNIKA = 0xB0FFFFFFu;
const int ALPHA_PASKA = 0xB0;
// Where the trail ends, and the path the fading sparks run along.
const int CEL_X = 65, CEL_Y = 395;
const int ZANIK_OD_Y = 200, ZANIK_DO_Y = 400;
const double TEMPO_SLADU = 3.3;          // the trail and the fade last about 0.3 s
const double KROK_SLADU_PX = 10.0;
const double KROK_SLADU_W_MIEJSCU = 0.02;
const double ODSTEP_ZANIKU = 0.02;
const double MAX_KROK = 0.1;             // the longest frame time
const int ISKIER_ZANIKU = 5;
const int ROZRZUT_ZANIKU = 5;
// Phases of the marked ball's glow and rings, radians per second.
const double TEMPO_POSWIATY = 16.0, TEMPO_PIERSCIENIA1 = 2.0, TEMPO_PIERSCIENIA2 = 3.0;
const double OBROT_DUZEGO = 0.5;
const char* const PLIK_NAZNACZENIA = "percussion_flourish_02.wav";
const char* const PLIK_STARTU = "scifi_general24_edited_3.wav";
const char* const PLIK_TYKNIECIA = "generalclick20_stereo_only_left.wav";
const char* const PLIK_KONCA = "scifi_general24_edited_4_zanikanie_wstrzymywacza.wav";

struct strStan
{
    double dValue, dSpeed, dFadeInCoef, dFadeOutCoef;
    int32_t kulkaX, kulkaY, kulkaKolor, state;
    double dNextParticleTime, dRozwietlenieTime, dSzachownicaTime1, dSzachownicaTime2;
    void Init() { *this = {0.0, 0.0, 0.0, 0.0, 0, 0, 0, ODLICZANIE_OFF, 0.0, 0.0, 0.0, 0.0}; }
};

bool g_bInitted = false;
strStan g;
int g_iTykniecia = 0, g_iZakonczenia = 0;
strTexture* g_pWskaznik = nullptr;
strTexture* g_pPasek = nullptr;
strTexture* g_pIskra = nullptr;
strTexture* g_pPoswiata = nullptr;
strTexture* g_pPierscienDuzy = nullptr;
strTexture* g_pPierscienMaly = nullptr;
strParticleParams g_Iskra;
strEffectSound g_Naznaczenie, g_Start, g_Tykniecie, g_Koniec;

void Obroc(double* pd, double dPrzyrost)
{
    *pd += dPrzyrost;
    if (*pd >= PELNY_KAT)
        *pd -= PELNY_KAT;
}

// A random offset within +-(iSpread / 2); a spread of 0 draws nothing.
int Rozrzut(int iSpread) { return iSpread > 0 ? RANDOM___Next() % (iSpread + 1) - iSpread / 2 : 0; }

void Iskra(int x, int y, uint32_t dwColor)
{
    g_Iskra.dPosX = x;
    g_Iskra.dPosY = y;
    g_Iskra.dwColor = dwColor;
    StartParticle(&g_Iskra);
}

void KoniecLiczenia()
{
    g.dValue = 1.0;
    g.state = ODLICZANIE_ZANIKA;
    g.dFadeOutCoef = 0.0;
    g.dNextParticleTime = 0.0;
    ++g_iZakonczenia;
    SOUND_EFFECT___Play(&g_Koniec);
}

// One cluster of the trail, f of the way from the ball to the gauge.
void Gromada(double f, double dGdzie)
{
    int x = 0, y = 0;
    GetPointBetweenLinear(g.kulkaX, g.kulkaY, CEL_X, CEL_Y, dGdzie, &x, &y);
    const int iCount = 5 + static_cast<int>(5.0 * f);
    const int iSpread = 2 + static_cast<int>(20.0 * f);
    const uint32_t rg = static_cast<uint32_t>((static_cast<int>(90.0 * f) + 63) % 256);
    const uint32_t b = static_cast<uint32_t>((static_cast<int>(90.0 * f) + 163) % 256);
    for (int i = 0; i < iCount; ++i)
    {
        const int dx = Rozrzut(iSpread);
        const int dy = Rozrzut(iSpread);
        Iskra(x + dx, y + dy, 0xFF000000u | rg << 16 | rg << 8 | b);
    }
}

void Slad(double dt)
{
    const double dx = CEL_X - g.kulkaX, dy = CEL_Y - g.kulkaY;
    const double dOdleglosc = std::sqrt(dx * dx + dy * dy);
    const double dKrok = dOdleglosc > 0.0 ? KROK_SLADU_PX / dOdleglosc : KROK_SLADU_W_MIEJSCU;
    while (g.dNextParticleTime < g.dFadeInCoef)
    {
        Gromada(g.dFadeInCoef, g.dNextParticleTime);
        g.dNextParticleTime += dKrok;
    }
    g.dFadeInCoef += dt * TEMPO_SLADU;
    if (g.dFadeInCoef > 1.0)
    {
        g.dFadeInCoef = 1.0;
        g.state = ODLICZANIE_LICZY;
    }
}

void Zanik(double dt)
{
    g.dNextParticleTime -= dt;
    if (g.dNextParticleTime < 0.0)
    {
        g.dNextParticleTime = ODSTEP_ZANIKU;
        int y = 0;
        GetPointBetweenLinear(CEL_X, ZANIK_OD_Y, CEL_X, ZANIK_DO_Y, g.dFadeOutCoef, nullptr, &y);
        for (int i = 0; i < ISKIER_ZANIKU; ++i)
        {
            const int dx = Rozrzut(2 * ROZRZUT_ZANIKU);
            const int dy = Rozrzut(2 * ROZRZUT_ZANIKU);
            const uint32_t rg = static_cast<uint32_t>(63 + RANDOM___Next() % 60);
            Iskra(CEL_X + dx, y + dy, 0xFF0000FFu | rg << 16 | rg << 8);
        }
    }
    g.dFadeOutCoef += dt * TEMPO_SLADU;
    if (g.dFadeOutCoef > 1.0)
        g.state = ODLICZANIE_OFF;
}

void Liczenie(double dt)
{
    const int iPrzed = static_cast<int>(std::floor(g.dValue * ODLICZANIE_TYKNIEC));
    g.dValue += g.dSpeed * dt;
    if (g.dValue < 0.0)
        g.dValue = 0.0;
    const bool bKoniec = g.dValue >= 1.0;
    if (bKoniec)
        g.dValue = 1.0;
    if (static_cast<int>(std::floor(g.dValue * ODLICZANIE_TYKNIEC)) != iPrzed)
    {
        ++g_iTykniecia;
        SOUND_EFFECT___Play(&g_Tykniecie);
    }
    if (bKoniec)
        KoniecLiczenia();
}

void Wycentrowany(strTexture* t, int x, int y, uint32_t dwColor, double dKat)
{
    if (!t)
        return;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = t;
    s.iX = x - t->iWidth / 2;
    s.iY = y - t->iHeight / 2;
    s.dwColor = dwColor;
    s.bTransform = dKat != 0.0;
    s.dAngle = dKat;
    s.dPivotX = x;
    s.dPivotY = y;
    rDrawSprite(&s);
}

void RysujWskaznik()
{
    const double v = g.dValue;
    uint32_t dwTlo = KOLOR_WSKAZNIKA;
    uint32_t dwPasek = rMakeColor(ALPHA_PASKA, (static_cast<int>(30.0 * v) + 223) % 256,
                                  (static_cast<int>(70.0 * v) + 15) % 256, (static_cast<int>(70.0 * v) + 15) % 256);
    if (g.state == ODLICZANIE_SLAD || g.state == ODLICZANIE_ZANIKA)
    {
        const double f = g.state == ODLICZANIE_SLAD ? g.dFadeInCoef : 1.0 - g.dFadeOutCoef;
        FadeAlphaValue(&dwTlo, f);
        FadeAlphaValue(&dwPasek, f);
    }
    if (g_pWskaznik)
        Wycentrowany(g_pWskaznik, WSKAZNIK_X, WSKAZNIK_Y, dwTlo, 0.0);
    const int h = static_cast<int>(PASEK_WYSOKOSC * v);
    if (h > 0)
        INTERFACE_COMMON_RESOURCES___DrawRect(g_pPasek, PASEK_X, static_cast<int>(PASEK_DOL - PASEK_WYSOKOSC * v), PASEK_SZEROKOSC, h, dwPasek);
}

void RysujNaznaczona()
{
    const uint32_t rgb = LEVEL_STATE___KolorPoprawny(g.kulkaKolor) ? KOLORY_KULEK[g.kulkaKolor] & 0x00FFFFFFu
                                                                         : 0x00FFFFFFu;
    int v = static_cast<int>(std::sin(g.dRozwietlenieTime) * 50.0 + 50.0);
    v = v < 0 ? 0 : (v > 255 ? 255 : v);
    Wycentrowany(g_pPoswiata, g.kulkaX, g.kulkaY, static_cast<uint32_t>(v) << 24 | rgb, 0.0);
    Wycentrowany(g_pPierscienDuzy, g.kulkaX, g.kulkaY, 0xFF000000u | rgb, g.dSzachownicaTime1 * OBROT_DUZEGO);
    Wycentrowany(g_pPierscienMaly, g.kulkaX, g.kulkaY, 0xFF000000u | rgb, g.dSzachownicaTime2);
}

strTexture* Wczytany(const char* szPlik, int iRenderOrder, bool bMaska, bool bAddytywny)
{
    strTexture* t = rLoadTexture(szPlik);
    if (!t)
        return nullptr;
    if (bMaska)
        rAddAlphaMaskToTextureBMP(t);
    t->bAdditive = bAddytywny;
    rSetRenderOrderIndex(t, iRenderOrder);
    rUpdateTexture(t);
    return t;
}

strTexture* Pierscien(int iSize, int iPlamek, int iPromien, int iPlamka, const char* szName)
{
    strTexture* t = GenerateTexture_Szachownica2Circle(iSize, iPlamek, iPromien, iPlamka);
    PARTICLE_SYSTEM___PrepareTexture(t, szName, RENDER_ORDER_PIERSCIENI);
    return t;
}

} // namespace

void ODLICZANIE_WSTRZYMYWACZA___Init()
{
    if (g_bInitted)
        return;
    g.Init();
    g_pWskaznik = Wczytany(PLIK_WSKAZNIKA, RENDER_ORDER_WSKAZNIKA, true, false);
    g_pPoswiata = Wczytany(PLIK_POSWIATY, RENDER_ORDER_POSWIATY, false, true);
    g_pPasek = rCreateBlankTexture(2, 2);
    if (g_pPasek)
    {
        rSetRenderOrderIndex(g_pPasek, RENDER_ORDER_PASKA);
        rUpdateTexture(g_pPasek);
    }
    g_pIskra = GenerateTexture_Circle(ISKRA_ROZMIAR, ISKRA_ROZMIAR);
    PARTICLE_SYSTEM___PrepareTexture(g_pIskra, "texture_odliczanie_particle", RENDER_ORDER_ISKRY);
    g_pPierscienDuzy = Pierscien(96, 8, 23, 10, "texture_odliczanie_ring_large");
    g_pPierscienMaly = Pierscien(64, 20, 25, 4, "texture_odliczanie_ring_small");
    SOUND_EFFECT___Load(&g_Naznaczenie, PLIK_NAZNACZENIA, 1.0);
    SOUND_EFFECT___Load(&g_Start, PLIK_STARTU, 1.0);
    SOUND_EFFECT___Load(&g_Tykniecie, PLIK_TYKNIECIA, 1.0);
    SOUND_EFFECT___Load(&g_Koniec, PLIK_KONCA, 1.0);
    PARTICLE_SYSTEM___InitTemplate(&g_Iskra, "odliczanie_particle", g_pIskra, 0.02, 0.1, 0.35);
    g_Iskra.bScaleWithPhase = true;
    PARTICLE_SYSTEM___RandomDirection(&g_Iskra, 5.0, 20.0);
    g_iTykniecia = g_iZakonczenia = 0;
    g_bInitted = true;
}

void ODLICZANIE_WSTRZYMYWACZA___DeInit()
{
    strTexture** TEKSTURY[] = {&g_pWskaznik, &g_pPasek, &g_pIskra, &g_pPoswiata, &g_pPierscienDuzy, &g_pPierscienMaly};
    for (strTexture** pp : TEKSTURY)
        rDestroyTexture(pp);
    strEffectSound* DZWIEKI[] = {&g_Naznaczenie, &g_Start, &g_Tykniecie, &g_Koniec};
    for (strEffectSound* d : DZWIEKI)
        SOUND_EFFECT___Destroy(d);
    g_Iskra.Init();
    g.Init();
    g_bInitted = false;
}

void ODLICZANIE_WSTRZYMYWACZA___Reset()
{
    g.state = ODLICZANIE_OFF;
    g.dValue = g.dFadeInCoef = g.dFadeOutCoef = g.dNextParticleTime = 0.0;
}

void ODLICZANIE_WSTRZYMYWACZA___NaznaczKulke(int x, int y, int iKolor, bool bSound)
{
    if (bSound)
        SOUND_EFFECT___Play(&g_Naznaczenie);
    g.state = ODLICZANIE_NAZNACZONA;
    g.kulkaX = x;
    g.kulkaY = y;
    g.kulkaKolor = iKolor;
    g.dRozwietlenieTime = g.dSzachownicaTime1 = g.dSzachownicaTime2 = 0.0;
}

void ODLICZANIE_WSTRZYMYWACZA___SetPositionNaznaczonejKulki(int x, int y)
{
    g.kulkaX = x;
    g.kulkaY = y;
}

void ODLICZANIE_WSTRZYMYWACZA___StartCounting(double dDuration, int x, int y)
{
    g.state = ODLICZANIE_SLAD;
    g.dFadeInCoef = g.dFadeOutCoef = 0.0;
    // A count without length is over at the next update.
    g.dValue = dDuration > 0.0 ? 0.0 : 1.0;
    g.dSpeed = dDuration > 0.0 ? 1.0 / dDuration : 0.0;
    g.kulkaX = x;
    g.kulkaY = y;
    g.dNextParticleTime = 0.0;
    SOUND_EFFECT___Play(&g_Start);
}

void ODLICZANIE_WSTRZYMYWACZA___FinishCounting()
{
    if (g.state == ODLICZANIE_SLAD || g.state == ODLICZANIE_LICZY)
        KoniecLiczenia();
}

void ODLICZANIE_WSTRZYMYWACZA___Update(double dt)
{
    switch (g.state)
    {
    case ODLICZANIE_NAZNACZONA:
        Obroc(&g.dRozwietlenieTime, dt * TEMPO_POSWIATY);
        Obroc(&g.dSzachownicaTime1, dt * TEMPO_PIERSCIENIA1);
        Obroc(&g.dSzachownicaTime2, dt * TEMPO_PIERSCIENIA2);
        break;
    case ODLICZANIE_SLAD:
        Liczenie(dt);
        if (g.state == ODLICZANIE_SLAD)
            Slad(dt);
        break;
    case ODLICZANIE_LICZY:
        Liczenie(dt);
        break;
    case ODLICZANIE_ZANIKA:
        Zanik(dt);
        break;
    default:
        break;
    }
}

void ODLICZANIE_WSTRZYMYWACZA___Render()
{
    if (g.state == ODLICZANIE_NAZNACZONA)
        RysujNaznaczona();
    else if (g.state != ODLICZANIE_OFF)
        RysujWskaznik();
}

int ODLICZANIE_WSTRZYMYWACZA___Stan() { return g.state; }
double ODLICZANIE_WSTRZYMYWACZA___Wartosc() { return g.dValue; }
int ODLICZANIE_WSTRZYMYWACZA___IleTykniec() { return g_iTykniecia; }
int ODLICZANIE_WSTRZYMYWACZA___IleZakonczen() { return g_iZakonczenia; }

bool ODLICZANIE_WSTRZYMYWACZA___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strBlokEfektu b;
    if (!EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    strStan s = g;
    // Progress and fades are fractions; the particle timer is a fraction of the trail or a short
    // countdown (a far-off value would make the trail loop run on).
    EFFECTS_SAVE___LiczbaWZakresie(&b, &s.dValue, 0.0, 1.0);
    EFFECTS_SAVE___Liczba(&b, &s.dSpeed);
    EFFECTS_SAVE___LiczbaWZakresie(&b, &s.dFadeInCoef, 0.0, 1.0);
    EFFECTS_SAVE___LiczbaWZakresie(&b, &s.dFadeOutCoef, 0.0, 1.0 + TEMPO_SLADU * MAX_KROK);
    EFFECTS_SAVE___Int(&b, &s.kulkaX, -EFFECTS_SAVE_MAX_POZYCJA, EFFECTS_SAVE_MAX_POZYCJA);
    EFFECTS_SAVE___Int(&b, &s.kulkaY, -EFFECTS_SAVE_MAX_POZYCJA, EFFECTS_SAVE_MAX_POZYCJA);
    EFFECTS_SAVE___Int(&b, &s.kulkaKolor, INT32_MIN, INT32_MAX);
    EFFECTS_SAVE___Int(&b, &s.state, ODLICZANIE_OFF, ODLICZANIE_ZANIKA);
    EFFECTS_SAVE___LiczbaWZakresie(&b, &s.dNextParticleTime, -MAX_KROK, 1.0 + KROK_SLADU_PX);
    EFFECTS_SAVE___Liczba(&b, &s.dRozwietlenieTime);
    EFFECTS_SAVE___Liczba(&b, &s.dSzachownicaTime1);
    EFFECTS_SAVE___Liczba(&b, &s.dSzachownicaTime2);
    if (!EFFECTS_SAVE___End(&b, ODLICZANIE_SAVE_BYTES, "ODLICZANIE_WSTRZYMYWACZA___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Odczyt(&b))
        g = s;
    return true;
}
