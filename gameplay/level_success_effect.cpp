// The success ring.
#include "gameplay/level_success_effect.h"

#include <cmath>
#include "engine/console.h"
#include "engine/texture.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

namespace {

const int LIGHT_SIZE = 128;
const int RENDER_ORDER = 308;            // above the summary dialog
// Multiplies dt into the angle, so one full lap of 2 pi takes about 2 pi / 1.07 = 5.9 s.
const double TURNS = 1.07;               // radians per second
const double FULL_ANGLE = 2.0 * M_PI;
// Seconds between pairs of particles; at most one pair leaves per Update call, however large dt
// is.
const double GAP = 0.025;
const double CENTRE_X = 400.0, CENTRE_Y = 300.0;
// Semi-axes of the ellipse: x uses sine and y cosine, so angle 0 puts a particle at (400, 530) and
// angle pi/2 at (720, 300).
const double RAY_X = 320.0, RAY_Y = 230.0;

bool g_bInitted = false;
bool g_bActive = false;
double g_dTime = 0.0;
strTexture* g_pLight = nullptr;
strParticleParams g_Template;

// Reuses the one shared template, so only colour and position change from one particle to the
// next.
void Emit(double t)
{
    g_Template.dwColor = PARTICLE_SYSTEM___BlueSparkColor();
    g_Template.dPosX = CENTRE_X + RAY_X * std::sin(t);
    g_Template.dPosY = CENTRE_Y + RAY_Y * std::cos(t);
    StartParticle(&g_Template);
}

} // namespace

void LEVEL_SUCCESS_EFFECT___Init()
{
    // A second Init only logs a line; the texture and template made by the first call stay in
    // place.
    if (g_bInitted)
    {
        Console.Print("FATAL INTERNAL ERROR in LEVEL_SUCCESS_EFFECT___Init(): already initted!");
        return;
    }
    g_pLight = GenerateTexture_LightCircle(LIGHT_SIZE, LIGHT_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(g_pLight, "texture_level_success_particle", RENDER_ORDER);
    PARTICLE_SYSTEM___InitTemplate(&g_Template, "level_success_particle", g_pLight, 0.03, 0.05, 0.75);
    PARTICLE_SYSTEM___RandomDirection(&g_Template, 20.0, 40.0);
    PARTICLE_SYSTEM___Rotation(&g_Template, 0.5, 6.0);
    g_bActive = false;
    g_bInitted = true;
}

void LEVEL_SUCCESS_EFFECT___DeInit()
{
    rDestroyTexture(&g_pLight);
    g_Template.Init();
    g_bActive = false;
    g_bInitted = false;
}

void LEVEL_SUCCESS_EFFECT___ON()
{
    g_bActive = true;
    g_dTime = 0.0;
}

void LEVEL_SUCCESS_EFFECT___OFF() { g_bActive = false; }

bool LEVEL_SUCCESS_EFFECT___IsActive() { return g_bActive; }

double LEVEL_SUCCESS_EFFECT___Angle() { return g_dTime; }

void LEVEL_SUCCESS_EFFECT___Update(double dt)
{
    if (!g_bActive || !g_bInitted)
        return;
    g_dTime += dt * TURNS;
    // The inner check resets the angle to 0 when a single step went round more than once, so the
    // angle always ends inside 0..2 pi.
    if (g_dTime >= FULL_ANGLE)
    {
        g_dTime -= FULL_ANGLE;
        if (g_dTime >= FULL_ANGLE)
            g_dTime = 0.0;
    }
    // The template's user timer serves as the emission countdown; the two particles of a pair go
    // out at opposite points of the ellipse, t and t + pi.
    g_Template.dUserTimer -= dt;
    if (g_Template.dUserTimer >= 0.0)
        return;
    g_Template.dUserTimer = GAP;
    Emit(g_dTime);
    Emit(g_dTime + M_PI);
}

void LEVEL_SUCCESS_EFFECT___Render() {}
