// The title pendulum: a free swing (not the sampled one of play), so it needs no shared table.
#include "game/wahadla_na_screenach.h"

#include "engine/interpolation.h"
#include "engine/texture.h"
#include "gameplay/rodedize_physics.h"
#include "ui/menu_widgets.h"

#include <cstdint>

namespace {
const char* const PICTURE = "wahadlo_title_screen_2.bmp";
const int RENDER_ORDER = 202;
const double PIVOT_X = 400.0; // the mount under the gateway's beam
const double PIVOT_Y = 350.0;
const double LENGTH = 206.0;
const double AMPLITUDE = 180.0;
const double SPARK_FRACTION = 0.85;

strWahadlo w;
strTexture* hWahadloTexture = nullptr;
bool g_bInitted = false;
} // namespace

void WAHADLA_NA_SCREENACH___Init()
{
    // A second Init keeps the loaded texture and the current swing; DeInit clears the flag so that
    // the next Init loads the picture again and hangs the pendulum afresh.
    if (g_bInitted)
        return;
    g_bInitted = true;
    hWahadloTexture = MENU_WIDGETS___LoadPicture(PICTURE, RENDER_ORDER, true, false);
    w.Init();
    strRVector2D pivot;
    pivot.Init();
    pivot.x = PIVOT_X;
    pivot.y = PIVOT_Y;
    // The pivot is built anew here and passed with LENGTH and AMPLITUDE, so these constants set
    // where the swing hangs and how wide it goes.
    InitSimpleWahadloPhysics(&w, &pivot, LENGTH, AMPLITUDE, false);
}

void WAHADLA_NA_SCREENACH___DeInit()
{
    rDestroyTexture(&hWahadloTexture);
    g_bInitted = false;
}

void WAHADLA_NA_SCREENACH___Update(double dt)
{
    if (g_bInitted)
        UpdateSimpleWahadloPhysics(&w, dt);
}

void WAHADLA_NA_SCREENACH___Render(int iAlpha)
{
    if (!g_bInitted)
        return;
    // Clamping keeps the alpha inside the colour's top byte: 300 gives 255 (0xFFFFFFFF, opaque
    // white), and a negative alpha gives 0, which returns before drawing.
    iAlpha = iAlpha < 0 ? 0 : (iAlpha > 255 ? 255 : iAlpha);
    if (iAlpha == 0)
        return;
    RenderSimpleWahadlo(&w, hWahadloTexture, ((uint32_t)iAlpha << 24) | 0x00FFFFFFu);
}

void WAHADLA_NA_SCREENACH___SparkPoint(int* pX, int* pY)
{
    // Pivot and bob are cut to int before the point is taken at SPARK_FRACTION of the way; with
    // the pivot at (400, 350) and a bob at (400, 556), the point lies near y = 525.
    GetPointBetweenLinear((int)w.dPivotX, (int)w.dPivotY, (int)w.dBobX, (int)w.dBobY, SPARK_FRACTION, pX, pY);
}
