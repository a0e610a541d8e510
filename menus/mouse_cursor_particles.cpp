// Cursor sparkles.
#include "menus/mouse_cursor_particles.h"

#include "engine/console.h"
#include "engine/input.h"
#include "engine/texture.h"
#include "menus/main_menu.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

namespace {

const int SWIATLO_ROZMIAR = 42;
const int RENDER_ORDER = 600;
const double ODSTEP = 0.016;

bool bInitted = false;
strTexture* g_pSwiatlo = nullptr;
strParticleParams g_Szablon;

} // namespace

void MOUSE_CURSOR_PARTICLES___Init()
{
    if (bInitted)
    {
        Console.Print("FATAL INTERNAL ERROR in MOUSE_CURSOR_PARTICLES___Init(): already initted!");
        return;
    }
    g_pSwiatlo = GenerateTexture_LightCircle(SWIATLO_ROZMIAR, SWIATLO_ROZMIAR);
    PARTICLE_SYSTEM___PrepareTexture(g_pSwiatlo, "texture_mouse_cursor_particle", RENDER_ORDER);
    PARTICLE_SYSTEM___InitTemplate(&g_Szablon, "mouse_cursor_particle", g_pSwiatlo, 0.02, 0.1, 0.2);
    PARTICLE_SYSTEM___RandomDirection(&g_Szablon, 20.0, 40.0);
    PARTICLE_SYSTEM___Rotation(&g_Szablon, 0.5, 6.0);
    bInitted = true;
}

void MOUSE_CURSOR_PARTICLES___DeInit()
{
    rDestroyTexture(&g_pSwiatlo);
    g_Szablon.Init();
    bInitted = false;
}

void MOUSE_CURSOR_PARTICLES___Update(double dt)
{
    if (!bInitted || !MAIN_MENU___IsMainMenuActive())
        return;
    if (rMousePosX == rMousePosX_LastFrame && rMousePosY == rMousePosY_LastFrame)
        return;
    g_Szablon.dUserTimer -= dt;
    if (g_Szablon.dUserTimer >= 0.0)
        return;
    g_Szablon.dUserTimer = ODSTEP;
    g_Szablon.bRandomColor = false;
    g_Szablon.dwColor = PARTICLE_SYSTEM___BlueSparkColor();
    g_Szablon.dPosX = rMousePosX;
    g_Szablon.dPosY = rMousePosY;
    StartParticle(&g_Szablon);
}
