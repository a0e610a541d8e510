// Cursor sparkles.
#include "menus/mouse_cursor_particles.h"

#include <cstdio>

#include "engine/console.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "menus/main_menu.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

namespace {

const int SWIATLO_ROZMIAR = 42;
const int RENDER_ORDER = 600;
const double ODSTEP = 0.016;
const uint32_t KOLOR_BAZA = 0xFF1F1F00u;
const int NIEBIESKI_MIN = 143;
const int NIEBIESKI_ZAKRES = 128;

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
    g_Szablon.Init();
    snprintf(g_Szablon.szName, sizeof(g_Szablon.szName), "mouse_cursor_particle");
    g_Szablon.pTexture = g_pSwiatlo;
    g_Szablon.dFadeInTime = 0.02;
    g_Szablon.dLiveTime = 0.1;
    g_Szablon.dFadeOutTime = 0.2;
    g_Szablon.bRandomDirection = true;
    g_Szablon.dMinSpeed = 20.0;
    g_Szablon.dMaxSpeed = 40.0;
    g_Szablon.bRotate = true;
    g_Szablon.dMinRotSpeed = 0.5;
    g_Szablon.dMaxRotSpeed = 6.0;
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
    g_Szablon.dwColor = KOLOR_BAZA | static_cast<uint32_t>((NIEBIESKI_MIN + RANDOM___Next() % NIEBIESKI_ZAKRES) % 256);
    g_Szablon.dPosX = rMousePosX;
    g_Szablon.dPosY = rMousePosY;
    StartParticle(&g_Szablon);
}
