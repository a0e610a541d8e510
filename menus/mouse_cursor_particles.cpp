// Cursor sparkles.
#include "menus/mouse_cursor_particles.h"

#include "engine/console.h"
#include "engine/input.h"
#include "engine/texture.h"
#include "menus/main_menu.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

namespace {

const int LIGHT_SIZE = 42;
const int RENDER_ORDER = 600;
const double GAP = 0.016;

bool bInitted = false;
strTexture* g_pLight = nullptr;
strParticleParams g_Template;

} // namespace

void MOUSE_CURSOR_PARTICLES___Init()
{
    // A second Init only reports the error; the first texture and template stay as they are.
    if (bInitted)
    {
        Console.Print("FATAL INTERNAL ERROR in MOUSE_CURSOR_PARTICLES___Init(): already initted!");
        return;
    }
    g_pLight = GenerateTexture_LightCircle(LIGHT_SIZE, LIGHT_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(g_pLight, "texture_mouse_cursor_particle", RENDER_ORDER);
    PARTICLE_SYSTEM___InitTemplate(&g_Template, "mouse_cursor_particle", g_pLight, 0.02, 0.1, 0.2);
    PARTICLE_SYSTEM___RandomDirection(&g_Template, 20.0, 40.0);
    PARTICLE_SYSTEM___Rotation(&g_Template, 0.5, 6.0);
    bInitted = true;
}

void MOUSE_CURSOR_PARTICLES___DeInit()
{
    // Clearing bInitted stops Update from emitting and lets Init run again.
    rDestroyTexture(&g_pLight);
    g_Template.Init();
    bInitted = false;
}

void MOUSE_CURSOR_PARTICLES___Update(double dt)
{
    if (!bInitted || !MAIN_MENU___IsMainMenuActive())
        return;
    // While the pointer stands still the countdown stands too, so no sparkle is made and no time
    // is spent.
    if (rMousePosX == rMousePosX_LastFrame && rMousePosY == rMousePosY_LastFrame)
        return;
    g_Template.dUserTimer -= dt;
    if (g_Template.dUserTimer >= 0.0)
        return;
    // The countdown is reset to GAP rather than added to, so one call emits at most one sparkle:
    // at 120 frames a second (dt about 0.0083) it goes 0.016, 0.0077, then below zero, giving one
    // sparkle every second frame.
    g_Template.dUserTimer = GAP;
    // The template is shared, so colour and position are written anew before each start.
    g_Template.bRandomColor = false;
    g_Template.dwColor = PARTICLE_SYSTEM___BlueSparkColor();
    g_Template.dPosX = rMousePosX;
    g_Template.dPosY = rMousePosY;
    StartParticle(&g_Template);
}
