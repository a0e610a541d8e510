// The shutter: its states and openness, the eight blades cut from the level background, the
// sparks along their edges and the three sounds.
#include "gameplay/migawka.h"

#include <cmath>

#include "audio/sound_system.h"
#include "engine/graphics_device.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

namespace {

const double OTWIERANIE_NA_SEKUNDE = 0.7625;
const double ZAMYKANIE_NA_SEKUNDE = 0.55;
const double PRZYSPIESZENIE_ZAMYKANIA = 0.15;

const int ILOSC_CZESCI = 8;
const int SRODEK_X = 400;
const int SRODEK_Y = 300;
const double ROZWARCIE = 145.0;           // blade travel at full openness
const double PROMIEN_ZEWN = 100.0;
const double PROMIEN_ZEWN_NA_ROZWARCIE = 3.2;
const double PROMIEN_WEWN = 50.0;
const double PROMIEN_WEWN_NA_ROZWARCIE = 3.0;
const double SKRET_ZEWN = 0.001;          // the blades turn a little as they open
const double SKRET_WEWN = 0.005;

const char* const TLO_OSTRZY = "level_tlo_03.bmp";
const int ORDER_OSTRZA = 500;
const int ORDER_ISKRY = 501;
const int ROZMIAR_ISKRY = 64;

const double ODSTEP_ISKIER = 0.04;
const double ISKRA_FADE_IN = 0.05;
const double ISKRA_ZYCIE = 0.08;
const double ISKRA_FADE_OUT = 0.7;
const uint32_t ISKRA_ZEWNETRZNA = 0xFFFF2F2F;
const double SZAROSC_PROG = 0.3;
const double SZAROSC_WZMOCNIENIE = 1.7;

const double GLOSNOSC_ZAMKNIECIA = 0.95;

struct strStraznikCzesc
{
    double dZewnX, dZewnY;  // outer point: the blade's corner
    double dWewnX, dWewnY;  // inner point: the direction of its edge
    void Init()
    {
        dZewnX = 1800;
        dZewnY = 1600;
        dWewnX = 2800;
        dWewnY = 2600;
    }
};

strStraznikCzesc g_Czesci[ILOSC_CZESCI];
strTexture* g_pOstrze = nullptr;
strTexture* g_pIskra = nullptr;
strParticleParams g_Iskra;
double g_dOdliczanieIskier = 0.0;
double g_dMovingSpeed = 1.0;
int g_iStateBeforePause = MIGAWKA_OTWARTA;
strEffectSound g_DzwiekZamykania;
strEffectSound g_DzwiekZamkniecia;
strEffectSound g_DzwiekOtwierania;

strTexture* ZrobOstrze()
{
    strTexture* pZrodlo = rLoadTexture(TLO_OSTRZY);
    strTexture* t = rCreateBlankTexture(GRAPHICS_SCREEN_WIDTH, GRAPHICS_SCREEN_HEIGHT);
    if (t && t->data && pZrodlo && pZrodlo->data && pZrodlo->iWidth > 0 && pZrodlo->iHeight > 0)
        for (int y = 0; y < t->iHeight; ++y)
            for (int x = 0; x < t->iWidth; ++x)
                t->data[y * t->iWidth + x] =
                    pZrodlo->data[(y % pZrodlo->iHeight) * pZrodlo->iWidth + x % pZrodlo->iWidth];
    rDestroyTexture(&pZrodlo);
    rUpdateTexture(t);
    rSetRenderOrderIndex(t, ORDER_OSTRZA);
    return t;
}

void UstawGeometrie()
{
    const double r = MIGAWKA_COEF * ROZWARCIE;
    const double dZewn = PROMIEN_ZEWN + PROMIEN_ZEWN_NA_ROZWARCIE * r;
    const double dWewn = PROMIEN_WEWN + PROMIEN_WEWN_NA_ROZWARCIE * r;
    for (int i = 0; i < ILOSC_CZESCI; ++i)
    {
        const double b = 2.0 * M_PI * i / ILOSC_CZESCI;
        strStraznikCzesc& c = g_Czesci[i];
        c.dZewnX = SRODEK_X + dZewn * sin(SKRET_ZEWN * r + b);
        c.dZewnY = SRODEK_Y + dZewn * cos(SKRET_ZEWN * r + b);
        c.dWewnX = SRODEK_X + dWewn * sin(SKRET_WEWN * r + b);
        c.dWewnY = SRODEK_Y + dWewn * cos(SKRET_WEWN * r + b);
    }
}

double Obetnij01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

void StartujIskre(double x, double y, uint32_t dwKolor)
{
    g_Iskra.dPosX = static_cast<int>(x);
    g_Iskra.dPosY = static_cast<int>(y);
    g_Iskra.dwColor = dwKolor;
    g_Iskra.bRandomColor = false;
    StartParticle(&g_Iskra);
}

// Sparks fly from the blades' edges while they move; closing, the inner ones dim and shorten
// as the iris shuts.
void EmitujIskry(double dt)
{
    const bool bOtwiera = MigawkaState == MIGAWKA_OTWIERA_SIE;
    g_dOdliczanieIskier -= dt;
    if (g_dOdliczanieIskier > 0.0)
        return;
    g_dOdliczanieIskier = ODSTEP_ISKIER;
    uint32_t g = 255;
    double dSkala = 1.0;
    if (!bOtwiera)
    {
        const double k = (MIGAWKA_COEF - SZAROSC_PROG) * SZAROSC_WZMOCNIENIE;
        int iG = static_cast<int>(k * 255);
        g = static_cast<uint32_t>(iG < 0 ? 0 : (iG > 255 ? 255 : iG));
        dSkala = Obetnij01(1.0 - k);
    }
    g_Iskra.dFadeInTime = ISKRA_FADE_IN * dSkala;
    g_Iskra.dLiveTime = ISKRA_ZYCIE * dSkala;
    g_Iskra.dFadeOutTime = ISKRA_FADE_OUT * dSkala;
    const uint32_t dwSzary = 0xFF000000 | (g << 16) | (g << 8) | g;
    for (const strStraznikCzesc& c : g_Czesci)
    {
        if (bOtwiera)
            StartujIskre(c.dZewnX, c.dZewnY, ISKRA_ZEWNETRZNA);
        StartujIskre(c.dWewnX, c.dWewnY, dwSzary);
    }
}

void Przywroc()
{
    MigawkaState = MIGAWKA_OTWARTA;
    LastRenderedMigawkaState = MIGAWKA_OTWARTA;
    g_iStateBeforePause = MIGAWKA_OTWARTA;
    MIGAWKA_COEF = 1.0;
    g_dMovingSpeed = 1.0;
    g_dOdliczanieIskier = 0.0;
    for (strStraznikCzesc& c : g_Czesci)
        c.Init();
}

} // namespace

int MigawkaState = MIGAWKA_OTWARTA;
int LastRenderedMigawkaState = MIGAWKA_OTWARTA;
double MIGAWKA_COEF = 1.0;

void MIGAWKA___Init()
{
    MIGAWKA___DeInit();
    Przywroc();
    g_pOstrze = ZrobOstrze();
    g_pIskra = GenerateTexture_Circle(ROZMIAR_ISKRY, ROZMIAR_ISKRY);
    PARTICLE_SYSTEM___PrepareTexture(g_pIskra, "texture_migawka_lightsprite", ORDER_ISKRY);
    PARTICLE_SYSTEM___InitTemplate(&g_Iskra, "gameplay_particle1", g_pIskra, ISKRA_FADE_IN, ISKRA_ZYCIE, ISKRA_FADE_OUT);
    g_Iskra.dSpeedChange = 0.0;
    g_Iskra.bRandomColor = false;
    g_Iskra.bRandomDirection = false;
    g_Iskra.dwColor = 0xFFFFFFFF;
    SOUND_EFFECT___Load(&g_DzwiekZamykania, "wood_sliding_gate08_edited_timewarp150procent.wav", 1.0);
    SOUND_EFFECT___Load(&g_DzwiekZamkniecia, "low_metal_bang_06_edited.wav",
                        rConvertVolume_from_DirectSound_to_OpenAL(GLOSNOSC_ZAMKNIECIA));
    SOUND_EFFECT___Load(&g_DzwiekOtwierania, "otwieranie_migawki_2.wav", 1.0);
}

void MIGAWKA___DeInit()
{
    rDestroyTexture(&g_pOstrze);
    rDestroyTexture(&g_pIskra);
    SOUND_EFFECT___Destroy(&g_DzwiekZamykania);
    SOUND_EFFECT___Destroy(&g_DzwiekZamkniecia);
    SOUND_EFFECT___Destroy(&g_DzwiekOtwierania);
}

void MIGAWKA___StartOpening()
{
    if (MigawkaState != MIGAWKA_ZAMYKA_SIE && MigawkaState != MIGAWKA_ZAMKNIETA)
        return;
    MigawkaState = MIGAWKA_OTWIERA_SIE;
    SOUND_EFFECT___Play(&g_DzwiekOtwierania);
    g_dMovingSpeed = 1.0;
}

void MIGAWKA___StartClosing()
{
    if (MigawkaState != MIGAWKA_OTWIERA_SIE && MigawkaState != MIGAWKA_OTWARTA)
        return;
    MigawkaState = MIGAWKA_ZAMYKA_SIE;
    SOUND_EFFECT___Play(&g_DzwiekZamykania);
    g_dMovingSpeed = 1.0;
}

bool MIGAWKA___IsOpeningFinished() { return MigawkaState == MIGAWKA_OTWARTA && LastRenderedMigawkaState == MIGAWKA_OTWARTA; }
bool MIGAWKA___IsClosingFinished() { return MigawkaState == MIGAWKA_ZAMKNIETA && LastRenderedMigawkaState == MIGAWKA_ZAMKNIETA; }
bool MIGAWKA___IsClosed() { return MigawkaState == MIGAWKA_ZAMKNIETA; }

void MIGAWKA___Pause()
{
    if (MigawkaState == MIGAWKA_PAUZA)
        return;
    g_iStateBeforePause = MigawkaState;
    MigawkaState = MIGAWKA_PAUZA;
}

void MIGAWKA___Resume()
{
    if (MigawkaState == MIGAWKA_PAUZA)
        MigawkaState = g_iStateBeforePause;
}

void MIGAWKA___SetOpen()
{
    MigawkaState = MIGAWKA_OTWARTA;
    MIGAWKA_COEF = 1.0;
}

void MIGAWKA___SetSign(strGamePlayParameters*) {}

void MIGAWKA___Update(double dt)
{
    if (MigawkaState == MIGAWKA_PAUZA || MigawkaState == MIGAWKA_BRAK)
        return;
    g_iStateBeforePause = MigawkaState;
    switch (MigawkaState)
    {
    case MIGAWKA_OTWARTA:
        MIGAWKA_COEF = 1.0;
        break;
    case MIGAWKA_OTWIERA_SIE:
        MIGAWKA_COEF += OTWIERANIE_NA_SEKUNDE * dt;
        if (MIGAWKA_COEF >= 1.0)
        {
            MIGAWKA_COEF = 1.0;
            MigawkaState = MIGAWKA_OTWARTA;
        }
        break;
    case MIGAWKA_ZAMKNIETA:
        MIGAWKA_COEF = 0.0;
        break;
    case MIGAWKA_ZAMYKA_SIE:
        MIGAWKA_COEF -= g_dMovingSpeed * ZAMYKANIE_NA_SEKUNDE * dt;
        g_dMovingSpeed += PRZYSPIESZENIE_ZAMYKANIA * dt;
        if (MIGAWKA_COEF <= 0.0)
        {
            MIGAWKA_COEF = 0.0;
            SOUND_EFFECT___Play(&g_DzwiekZamkniecia);
            MigawkaState = MIGAWKA_ZAMKNIETA;
        }
        break;
    }
    UstawGeometrie();
    if (MigawkaState == MIGAWKA_OTWIERA_SIE || MigawkaState == MIGAWKA_ZAMYKA_SIE)
        EmitujIskry(dt);
}

void MIGAWKA___Render()
{
    if (MigawkaState == MIGAWKA_BRAK)
        return;
    for (const strStraznikCzesc& c : g_Czesci)
    {
        strDrawSpriteParams p;
        p.Init();
        p.pTexture = g_pOstrze;
        p.iX = static_cast<int>(c.dZewnX);
        p.iY = static_cast<int>(c.dZewnY);
        const int iDx = static_cast<int>(c.dWewnX) - p.iX, iDy = static_cast<int>(c.dWewnY) - p.iY;
        p.bTransform = true;
        p.dPivotX = p.iX;
        p.dPivotY = p.iY;
        p.dAngle = iDx == 0 && iDy == 0 ? 0.0 : atan2(c.dWewnY - c.dZewnY, c.dWewnX - c.dZewnX);
        rDrawSprite(&p);
    }
    LastRenderedMigawkaState = MigawkaState;
}
