// The column arrows: one countdown per column, an arrow every 0.085 s at the sweep's height.
#include "gameplay/prowadnice_particles.h"

#include "engine/console.h"
#include "engine/graphics_device.h"
#include "engine/interpolation.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "gameplay/effects_save.h"
#include "gameplay/prowadnice.h"
#include "ui/particle_system.h"

namespace {

const char* const PLIK_STRZALKI = "strzalka_kierunek_ruchu_kulek_gauss.bmp";
const int STRZALKA_RENDER_ORDER = 21;
const double TEMPO_RUCH = 0.9;        // sweeps per second
const double TEMPO_SUKCES = 0.75;
const double ODSTEP_STRZALEK = 0.085;
const double PREDKOSC_STRZALKI = -80.0;
const uint32_t ALPHA_STRZALKI = 0x50u;
const int JASNOSC_MIN = 50;
const int JASNOSC_ZAKRES = 16;

struct strStan
{
    double dStateCoef;
    int32_t state;
    double dNextParticleTime[MAX_PROWADNIC];
    int32_t StartY;
    int32_t GranicaY;
    void Init()
    {
        dStateCoef = 0.0;
        state = PROWADNICE_PARTICLES_STOI;
        for (double& d : dNextParticleTime)
            d = 0.0;
        StartY = GRAPHICS_SCREEN_HEIGHT;
        GranicaY = 0;
    }
};

bool g_bInitted = false;
strStan g;
strTexture* g_pStrzalka = nullptr;
strParticleParams g_Template;

void StartStrzalki(int x, int y)
{
    const int r = JASNOSC_MIN + RANDOM___Next() % JASNOSC_ZAKRES;
    const int gr = JASNOSC_MIN + RANDOM___Next() % JASNOSC_ZAKRES;
    const int b = JASNOSC_MIN + RANDOM___Next() % JASNOSC_ZAKRES;
    g_Template.dwColor = ALPHA_STRZALKI << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(gr) << 8 |
                        static_cast<uint32_t>(b);
    g_Template.dPosX = x;
    g_Template.dPosY = y;
    StartParticle(&g_Template);
}

} // namespace

void PROWADNICE_PARTICLES___Init()
{
    if (g_bInitted)
    {
        Console.Print("FATAL INTERNAL ERROR in PROWADNICE_PARTICLES___Init(): already initted!");
        return;
    }
    g.Init();
    g_pStrzalka = rLoadTexture(PLIK_STRZALKI);
    PARTICLE_SYSTEM___PrepareTexture(g_pStrzalka, nullptr, STRZALKA_RENDER_ORDER);
    PARTICLE_SYSTEM___InitTemplate(&g_Template, "gameplay_particle3", g_pStrzalka, 0.1, 0.3, 0.7);
    g_Template.dVelY = PREDKOSC_STRZALKI;
    g_bInitted = true;
}

void PROWADNICE_PARTICLES___DeInit()
{
    rDestroyTexture(&g_pStrzalka);
    g_Template.Init();
    g_bInitted = false;
}

void PROWADNICE_PARTICLES___Reset()
{
    g.state = PROWADNICE_PARTICLES_STOI;
    g.dStateCoef = 0.0;
}

void PROWADNICE_PARTICLES___SetParams(int iStartY, int iGranicaY)
{
    g.StartY = iStartY > GRAPHICS_SCREEN_HEIGHT ? GRAPHICS_SCREEN_HEIGHT : iStartY;
    g.GranicaY = iGranicaY;
}

void PROWADNICE_PARTICLES___StartMoving()
{
    g.state = PROWADNICE_PARTICLES_RUCH;
    g.dStateCoef = 0.0;
}

void PROWADNICE_PARTICLES___StartLevelSuccess()
{
    g.state = PROWADNICE_PARTICLES_SUKCES;
    g.dStateCoef = 0.0;
}

int PROWADNICE_PARTICLES___Stan() { return g.state; }

void PROWADNICE_PARTICLES___Update(double dt)
{
    if (g.state == PROWADNICE_PARTICLES_STOI)
        return;
    if (iNumProwadnic <= 0)
    {
        Console.Print("FATAL INTERNAL ERROR in PROWADNICE_PARTICLES___Init(): bProwadniceInitted is false");
        return;
    }
    g.dStateCoef += dt * (g.state == PROWADNICE_PARTICLES_RUCH ? TEMPO_RUCH : TEMPO_SUKCES);
    if (g.dStateCoef > 1.0)
    {
        PROWADNICE_PARTICLES___Reset();
        return;
    }
    const int iPrzesuniecie = g_pStrzalka ? g_pStrzalka->iWidth : 0;
    for (int c = 0; c < iNumProwadnic && c < MAX_PROWADNIC; ++c)
    {
        g.dNextParticleTime[c] -= dt;
        if (g.dNextParticleTime[c] >= 0.0)
            continue;
        g.dNextParticleTime[c] = ODSTEP_STRZALEK;
        int y = 0;
        GetPointBetweenLinear(Prowadnice[c], g.StartY, Prowadnice[c], g.GranicaY, g.dStateCoef, nullptr, &y);
        StartStrzalki(Prowadnice[c], y + iPrzesuniecie);
    }
}

bool PROWADNICE_PARTICLES___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strBlokEfektu b;
    if (!EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    strStan s = g;
    EFFECTS_SAVE___Liczba(&b, &s.dStateCoef);
    EFFECTS_SAVE___Int(&b, &s.state, PROWADNICE_PARTICLES_STOI, PROWADNICE_PARTICLES_SUKCES);
    EFFECTS_SAVE___Liczby(&b, s.dNextParticleTime, MAX_PROWADNIC);
    EFFECTS_SAVE___Int(&b, &s.StartY, -EFFECTS_SAVE_MAX_POZYCJA, EFFECTS_SAVE_MAX_POZYCJA);
    EFFECTS_SAVE___Int(&b, &s.GranicaY, -EFFECTS_SAVE_MAX_POZYCJA, EFFECTS_SAVE_MAX_POZYCJA);
    if (!EFFECTS_SAVE___End(&b, PROWADNICE_PARTICLES_SAVE_BYTES, "PROWADNICE_PARTICLES___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Odczyt(&b))
        g = s;
    return true;
}
