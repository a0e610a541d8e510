// Danger marks per column: each marked column has its own countdown and, when it runs out,
// sends one spark from the top line: bluish while the column only warns, red once it has lost
// the level. The particle pool moves and draws the sparks.
#include "gameplay/prowadnice_zagrozenie.h"

#include "engine/random.h"
#include "engine/texture.h"
#include "gameplay/effects_save.h"
#include "gameplay/level_state.h"
#include "gameplay/prowadnice.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

#include <cstdint>

namespace {
// The longest wait between two sparks of a marked column (a warning's; a failure sparks faster).
const double ZAGROZENIE_ODSTEP_ISKIER = 0.06;
const double ZAGROZENIE_ODSTEP_ISKIER_PORAZKI = 0.03;
// The sparks sit just above the line.
const int ISKRA_NAD_LINIA = 2;
const int ISKRA_ROZMIAR = 32;
// Above the balls (28) and the terrain sparks (29), below the fade (42).
const int ISKRA_RENDER_ORDER = 31;
const double ISKRA_POJAWIANIE = 0.05;
const double ISKRA_TRWANIE = 0.15;
const double ISKRA_GASNIECIE = 0.35;
const double ISKRA_PREDKOSC_MIN = 20.0;
const double ISKRA_PREDKOSC_MAX = 60.0;
const double ISKRA_HAMOWANIE = -1.0;  // the sparks slow down and stay near the line
// A warning spark: a random blue of at least this much, red and green half of it.
const int BLUE_MIN = 64;
const int BLUE_RANGE = 192;
const uint32_t KOLOR_PORAZKI = 0xFFFF0000u;
const uint32_t NIEPRZEZROCZYSTY = 0xFF000000u;

struct strStan
{
    int32_t iZagrozenieActive[MAX_PROWADNIC];
    double dNextParticleTime[MAX_PROWADNIC]; // each column's countdown to its next spark
    int32_t GranicaY;
};
strStan g = {};
strTexture* g_pIskra = nullptr;
strParticleParams g_Template;

bool ZAGROZENIE_Poprawna(int c) { return c >= 0 && c < MAX_PROWADNIC; }

uint32_t KolorOstrzezenia()
{
    const uint32_t b = static_cast<uint32_t>(BLUE_MIN + RANDOM___Next() % BLUE_RANGE);
    return NIEPRZEZROCZYSTY | (b / 2) << 16 | (b / 2) << 8 | b;
}

void StartIskry(int c)
{
    g_Template.dwColor = g.iZagrozenieActive[c] == ZAGROZENIE_PORAZKA ? KOLOR_PORAZKI : KolorOstrzezenia();
    g_Template.dPosX = Prowadnice[c];
    g_Template.dPosY = g.GranicaY - ISKRA_NAD_LINIA;
    StartParticle(&g_Template);
}
} // namespace

void PROWADNICE_ZAGROZENIE___Init()
{
    PROWADNICE_ZAGROZENIE___Reset();
    if (g_pIskra)
        return;
    g_pIskra = GenerateTexture_Circle(ISKRA_ROZMIAR, ISKRA_ROZMIAR);
    PARTICLE_SYSTEM___PrepareTexture(g_pIskra, "texture_prowadnice_zagrozenie", ISKRA_RENDER_ORDER);
    PARTICLE_SYSTEM___InitTemplate(&g_Template, "prowadnice_zagrozenie", g_pIskra, ISKRA_POJAWIANIE, ISKRA_TRWANIE,
                                   ISKRA_GASNIECIE);
    g_Template.dSpeedChange = ISKRA_HAMOWANIE;
    PARTICLE_SYSTEM___RandomDirection(&g_Template, ISKRA_PREDKOSC_MIN, ISKRA_PREDKOSC_MAX);
}

void PROWADNICE_ZAGROZENIE___DeInit()
{
    rDestroyTexture(&g_pIskra);
    g_Template.Init();
    PROWADNICE_ZAGROZENIE___Reset();
}

void PROWADNICE_ZAGROZENIE___Reset()
{
    PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia();
    for (double& d : g.dNextParticleTime)
        d = 0.0;
}

void PROWADNICE_ZAGROZENIE___SetParams(int iLiniaY) { g.GranicaY = iLiniaY; }

void PROWADNICE_ZAGROZENIE___WlaczZagrozenie(int c)
{
    if (ZAGROZENIE_Poprawna(c) && g.iZagrozenieActive[c] == ZAGROZENIE_BRAK)
        g.iZagrozenieActive[c] = ZAGROZENIE_OSTRZEZENIE;
}

void PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia()
{
    for (int32_t& i : g.iZagrozenieActive)
        i = ZAGROZENIE_BRAK;
}

void PROWADNICE_ZAGROZENIE___GameOver(int c)
{
    if (ZAGROZENIE_Poprawna(c))
        g.iZagrozenieActive[c] = ZAGROZENIE_PORAZKA;
}

int PROWADNICE_ZAGROZENIE___Stan(int c) { return ZAGROZENIE_Poprawna(c) ? g.iZagrozenieActive[c] : ZAGROZENIE_BRAK; }

void PROWADNICE_ZAGROZENIE___Update(double dt)
{
    for (int c = 0; c < iNumProwadnic && c < MAX_PROWADNIC; ++c)
    {
        if (g.iZagrozenieActive[c] == ZAGROZENIE_BRAK)
            continue;
        g.dNextParticleTime[c] -= dt;
        if (g.dNextParticleTime[c] > 0.0)
            continue;
        g.dNextParticleTime[c] =
            g.iZagrozenieActive[c] == ZAGROZENIE_PORAZKA ? ZAGROZENIE_ODSTEP_ISKIER_PORAZKI : ZAGROZENIE_ODSTEP_ISKIER;
        StartIskry(c);
    }
}

// The pool draws the sparks at their picture's render order; the marks have nothing of their own.
void PROWADNICE_ZAGROZENIE___Render() {}

bool PROWADNICE_ZAGROZENIE___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strBlokEfektu b;
    if (!EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    strStan s = g;
    for (int32_t& i : s.iZagrozenieActive)
        EFFECTS_SAVE___Int(&b, &i, ZAGROZENIE_BRAK, ZAGROZENIE_PORAZKA);
    for (double& d : s.dNextParticleTime)
        EFFECTS_SAVE___LiczbaWZakresie(&b, &d, 0.0, ZAGROZENIE_ODSTEP_ISKIER);
    EFFECTS_SAVE___Int(&b, &s.GranicaY, -EFFECTS_SAVE_MAX_POZYCJA, EFFECTS_SAVE_MAX_POZYCJA);
    if (!EFFECTS_SAVE___End(&b, PROWADNICE_ZAGROZENIE_SAVE_BYTES, "PROWADNICE_ZAGROZENIE___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Odczyt(&b))
        g = s;
    return true;
}
