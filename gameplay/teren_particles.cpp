// The terrain sparks.
#include "gameplay/teren_particles.h"

#include "engine/texture.h"
#include "gameplay/effects_save.h"
#include "gameplay/level_state.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

namespace {

const int SPARK_SIZE = 16;
const int SPARK_RENDER_ORDER = 29;
const double ROW_GAP = 0.2;
const int SPARKS_IN_ROW = 100;
const int TEREN_Y_AT_START = -600;

struct strState
{
    bool bActive;
    double dTime;
    int32_t TerenY;
};

// Starts inactive, with the edge at -600 until TerenParticles___SetY supplies the real one.
strState g = {false, 0.0, TEREN_Y_AT_START};
strTexture* g_pSpark = nullptr;
strParticleParams g_Template;

} // namespace

void TerenParticles___Init()
{
    // When the spark texture already exists, the texture, template and state are all kept as they
    // are.
    if (g_pSpark)
        return;
    g_pSpark = GenerateTexture_Circle(SPARK_SIZE, SPARK_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(g_pSpark, "texture_teren_particle01", SPARK_RENDER_ORDER);
    PARTICLE_SYSTEM___InitTemplate(&g_Template, "teren_particle01", g_pSpark, 0.057, 0.18, 0.19);
    g_Template.dSpeedChange = 0.15;
    PARTICLE_SYSTEM___RandomDirection(&g_Template, 10.0, 30.0);
    // Starts from the inactive state, the same as at load time.
    g = {false, 0.0, TEREN_Y_AT_START};
}

void TerenParticles___DeInit()
{
    rDestroyTexture(&g_pSpark);
    g_Template.Init();
    g = {false, 0.0, TEREN_Y_AT_START};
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
    // Without parameters there is no well width, so nothing is emitted and no time accumulates.
    if (!g.bActive || !pParams)
        return;
    g.dTime += dt;
    if (g.dTime < ROW_GAP)
        return;
    // After a long frame the leftover is dropped. For dt = 0.5, dTime becomes 0.5 − 0.2 = 0.3,
    // which is still at least 0.2, so it restarts at 0 and only one row is emitted.
    g.dTime -= ROW_GAP;
    if (g.dTime >= ROW_GAP)
        g.dTime = 0.0;
    const int iSzerokosc = pParams->iPrawaKrawedz - pParams->iLewaKrawedz;
    g_Template.dPosY = g.TerenY;
    for (int i = 0; i < SPARKS_IN_ROW; ++i)
    {
        // Integer division spreads the sparks evenly. A width of 400 gives x = left + 4i, with the
        // last spark at left + 396, so none lands on the right edge itself.
        g_Template.dPosX = pParams->iLewaKrawedz + iSzerokosc * i / SPARKS_IN_ROW;
        StartParticle(&g_Template);
    }
}

bool TEREN_PARTICLES___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strEffectBlock b;
    if (!EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    // The block works on a copy, which goes back into the state only when reading. Writing leaves
    // the state untouched, and a failed End returns before anything is assigned.
    strState s = g;
    EFFECTS_SAVE___Flag(&b, &s.bActive);
    EFFECTS_SAVE___Number(&b, &s.dTime);
    EFFECTS_SAVE___Int(&b, &s.TerenY, -EFFECTS_SAVE_MAX_POSITION, EFFECTS_SAVE_MAX_POSITION);
    if (!EFFECTS_SAVE___End(&b, TEREN_PARTICLES_SAVE_BYTES, "TEREN_PARTICLES___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Read(&b))
        g = s;
    return true;
}
