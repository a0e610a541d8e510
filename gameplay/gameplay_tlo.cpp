// The background picture of the level, behind everything else in the well.
#include "gameplay/gameplay_tlo.h"

#include "engine/sprite.h"
#include "engine/texture.h"

static const int TLO_RENDER_ORDER = 10;

static strTexture* g_pTlo = nullptr;

void GAMEPLAY_TLO___Init(const char* szPlikTla)
{
    GAMEPLAY_TLO___DeInit();
    if (!szPlikTla || !szPlikTla[0])
        return;
    g_pTlo = rLoadTexture(szPlikTla);
    rSetRenderOrderIndex(g_pTlo, TLO_RENDER_ORDER);
    rUpdateTexture(g_pTlo);
}

void GAMEPLAY_TLO___DeInit() { rDestroyTexture(&g_pTlo); }

void GAMEPLAY_TLO___Render()
{
    if (!g_pTlo)
        return;
    strDrawSpriteParams p;
    p.Init();
    p.pTexture = g_pTlo;
    rDrawSprite(&p);
}
