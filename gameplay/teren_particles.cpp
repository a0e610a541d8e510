// The terrain sparks.
#include "gameplay/teren_particles.h"

#include "engine/texture.h"
#include "gameplay/effects_save.h"
#include "gameplay/level_state.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

namespace {

const int ISKRA_ROZMIAR = 16;
const int ISKRA_RENDER_ORDER = 29;
const double ODSTEP_RZEDOW = 0.2;
const int ISKIER_W_RZEDZIE = 100;
const int TEREN_Y_NA_START = -600;

struct strStan
{
    bool bActive;
    double dTime;
    int32_t TerenY;
};

strStan g = {false, 0.0, TEREN_Y_NA_START};
strTexture* g_pIskra = nullptr;
strParticleParams g_Template;

} // namespace

void TerenParticles___Init()
{
    if (g_pIskra)
        return;
    g_pIskra = GenerateTexture_Circle(ISKRA_ROZMIAR, ISKRA_ROZMIAR);
    PARTICLE_SYSTEM___PrepareTexture(g_pIskra, "texture_teren_particle01", ISKRA_RENDER_ORDER);
    PARTICLE_SYSTEM___InitTemplate(&g_Template, "teren_particle01", g_pIskra, 0.057, 0.18, 0.19);
    g_Template.dSpeedChange = 0.15;
    PARTICLE_SYSTEM___RandomDirection(&g_Template, 10.0, 30.0);
    g = {false, 0.0, TEREN_Y_NA_START};
}

void TerenParticles___DeInit()
{
    rDestroyTexture(&g_pIskra);
    g_Template.Init();
    g = {false, 0.0, TEREN_Y_NA_START};
}

void TerenParticles___StartLightning()
{
    g.bActive = true;
    g.dTime = 0.0;
}

void TerenParticles___StopLightning()
{
    g.bActive = false;
    g.dTime = 0.0;
}

void TerenParticles___SetY(int y) { g.TerenY = y; }

void TerenParticles___Update(double dt, strGamePlayParameters* pParams)
{
    if (!g.bActive || !pParams)
        return;
    g.dTime += dt;
    if (g.dTime < ODSTEP_RZEDOW)
        return;
    g.dTime -= ODSTEP_RZEDOW;
    if (g.dTime >= ODSTEP_RZEDOW)
        g.dTime = 0.0;
    const int iSzerokosc = pParams->iPrawaKrawedz - pParams->iLewaKrawedz;
    g_Template.dPosY = g.TerenY;
    for (int i = 0; i < ISKIER_W_RZEDZIE; ++i)
    {
        g_Template.dPosX = pParams->iLewaKrawedz + iSzerokosc * i / ISKIER_W_RZEDZIE;
        StartParticle(&g_Template);
    }
}

bool TEREN_PARTICLES___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strBlokEfektu b;
    if (!EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    strStan s = g;
    EFFECTS_SAVE___Flaga(&b, &s.bActive);
    EFFECTS_SAVE___Liczba(&b, &s.dTime);
    EFFECTS_SAVE___Int(&b, &s.TerenY, -EFFECTS_SAVE_MAX_POZYCJA, EFFECTS_SAVE_MAX_POZYCJA);
    if (!EFFECTS_SAVE___End(&b, TEREN_PARTICLES_SAVE_BYTES, "TEREN_PARTICLES___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Odczyt(&b))
        g = s;
    return true;
}
