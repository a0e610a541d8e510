// Torch flames of the main menu.
#include "menus/plomienie_particles.h"

#include "engine/random.h"
#include "engine/texture.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

#include <algorithm>

namespace {
const double BURST_INTERVAL = 0.06;
const int PARTICLES_PER_BURST = 4;
const int FIRST_GLOW_OF_BURST = 2; // the third and fourth are the glow round the flames
const int TORCH_X[2] = {93, 700};
const int TORCH_Y = 495;
const int ORDER = 103;
const int FLAME_SIZE = 64, GLOW_SIZE = 128;
const double MAX_SIDEWAYS = 8.0;                 // px/s either way
const double MAX_RISE = 30.0, MIN_RISE = 15.0;   // px/s upwards
const int MIN_RED = 64, RED_RANGE = 192;
// A dim warm glow: many of them overlap round each torch and add up.
const uint32_t GLOW_COLOUR = 0xFF3A1A04;
const double GLOW_MIN_SPIN = 0.5, GLOW_MAX_SPIN = 6.0;
const int MAX_BURSTS_PER_FRAME = 4;

bool bInitted = false;
strTexture* hFlameTexture = nullptr;
strTexture* hGlowTexture = nullptr;
strTurnSteps GlowSteps;
strParticleParams Flame;
strParticleParams Glow;
double dTimer = 0.0;

// Uniform in lo..hi from one draw.
double Uniform(double lo, double hi)
{
    // The remainder has 1001 steps, 0 to 1000, so both ends can come out: Uniform(-8, 8) with a
    // remainder of 250 gives -4.
    return lo + (hi - lo) * (RANDOM___Next() % 1001) / 1000.0;
}

uint32_t FlameColour()
{
    // Red runs 64 to 255; half the draws are yellow (g = r, b = r/2), the rest deep red (g = b =
    // r/4): r = 200 gives 0xFFC8C864 or 0xFFC83232.
    const uint32_t r = MIN_RED + RANDOM___Next() % RED_RANGE;
    const bool bYellow = RANDOM___Next() % 2 == 0;
    const uint32_t g = bYellow ? r : r / 4;
    const uint32_t b = bYellow ? r / 2 : r / 4;
    return 0xFF000000 | (r << 16) | (g << 8) | b;
}

void StartOne(int k)
{
    // k 0 and 1 are flames, 2 and 3 glows, and k % 2 alternates the torches, so each burst puts
    // one flame and one glow on each torch.
    strParticleParams& t = k >= FIRST_GLOW_OF_BURST ? Glow : Flame;
    t.dPosX = TORCH_X[k % 2];
    t.dPosY = TORCH_Y;
    t.dVelX = Uniform(-MAX_SIDEWAYS, MAX_SIDEWAYS);
    // Negative is upward; draws from -15 to 0 are raised to -15 by the min, so the speed stays
    // between 15 and 30 px/s up.
    t.dVelY = std::min(Uniform(-MAX_RISE, 0.0), -MIN_RISE);
    // The template is a scratch record for each start; only flames get a fresh colour, the glow
    // keeps the one Init gave it.
    if (&t == &Flame)
        t.dwColor = FlameColour();
    StartParticle(&t);
}

void MakeTemplate(strParticleParams* t, const char* szName, strTexture* pTexture)
{
    PARTICLE_SYSTEM___InitTemplate(t, szName, pTexture, 0.1, 0.5, 0.2);
    t->dSpeedChange = 3.0;
}
} // namespace

void Plomienie_Particles___Init()
{
    if (bInitted)
        return;
    hFlameTexture = GenerateTexture_Circle(FLAME_SIZE, FLAME_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(hFlameTexture, "mainmenu_plomienie_texture", ORDER);
    hGlowTexture = GenerateTexture_LightCircle(GLOW_SIZE, GLOW_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(hGlowTexture, "mainmenu_plomienie_glow", ORDER);
    PARTICLE_SYSTEM___MakeLightCircleSteps(&GlowSteps, GLOW_SIZE, "mainmenu_plomienie_glow", ORDER);
    MakeTemplate(&Flame, "mainmenu_plomienie_particle", hFlameTexture);
    MakeTemplate(&Glow, "mainmenu_plomienie_particle", hGlowTexture);
    Glow.dwColor = GLOW_COLOUR;
    PARTICLE_SYSTEM___Rotation(&Glow, GLOW_MIN_SPIN, GLOW_MAX_SPIN);
    Glow.pTurnSteps = &GlowSteps;
    dTimer = 0.0;
    bInitted = true;
}

void Plomienie_Particles___Update(double dt)
{
    if (!bInitted)
        return;
    dTimer -= dt;
    // After dt = 0.15 with 0.01 left, the timer goes -0.14, -0.08, -0.02, 0.04: three bursts.
    for (int n = 0; dTimer <= 0.0 && n < MAX_BURSTS_PER_FRAME; n++)
    {
        dTimer += BURST_INTERVAL;
        for (int k = 0; k < PARTICLES_PER_BURST; k++)
            StartOne(k);
    }
    // After MAX_BURSTS_PER_FRAME bursts a still-negative timer is set to zero, so the rest of a
    // long frame is dropped and the next frame emits at once.
    dTimer = std::max(dTimer, 0.0);
}

void Plomienie_Particles___DeInit()
{
    rDestroyTexture(&hFlameTexture);
    rDestroyTexture(&hGlowTexture);
    PARTICLE_SYSTEM___DestroyTurnSteps(&GlowSteps);
    bInitted = false;
}
