// Screen shake over the sprite batcher's global translation.
#include "engine/shake_screen.h"

#include "engine/random.h"
#include "engine/sprite.h"

namespace {
// Guards only Init: a second Init keeps the running shake, and DeInit clears the flag so Init can
// run again.
bool g_bInitted = false;
bool g_bOn = false;
double g_dCountdown = 0.0;
int g_iOffsetX = 0;
int g_iOffsetY = 0;

const double SHAKE_STEP = 0.015;
const int SHAKE_SPAN = 7; // offsets -3..3
const int SHAKE_HALF = 3;

void ApplyOffset()
{
    rSetAllSpritesTranslation(g_iOffsetX, g_iOffsetY);
}
} // namespace

void SHAKE_SCREEN___Init()
{
    if (g_bInitted)
        return;
    g_bInitted = true;
    g_bOn = false;
    g_dCountdown = 0.0;
    g_iOffsetX = g_iOffsetY = 0;
}

void SHAKE_SCREEN___DeInit()
{
    g_bInitted = false;
    g_bOn = false;
    g_iOffsetX = g_iOffsetY = 0;
}

void SHAKE_SCREEN___ON()
{
    g_bOn = true;
    // A countdown of zero makes the next Update draw a fresh offset at once.
    g_dCountdown = 0.0;
}

void SHAKE_SCREEN___OFF()
{
    g_bOn = false;
    g_iOffsetX = g_iOffsetY = 0;
    // The zero offset is pushed at once because Update returns early while off and would never
    // reset the translation.
    ApplyOffset();
}

void SHAKE_SCREEN___Update(double dt)
{
    if (!g_bOn)
        return;
    g_dCountdown -= dt;
    if (g_dCountdown < 0.0)
    {
        // A draw in 0..32767 taken modulo 7 gives 0..6, and subtracting 3 gives -3..3; a draw of
        // 10 gives 0. Each new offset costs two draws.
        g_iOffsetX = RANDOM___Next() % SHAKE_SPAN - SHAKE_HALF;
        g_iOffsetY = RANDOM___Next() % SHAKE_SPAN - SHAKE_HALF;
        // A long frame still draws only once, so offsets change at most once per update, while the
        // current one is reapplied every frame.
        g_dCountdown = SHAKE_STEP;
    }
    ApplyOffset();
}

void SHAKE_SCREEN___GetOffset(int* pX, int* pY)
{
    if (pX)
        *pX = g_iOffsetX;
    if (pY)
        *pY = g_iOffsetY;
}
