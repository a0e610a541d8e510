// The top line of the well: three nested translucent red bands just above iLiniaY, brightest
// in the middle, across the whole well.
#include "gameplay/gameover.h"

#include <cstdio>

#include "engine/sprite.h"
#include "engine/texture.h"

static const int GAMEOVER_RENDER_ORDER = 25;
static const int GAMEOVER_WYSOKOSC = 8;
static const int GAMEOVER_SRODEK_X = 400;
static const int GAMEOVER_PASMA = 3;
static const uint32_t GAMEOVER_KOLORY[GAMEOVER_PASMA] = {0x20FF0000u, 0x40FF4040u, 0x60FF8080u};

static strTexture* g_pBiala = nullptr;
static int g_iLiniaY = 0;
static int g_iSzerokosc = 0;

void GAMEOVER___Init()
{
    if (g_pBiala)
        return;
    g_pBiala = rCreateBlankTexture(2, 2);
    if (!g_pBiala)
        return;
    snprintf(g_pBiala->szName, sizeof(g_pBiala->szName), "hGameOverLineTexture");
    g_pBiala->bAdditive = true;
    rSetRenderOrderIndex(g_pBiala, GAMEOVER_RENDER_ORDER);
    rUpdateTexture(g_pBiala);
}

void GAMEOVER___DeInit() { rDestroyTexture(&g_pBiala); }

void GAMEOVER___Reset()
{
    g_iLiniaY = 0;
    g_iSzerokosc = 0;
}

void GAMEOVER___SetParams(int iLiniaY, int iSzerokoscStudni)
{
    g_iLiniaY = iLiniaY;
    g_iSzerokosc = iSzerokoscStudni;
}

void GAMEOVER___Update(double) {}

void GAMEOVER___Render()
{
    if (!g_pBiala)
        return;
    const int x = GAMEOVER_SRODEK_X - g_iSzerokosc / 2;
    const int y = g_iLiniaY - GAMEOVER_WYSOKOSC;
    for (int i = 0; i < GAMEOVER_PASMA; i++)
    {
        strDrawSpriteParams s;
        s.Init();
        s.pTexture = g_pBiala;
        s.iX = x + i;
        s.iY = y + i;
        s.iWidth = g_iSzerokosc - 2 * i;
        s.iHeight = GAMEOVER_WYSOKOSC - 2 * i;
        s.dwColor = GAMEOVER_KOLORY[i];
        if (s.iWidth > 0)
            rDrawSprite(&s);
    }
}
