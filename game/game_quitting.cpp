// Quitting fade: a black full-screen sprite whose alpha grows with the coefficient.
#include "game/game_quitting.h"

#include "engine/graphics_device.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {
// A 2x2 blank texture stretched over the whole screen by Render; while it is null, nothing is
// drawn.
strTexture* g_pBlank = nullptr;
// Makes a second Init a no-op, so the texture is not created twice; DeInit clears it, so Init can
// run again.
bool g_bInitted = false;
bool g_bActive = false;
double g_dCoef = 0.0;

const double FADE_SPEED = 2.3;
const double FADE_END = 2.0;
const double ALPHA_SCALE = 256.0;
const int FADE_RENDER_ORDER = 800;
} // namespace

void GAME_QUITTING___Init()
{
    if (g_bInitted)
        return;
    g_bInitted = true;
    g_bActive = false;
    g_dCoef = 0.0;
    g_pBlank = rCreateBlankTexture(2, 2);
    rSetRenderOrderIndex(g_pBlank, FADE_RENDER_ORDER);
    rUpdateTexture(g_pBlank);
}

void GAME_QUITTING___Start()
{
    g_bActive = true;
    g_dCoef = 0.0;
}

bool GAME_QUITTING___Update(double dt)
{
    // The coefficient grows by 2.3 per second and the fade completes at 2.0.
    g_dCoef += dt * FADE_SPEED;
    return g_dCoef >= FADE_END;
}

int GAME_QUITTING___Alpha()
{
    // Alpha is the coefficient times 256, and it reaches 255 once the coefficient passes 255/256.
    // That is about 0.43 s in, so the rest of the fade holds full black.
    double dAlpha = g_dCoef * ALPHA_SCALE;
    if (dAlpha <= 0.0)
        return 0;
    if (dAlpha >= 255.0)
        return 255;
    return static_cast<int>(dAlpha);
}

void GAME_QUITTING___Render()
{
    if (!g_bInitted || !g_bActive || !g_pBlank)
        return;
    // The alpha goes to the top byte and the colour bytes stay zero; for example, alpha 128 gives
    // 0x80000000.
    const uint32_t dwBlack = static_cast<uint32_t>(GAME_QUITTING___Alpha()) << 24;
    rDrawSpriteRect(g_pBlank, 0, 0, GRAPHICS_SCREEN_WIDTH, GRAPHICS_SCREEN_HEIGHT, dwBlack);
}

void GAME_QUITTING___DeInit()
{
    rDestroyTexture(&g_pBlank);
    g_bInitted = false;
    g_bActive = false;
    g_dCoef = 0.0;
}
