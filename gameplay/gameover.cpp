// The top line of the well: three nested translucent red bands just above iLiniaY, brightest
// in the middle, across the whole well.
#include "gameplay/gameover.h"

#include <cstdio>

#include "engine/sprite.h"
#include "engine/texture.h"

static const int GAMEOVER_RENDER_ORDER = 25;
static const int GAMEOVER_HEIGHT = 8;
static const int GAMEOVER_CENTRE_X = 400;
static const int GAMEOVER_BANDS = 3;
static const uint32_t GAMEOVER_COLOURS[GAMEOVER_BANDS] = {0x20FF0000u, 0x40FF4040u, 0x60FF8080u};

// A 2×2 blank texture drawn additively and stretched into each band; Init makes it once and
// returns early while it exists.
static strTexture* g_pWhite = nullptr;
static int g_iLineY = 0;
static int g_iWidth = 0;

void GAMEOVER___Init()
{
    if (g_pWhite)
        return;
    g_pWhite = rCreateBlankTexture(2, 2);
    if (!g_pWhite)
        return;
    snprintf(g_pWhite->szName, sizeof(g_pWhite->szName), "hGameOverLineTexture");
    g_pWhite->bAdditive = true;
    rSetRenderOrderIndex(g_pWhite, GAMEOVER_RENDER_ORDER);
    rUpdateTexture(g_pWhite);
}

void GAMEOVER___DeInit() { rDestroyTexture(&g_pWhite); }

void GAMEOVER___Reset()
{
    // After Reset the width is 0, so Render draws no band until SetParams.
    g_iLineY = 0;
    g_iWidth = 0;
}

void GAMEOVER___SetParams(int iLiniaY, int iSzerokoscStudni)
{
    g_iLineY = iLiniaY;
    g_iWidth = iSzerokoscStudni;
}

void GAMEOVER___Update(double) {}

void GAMEOVER___Render()
{
    if (!g_pWhite)
        return;
    // Bands centre on x = 400 and stand 8 px above the line; band i is inset i px on each side, so
    // a 300 px well gives 300×8, 298×6 and 296×4, their alphas stacking towards the middle.
    const int x = GAMEOVER_CENTRE_X - g_iWidth / 2;
    const int y = g_iLineY - GAMEOVER_HEIGHT;
    for (int i = 0; i < GAMEOVER_BANDS; i++)
    {
        const int w = g_iWidth - 2 * i;
        if (w > 0)
            rDrawSpriteRect(g_pWhite, x + i, y + i, w, GAMEOVER_HEIGHT - 2 * i, GAMEOVER_COLOURS[i]);
    }
}
